#pragma once
// Using the view's popups and modal dialogs as a user would: a popup's items are read while it shows and one is
// picked with the keyboard; each modal dialog that opens is pictured and closed by a click on one of its buttons.
#include "controls/ControlTestSupport.h"
#include <gtest/gtest.h>
#include "platform/ui/ControlId.h"
#include "platform/ui/Menus.h"
#include "support/WaitUntil.h"
#include "support/WindowPicture.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace view_test {

struct PopupSeen {
    QPoint pos;
    std::vector<UINT> commands; // 0 for a separator
    QStringList texts;
    std::vector<bool> enabled;
    QImage picture;
};

// Clicks the button; while its popup shows, records it and picks the item of the command (0: closes it).
inline PopupSeen ChooseFromPopup(QWidget& button, UINT command)
{
    PopupSeen seen;
    bool done = false;
    // A popup may open modally (the click returns once it closed) or not (the click returns at once): the timer
    // looks until one shows, and the call returns only after it was answered.
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        look.stop();
        seen.pos = menu->pos();
        seen.picture = menu->grab().toImage();
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            seen.commands.push_back(platform::ui::CommandOf(a));
            seen.texts << a->text();
            seen.enabled.push_back(a->isEnabled());
            if (command != 0 && platform::ui::CommandOf(a) == command)
                chosen = a;
        }
        if (chosen)
            menu->setActiveAction(chosen);
        QKeyEvent press(QEvent::KeyPress, chosen ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(menu, &press);
        done = true;
    });
    look.start();
    controls_test::Click(button);
    if (!testing_support::WaitUntil([&] { return done; }))
        ADD_FAILURE() << "no popup opened";
    look.stop();
    QCoreApplication::processEvents();
    return seen;
}

// While it lives, every modal dialog that opens is recorded (title and picture) and closed by a click on its
// button with the control id.
class ModalAnswer {
public:
    explicit ModalAnswer(UINT button) : m_button(button)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Answer(); });
        m_timer.start();
    }

    QStringList titles;
    std::vector<QImage> pictures;

private:
    void Answer()
    {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == m_last)
            return;
        m_last = dialog;
        titles << dialog->windowTitle();
        pictures.push_back(testing_support::WindowPicture(*dialog));
        if (QWidget* button = platform::ui::FindControl(dialog, m_button))
            controls_test::Click(*button);
    }

    UINT m_button;
    QTimer m_timer;
    QPointer<QWidget> m_last;
};

} // namespace view_test

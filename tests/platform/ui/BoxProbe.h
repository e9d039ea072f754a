#pragma once
// Runs a modal box and lets a probe look at it (and end it) from inside its modal loop.
#include "platform/ui/MessageBox.h"
#include "support/LanguageScope.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace ui_test {

inline int RunBox(platform::ui::CMessageBox& box, const std::function<void(platform::ui::CMessageBox&)>& probe)
{
    QTimer::singleShot(0, &box, [&box, probe] { probe(box); });
    box.DoModal();
    return box.GetResult();
}

// Calls `action` whenever `target` receives an event of `type`, before the target handles it.
class EventHook final : public QObject {
public:
    EventHook(QObject& target, QEvent::Type type, std::function<void()> action)
        : m_type(type), m_action(std::move(action))
    {
        target.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            m_action();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_action;
};

inline QPushButton* Button(platform::ui::CMessageBox& box, UINT id)
{
    return qobject_cast<QPushButton*>(box.GetDlgItem(id));
}

inline void PressKey(QWidget& widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

using testing_support::LanguageScope;

} // namespace ui_test

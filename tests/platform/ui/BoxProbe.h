#pragma once
// Runs a modal box and lets a probe look at it (and end it) from inside its modal loop.
#include "platform/ui/MessageBox.h"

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

inline QPushButton* Button(platform::ui::CMessageBox& box, UINT id)
{
    return qobject_cast<QPushButton*>(box.GetDlgItem(id));
}

inline void PressKey(QWidget& widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

// Sets the user-interface language for one test and restores it.
class LanguageScope {
public:
    explicit LanguageScope(int language);
    ~LanguageScope();

private:
    int m_saved;
};

} // namespace ui_test

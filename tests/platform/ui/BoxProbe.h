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

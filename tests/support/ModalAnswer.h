#pragma once
// Runs a dialog modally and acts on it, as a user would, once it is the active modal window.
#include "platform/ui/SkinnedDialog.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace testing_support {

// Returns what the dialog's modal run returned.
inline int RunModalAndAnswer(platform::ui::SkinnedDialog& dialog, const std::function<void(QWidget&)>& act)
{
    std::function<void()> answer;
    answer = [&] {
        if (QApplication::activeModalWidget() != &dialog) {
            QTimer::singleShot(0, answer);
            return;
        }
        act(dialog);
    };
    QTimer::singleShot(0, answer);
    return dialog.DoModal();
}

} // namespace testing_support

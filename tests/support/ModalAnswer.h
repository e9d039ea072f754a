#pragma once
// Acts on a modal box or dialog, as a user would, once it is the active modal window.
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

// Waits inside a modal loop someone else starts for the box or dialog of type Modal, and hands it to probe, which
// must end it.
template <class Modal>
void WhenModal(std::function<void(Modal&)> probe)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, probe] {
        if (auto* modal = dynamic_cast<Modal*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            probe(*modal);
        }
    });
    poll->start(5);
}

} // namespace testing_support

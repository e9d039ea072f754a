#pragma once
// The application's message-box hook: every box of the program is a CMessageBox, shown on the GUI thread.
#include "platform/MessageBoxService.h"
#include "platform/WinTypes.h"

#include <QString>

class QWidget;

namespace platform::ui {

// Shows the box with the application title as caption and code as its time-out or caption code; returns the
// box's answer. Called off the GUI thread it hands the box over (text copied) and returns 0 at once.
int DoMessageBox(const QString& text, UINT type, int code);

// A box that closes itself: ms is the time-out (2000 prompt title, 2001 warning title) or a caption code.
// The owner, the caption and the reserved argument are not used: the box takes its own caption.
int TimedMessageBox(QWidget* owner, const QString& text, const QString& caption, UINT type, int reserved, int ms);

// Installs itself as the message-box service behind RequestMessageBox for its lifetime, so that code without
// widgets reaches the same box.
class MessageBoxHook final : public platform::MessageBoxService {
public:
    MessageBoxHook();
    ~MessageBoxHook() override;
    MessageBoxHook(const MessageBoxHook&) = delete;
    MessageBoxHook& operator=(const MessageBoxHook&) = delete;

    int Show(const platform::MessageBoxRequest& request) override;

private:
    platform::MessageBoxService* m_previous;
};

} // namespace platform::ui

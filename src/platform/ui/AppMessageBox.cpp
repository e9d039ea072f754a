/*
 * Shows every message box as a modal CMessageBox on the GUI thread, with the application title
 * unless a request supplies its own caption. The hook swaps itself in as the message-box service
 * and puts the previous one back when destroyed.
 */
#include "platform/ui/AppMessageBox.h"

#include "platform/AppTitle.h"
#include "platform/ui/GuiThread.h"
#include "platform/ui/MessageBox.h"


namespace platform::ui {

namespace {

int RunBox(const QString& text, UINT type, const QString& caption, int code)
{
    CMessageBox box(text, type, caption, code);
    box.DoModal();
    return box.GetResult();
}

} // namespace

int DoMessageBox(const QString& text, UINT type, int code)
{
    if (IsGuiThread())
        return RunBox(text, type, g_strAppTitle, code);
    // The text is captured by copy because this call returns before the box runs. The box's answer
    // is lost, hence the 0.
    RunOnGuiThread([text, type, code] { RunBox(text, type, g_strAppTitle, code); });
    return 0;
}

int TimedMessageBox(QWidget*, const QString& text, const QString&, UINT type, int, int ms)
{
    return DoMessageBox(text, type, ms);
}

MessageBoxHook::MessageBoxHook() : m_previous(platform::SetMessageBoxService(this))
{
}

MessageBoxHook::~MessageBoxHook()
{
    platform::SetMessageBoxService(m_previous);
}

int MessageBoxHook::Show(const platform::MessageBoxRequest& request)
{
    // RequestMessageBox calls this on the GUI thread only. A negative code names a caption and never closes the box.
    return RunBox(request.text, request.type, request.caption.isEmpty() ? g_strAppTitle : request.caption,
                  request.timeoutMs);
}

} // namespace platform::ui

#include "platform/ui/AppMessageBox.h"

#include "platform/AppTitle.h"
#include "platform/ui/GuiThread.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>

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
    // RequestMessageBox calls this on the GUI thread only.
    const int timeout = std::max(0, request.timeoutMs); // negative codes are captions, not time-outs
    return RunBox(request.text, request.type, request.caption.isEmpty() ? g_strAppTitle : request.caption, timeout);
}

} // namespace platform::ui

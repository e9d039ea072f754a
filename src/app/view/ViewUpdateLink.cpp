// The firmware update's link services: the link closed before the update, reopened in firmware-update mode over
// USB or the network, reconnected while the device restarts, and closed when the update is cancelled. All of it
// runs on the user-interface thread; the pacing thread hands its ticks over to it.
#include "app/view/HMT512View.h"

#include "app/view/ViewIds.h"
#include "device/firmware/FirmwareProgress.h"
#include "device/link/LinkFlags.h"
#include "device/usb/HidPaths.h"
#include "model/records/LinkStateFlags.h"
#include "platform/Language.h"
#include "platform/LocalText.h"

// g_pUpgradeStatus is read once into a local, so the text goes to the window seen at that moment;
// with no status window this does nothing.
void CHMT512View::ShowInUpdateStatus(const QString& text)
{
    if (IUpgradeStatus* status = g_pUpgradeStatus)
        status->SetText(text);
}

int CHMT512View::EnumHidDevices()
{
    m_usb.EnumHidDevices();
    // The result is the number of HID paths collected by the enumeration.
    return int(g_arrHidPaths.size());
}

int CHMT512View::CloseLinkForUpdate()
{
    StopAndCloseLink();
    // This always returns 0, whatever the close did.
    return 0;
}

int CHMT512View::ConnectUsbForUpdate(const QString& path)
{
    // On failure it returns 0 and leaves the flags alone. On success the queue is cleared before
    // firmware mode is set and the worker starts, so the worker begins with an empty queue.
    if (!OpenFreeUsbPath(path))
        return 0;
    m_link.m_Command.ClearQueue();
    g_bFirmwareMode = 1;
    StartIoThread();
    return 1;
}

int CHMT512View::ConnectNetForUpdate()
{
    if (!m_link.m_NetSocket.IsReachable() || !m_link.m_NetSocket.Connect())
        return 0;
    m_link.m_Command.ClearQueue();
    g_bFirmwareMode = 1;
    g_bNetConnected = 1;
    StartIoThread();
    return 1;
}

// Link type 1 is USB, 2 is the network and 3 is serial. The result is 1 once connected. With
// bKeepTrying, a failure returns 0 with a status text and no failure report. Without it, firmware
// mode is cleared and the failure is reported.
int CHMT512View::UpdateReconnectStep(BOOL bKeepTrying)
{
    switch (g_nLinkType.load()) {
    case 1:
        if (ConnectUsb()) {
            m_link.m_Command.ClearQueue();
            g_bFirmwareMode = 1;
            StartIoThread(); // a worker still running keeps its firmware cycles
            return 1;
        }
        if (bKeepTrying) {
            if (g_pUpgradeStatus)
                ShowInUpdateStatus(LocalPick("连接Usb", "Connected Usb"));
            // The stored USB path is cleared before the caller's next attempt.
            m_usb.DeleteUsbPathValue();
            return 0;
        }
        g_bFirmwareMode = 0;
        ShowLinkFailure();
        m_link.m_Command.ClearQueue();
        if (g_pUpgradeStatus) {
            const QString text = LocalPick("固件更新失败!", "The firmware update failed!");
            ShowInUpdateStatus(text);
            TimedMessageBox(text, kWarningBox);
        }
        return 0;
    case 2:
        if (ConnectNetForUpdate())
            return 1;
        if (bKeepTrying) {
            ShowInUpdateStatus(LocalPick("连接网络", "Connected NetWork"));
            return 0;
        }
        g_bFirmwareMode = 0;
        m_link.m_Command.ClearQueue();
        ShowInUpdateStatus(g_nLanguage != 0 ? QStringLiteral("固件更新失败") : QStringLiteral("The firmware update failed"));
        // Unlike USB, a network failure is also posted as WM_FIRMWARE_FAILED to the view's own
        // window.
        platform::PostMessage(GetSafeHwnd(), WM_FIRMWARE_FAILED);
        return 0;
    case 3:
        // For serial, a retry does not reconnect; it only restarts the worker in firmware mode and
        // still returns 0.
        if (bKeepTrying) {
            g_bFirmwareMode = 1;
            StartIoThread();
            return 0;
        }
        if (ConnectSerial()) {
            g_bFirmwareMode = 1;
            StartIoThread();
            return 1;
        }
        g_bFirmwareMode = 0;
        ShowLinkFailure();
        m_link.m_Command.ClearQueue();
        return 0;
    // An unknown link type returns 0 and changes nothing.
    default: return 0;
    }
}

void CHMT512View::CloseLinkOnUpdateCancel()
{
    StopAndCloseLink();
    // Firmware mode is cleared only after the link is down.
    g_bFirmwareMode = 0;
    TimedMessageBox(LocalPick("固件更新失败!", "The firmware update failed!"), kWarningBox);
}

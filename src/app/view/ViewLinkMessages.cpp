// The link's reports to the view: loss, empty replies, the watchdog's reachability, the end of commands and of
// the firmware update, the Wi-Fi reset's result, and the dormant reconnects; with the routing of those and of the
// device notifications.
#include "app/view/HMT512View.h"

#include "app/view/ViewIds.h"
#include "device/firmware/FirmwareProgress.h"
#include "device/link/LinkFlags.h"
#include "device/link/LinkMessages.h"
#include "device/net/DeviceIp.h"
#include "device/protocol/DeviceMessages.h"
#include "editors/input/Adv_Seting.h"
#include "model/document/SessionState.h"
#include "model/records/KTV_Data.h"
#include "model/text/ProgramTexts.h"
#include "platform/Language.h"
#include "platform/LocalText.h"

#include <utility>

namespace {

constexpr LPARAM kUpdateEndCode = 0x39;

} // namespace

bool CHMT512View::OnLinkMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    result = 0;
    switch (message) {
    case WM_LINK_LOST: OnLinkLost(); break;
    case WM_DEV_EMPTY_REPLY: OnDevEmptyReply(); break;
    case WM_NET_REACHABLE: OnNetReachable(); break;
    case WM_STOP_NET_WATCHDOG: OnStopNetWatchdog(); break;
    case WM_DEV_COMMAND_DONE: OnDevCommandDone(); break;
    case WM_DEV_MUTE_END_ANSWERED: m_sync.OnMuteEndAnswered(); break;
    case WM_DEV_FIRMWARE_DONE: OnDevFirmwareDone(lParam); break;
    case WM_FIRMWARE_FAILED: OnFirmwareFailed(); break;
    case WM_DEV_RESTART_RESULT: OnDevRestartResult(lParam); break;
    case WM_USB_RECONNECT: OnUsbReconnect(); break;
    case WM_NET_RECONNECT: OnNetReconnect(); break;
    case WM_DEV_VERSION_RECEIVED:
        // Posted before a close, it must not queue the full read or put the records online with no link.
        if (m_link.IsConnected())
            m_sync.CheckDeviceIdentity();
        break;
    case WM_DEV_PRESET_RECEIVED: OnPresetReceived(wParam); break;
    case WM_DEV_ALL_PRESETS_RECEIVED: OnAllPresetsReceived(); break;
    case WM_DEV_OUTPUT_MAP_RECEIVED: OnOutputMapReceived(wParam); break;
    case WM_DEV_SYSTEM_DATA_RECEIVED: OnSystemDataReceived(); break;
    case WM_RELOAD_EFFECT: OnReloadEffect(); break;
    default: return false;
    }
    return true;
}

void CHMT512View::OnLinkLost()
{
    // Several copies may be queued for one loss: the first closes, the rest find the link closed.
    if (!m_link.IsConnected())
        return;
    if (!g_bFirmwareMode) {
        CloseAsLost({}, kPromptBox);
        return;
    }
    // An update's frames are neither a transfer nor edits.
    CDeviceSync::LinkLoss loss;
    loss.linkType = g_nLinkType.load();
    const QString text = CloseFailedUpdate();
    // Told once closed: copies of the loss handled while a box is open find the link closed.
    TellUpdateEnd([this, text, loss] {
        TimedMessageBox(text, kWarningBox);
        m_sync.ShowLinkLoss(loss);
    });
}

void CHMT512View::OnDevEmptyReply()
{
    const QString text = LocalPick("设备异常 请更新固件!", "Please Update the Firmware!");
    if (m_link.IsConnected() && !g_bFirmwareMode) {
        CloseAsLost(text, kWarningBox);
        return;
    }
    // The device answered an update's frame with nothing: the update is over, as on a lost link.
    if (m_link.IsConnected())
        CloseFailedUpdate();
    TellUpdateEnd([this, text] { TimedMessageBox(text, kWarningBox); });
}

QString CHMT512View::CloseFailedUpdate()
{
    StopIoThread(TRUE);
    g_bFirmwareMode = 0;
    const QString text = LocalPick("固件更新失败", "The firmware update failed");
    ShowInUpdateStatus(text);
    CloseByLinkType();
    m_link.m_Command.ClearQueue();
    return text;
}

void CHMT512View::CloseAsLost(const QString& headline, int ms)
{
    StopIoThread(TRUE);
    // Taken before the close, which empties the queue and clears the records' change marks.
    const CDeviceSync::LinkLoss loss = m_sync.TakeLinkLoss(m_pData->HasPendingChange());
    CloseByLinkType();
    m_link.m_Command.ClearQueue();
    // Shown once closed: copies of the loss handled while the box is open find the link closed.
    m_sync.ShowLinkLoss(loss, headline, ms);
}

void CHMT512View::OnNetReachable()
{
    if (ConnectNet())
        platform::PostMessage(GetSafeHwnd(), WM_STOP_NET_WATCHDOG);
}

void CHMT512View::OnStopNetWatchdog()
{
    m_link.m_NetSocket.StopPing(TRUE);
}

void CHMT512View::OnDevCommandDone()
{
    g_bTransferring = 0;
}

void CHMT512View::OnDevFirmwareDone(LPARAM code)
{
    if (code != kUpdateEndCode)
        return;
    StopIoThread(TRUE);
    g_bFirmwareMode = 0;
    CloseByLinkType();
    TellUpdateEnd([this] { TimedMessageBox(LocalPick("更新完成", "Update successfully"), kPromptBox); });
}

void CHMT512View::TellUpdateEnd(std::function<void()> tell)
{
    if (m_bHoldUpdateEnd)
        m_heldUpdateEnd = std::move(tell);
    else
        tell();
}

bool CHMT512View::TellHeldUpdateEnd()
{
    m_bHoldUpdateEnd = false;
    const std::function<void()> tell = std::exchange(m_heldUpdateEnd, nullptr);
    if (!tell)
        return false;
    tell();
    return true;
}

void CHMT512View::OnFirmwareFailed()
{
    ShowLinkFailure();
    TimedMessageBox(LocalPick("固件更新失败", "The firmware update failed"), kWarningBox);
}

void CHMT512View::OnDevRestartResult(LPARAM result)
{
    const bool chinese = g_nLanguage != 0;
    if (g_nLinkType == 1) {
        g_bTransferring = 0;
        if (!result) {
            TimedMessageBox(chinese ? g_strWifiResetFailZh : g_strWifiResetFailEn, kPromptBox);
            return;
        }
        TimedMessageBox(chinese ? g_strWifiResetOkZh : g_strWifiResetOkEn, kPromptBox);
        // The device answers at its factory address from now on.
        if (g_pAdvSetDlg) {
            SetDeviceAddress(g_strDefaultDeviceIP, CNet_Socket::kDefaultPort);
            g_pAdvSetDlg->ShowNetAddress();
        }
        return;
    }
    if (g_nLinkType != 2)
        return;
    SetDeviceAddress(g_strDefaultDeviceIP, CNet_Socket::kDefaultPort);
    OnConnectButton(); // connected: this disconnects
    m_link.m_NetSocket.ClearReachable();
    SetDeviceAddress(g_strDefaultDeviceIP, CNet_Socket::kDefaultPort);
    if (g_pAdvSetDlg)
        g_pAdvSetDlg->ShowNetAddress();
    TimedMessageBox(chinese ? g_strWifiFailZh : g_strWifiFailEn, kPromptBox);
}

// ---- Dormant: nothing posts these ----

void CHMT512View::OnUsbReconnect()
{
    m_usb.CloseHidDevice();
    if (ConnectUsb())
        StartIoThread();
}

void CHMT512View::OnNetReconnect()
{
    ++g_nNetReconnects;
    if (g_nNetReconnects <= 2 && ReconnectNet()) {
        m_link.m_Command.ResetReceiveState();
        StartIoThread();
        return;
    }
    StopIoThread(TRUE);
    // Shown while the link type still names the network: after the close there would be nothing to show.
    ShowLinkFailure();
    CloseNetLink();
    g_nNetReconnects = 0;
}

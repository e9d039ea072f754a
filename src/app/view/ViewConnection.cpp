// Opening and closing the device link: the connect button with its popups, the link menu, the USB, network and
// serial opens and closes, and the connection display. Every close follows a full stop of the worker, taken
// without g_csQueue held (the worker takes it for every reply).
#include "app/view/HMT512View.h"

#include "app/view/ViewIds.h"
#include "app/view/ViewSkinSets.h"
#include "device/firmware/FirmwareProgress.h"
#include "device/firmware/UpgradeRunning.h"
#include "device/link/DataProgress.h"
#include "device/link/LinkFlags.h"
#include "device/net/DeviceIp.h"
#include "device/usb/HidPaths.h"
#include "model/document/SessionState.h"
#include "model/image/QueueLock.h"
#include "model/records/LinkStateFlags.h"
#include "model/records/PumpRequests.h"
#include "model/records/RecordFlags.h"
#include "model/text/ProgramTexts.h"
#include "platform/AppTitle.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"
#include "platform/ui/Menus.h"
#include "res/DeviceDialogTemplates.h"

#include <mutex>

namespace {

// Pause between stopping the worker and closing the link, and between closing and reopening the
// network socket.
constexpr auto kClosePause = std::chrono::milliseconds(500);
// Pixels between the connect button's bottom edge and its popup menu.
constexpr int kPopupGap = 2;

QString UsbFailureText()
{
    return g_nLanguage != 0 ? GetLocalText(g_strUsbFailZh) : g_strUsbFailEn;
}

} // namespace

int CHMT512View::TimedMessageBox(const QString& text, int ms)
{
    return platform::RequestMessageBox(text, g_strAppTitle, platform::MB_OK, ms);
}

void CHMT512View::ShowConnectionState(BOOL connected)
{
    // Any language value other than 1 or 2 falls back to 0, the English skins and captions.
    // Language 2 takes both captions through GetLocalText. Language 1 does this only for the
    // connected caption. The status text blinks only while offline.
    const int language = (g_nLanguage == 1 || g_nLanguage == 2) ? int(g_nLanguage) : 0;
    const SkinSet& s = (connected ? view_skins::kConnectOnline : view_skins::kConnectOffline).For(language);
    SetSkins(m_btnConnect, s);
    QString caption;
    if (language == 0)
        caption = connected ? g_strConnectedEn : g_strNotConnectedEn;
    else if (connected || language == 2)
        caption = GetLocalText(connected ? g_strConnectedZh : g_strNotConnectedZh);
    else
        caption = g_strNotConnectedZh;
    m_stcLinkStatus.SetText(caption);
    if (connected)
        m_stcLinkStatus.StopBlink();
    else
        m_stcLinkStatus.StartBlink();
}

void CHMT512View::ShowLinkFailure()
{
    m_sync.ShowLinkFailure();
}

void CHMT512View::ShowUsbLinkFailure()
{
    m_sync.ShowUsbLinkFailure();
}

// ---- Opening ----

void CHMT512View::OpenUsbLinkSteps()
{
    // Shared steps once a USB handle is open: the command queue is emptied and dirty marks are
    // dropped before the link counts as connected, so nothing from an earlier session is sent.
    m_link.m_Command.ClearQueue();
    m_pData->ClearDirty(0);
    m_link.m_nProgressCount = 0;
    m_link.SetConnected(1);
    g_nLinkType = 1;
    {
        // The worker starts only once the first reads are queued.
        std::scoped_lock lock(g_csQueue);
        ReadSystemData(0);
    }
    ShowConnectionState(TRUE);
    StartIoThread();
}

// The path goes into g_strHidPath before OpenHidPath, which takes no argument. A path already in
// use is refused without touching g_strHidPath.
bool CHMT512View::OpenFreeUsbPath(const QString& path)
{
    if (!m_usb.IsUsbPathFree(path))
        return false;
    g_strHidPath = path;
    return m_usb.OpenHidPath() != 0;
}

int CHMT512View::ConnectUsbPath(const QString& path)
{
    if (!OpenFreeUsbPath(path))
        return 0;
    OpenUsbLinkSteps();
    return 1;
}

int CHMT512View::ConnectNet()
{
    // Refused while any link type is set. The type is set to network before the attempt and put
    // back to 0 on failure.
    if (g_nLinkType != 0)
        return 0;
    g_nLinkType = 2;
    // The host needs an adapter in the device's subnet and a socket connect; if either fails, the
    // same message is shown.
    if (!m_link.m_NetSocket.FindAdapterInDeviceSubnet() || !m_link.m_NetSocket.Connect()) {
        TimedMessageBox(g_nLanguage != 0 ? g_strWifiFailZh : g_strWifiFailEn, kPromptBox);
        g_nLinkType = 0;
        return 0;
    }
    g_nNetReconnects = 0;
    m_link.m_Command.SetOwner(GetSafeHwnd());
    m_link.m_Command.ClearQueue();
    m_pData->ClearDirty(0);
    m_link.m_nProgressCount = 0;
    m_link.SetConnected(1);
    {
        // The connected flag and the first reads are set together under g_csQueue, so the worker
        // sees both or neither.
        std::scoped_lock lock(g_csQueue);
        g_bNetConnected = 1;
        ReadSystemData(0);
    }
    StartIoThread();
    ShowConnectionState(TRUE);
    return 1;
}

// Only the socket is closed and reopened, with kClosePause between. The queue, dirty marks and
// link flags stay as they are. The progress dialog is hidden only when the reconnect succeeds.
int CHMT512View::ReconnectNet()
{
    m_link.m_NetSocket.Close();
    m_link.Clock().SleepFor(kClosePause);
    if (!m_link.m_NetSocket.Connect())
        return 0;
    if (m_pages.progress)
        m_pages.progress->HideProgress();
    return 1;
}

int CHMT512View::ConnectSerial()
{
    return m_serial.ConnectSerial();
}

int CHMT512View::ReopenUsb()
{
    // The old handle is closed first so ConnectUsb starts from a closed device.
    m_usb.CloseHidDevice();
    return ConnectUsb();
}

int CHMT512View::ConnectByLinkType()
{
    // The USB branch repeats the connect set-up but keeps the queue and dirty marks. For the
    // network, the worker is started whatever ConnectNet returns.
    if (g_nLinkType == 1) {
        if (!ConnectUsb()) {
            ShowUsbLinkFailure();
            return 0;
        }
        m_link.m_nProgressCount = 0;
        m_link.SetConnected(1);
        m_link.m_Command.SetOwner(GetSafeHwnd());
        ReadSystemData(0);
        StartIoThread();
        return 1;
    }
    if (g_nLinkType == 2) {
        const int connected = ConnectNet();
        StartIoThread();
        return connected;
    }
    return 0;
}

// ---- Closing ----

namespace {

// Drops the two pending system sends and every dirty mark, so a closed link leaves nothing queued
// to send.
void ClearPendingSends(CKTV_Data& records)
{
    g_bSendSys5Pending = 0;
    g_bSendSys2Pending = 0;
    records.ClearDirty(0);
}

} // namespace

// The handle is closed first, then the transfer state, progress, display and stored USB path are
// reset. The link type returns to 0. It always returns 1.
int CHMT512View::CloseUsbLink()
{
    m_usb.CloseHidDevice();
    g_bTransferring = 0;
    g_bRecordChanges = 0;
    m_progress.SetPos(0);
    ClearPendingSends(*m_pData);
    if (m_pages.progress)
        m_pages.progress->HideProgress();
    ShowConnectionState(FALSE);
    m_usb.DeleteUsbPathValue();
    g_nLinkType = 0;
    ResetUsbLinkFlags();
    return 1;
}

int CHMT512View::CloseNetLink()
{
    // Both sockets are closed before the link is marked disconnected.
    m_link.m_ClientSocket.Close();
    m_link.m_NetSocket.Close();
    m_link.SetConnected(0);
    g_bTransferring = 0;
    g_bRecordChanges = 0;
    m_progress.SetPos(0);
    ClearPendingSends(*m_pData);
    ShowConnectionState(FALSE);
    if (m_pages.progress)
        m_pages.progress->HideProgress();
    g_nLinkType = 0;
    ResetNetLinkFlags();
    return 1;
}

int CHMT512View::CloseSerialLink()
{
    // When the port fails to close, it returns 0 and nothing else changes. On success the link
    // type and connection display are left as they are.
    if (!m_serial.m_SerialPort.ClosePort())
        return 0;
    m_link.SetConnected(0);
    g_bRecordChanges = 0;
    m_progress.SetPos(0);
    ClearPendingSends(*m_pData);
    g_bTransferring = 0;
    return 1;
}

void CHMT512View::CloseByLinkType()
{
    // Type 3 is the serial link; with no link type set, nothing is closed.
    switch (g_nLinkType.load()) {
    case 1: CloseUsbLink(); break;
    case 2: CloseNetLink(); break;
    case 3: CloseSerialLink(); break;
    default: break;
    }
}

// Returns at once when not connected. The worker is stopped fully before the pause and the close,
// and g_csQueue is not held.
void CHMT512View::CloseLink()
{
    if (!m_link.IsConnected())
        return;
    StopIoThread(TRUE);
    m_link.Clock().SleepFor(kClosePause);
    CloseByLinkType();
}

// Same as CloseLink without the pause, for a device that is already gone.
void CHMT512View::StopAndCloseLink()
{
    if (!m_link.IsConnected())
        return;
    StopIoThread(TRUE);
    CloseByLinkType();
}

// ---- The connect button and its menus ----

void CHMT512View::OnConnectButton()
{
    g_bHandshakeWait = 0;
    // When connected, the button closes the link, unless StopMutedTransfer reports that it stopped
    // a transfer; then the press only stops that transfer.
    if (m_link.IsConnected()) {
        if (!StopMutedTransfer())
            CloseLink();
        return;
    }
    // The free-path list is rebuilt from a fresh enumeration on every press. OnSelectUsbDevice
    // indexes this list.
    g_arrFreeHidPaths.clear();
    m_usb.EnumHidDevices();
    for (const QString& path : std::as_const(g_arrHidPaths))
        if (m_usb.IsUsbPathFree(path))
            g_arrFreeHidPaths << path;
    const int devices = int(g_arrFreeHidPaths.size());
    const bool reachable = m_link.m_NetSocket.IsReachable() != 0;

    // One free device plus a reachable network: the link menu lets the user choose, with its
    // network item renamed first.
    if (devices == 1 && reachable) {
        if (m_menuLink) {
            platform::ui::ModifyMenu(*m_menuLink, res::kCmdLinkNetwork, g_strWifiText);
            ShowConnectMenu(*m_menuLink);
        }
        return;
    }
    if (devices == 1) {
        if (!ConnectUsbPath(g_arrFreeHidPaths.front()))
            TimedMessageBox(UsbFailureText(), kPromptBox);
        return;
    }
    // USB items are capped at the command id range. For example, if the range holds four ids and
    // six devices are free, only USB1 to USB4 appear.
    if (devices > 1) {
        // One item per free device, then the network when the device answers there too.
        QMenu popup(this);
        for (int i = 0; i < devices && res::kCmdUsbDeviceFirst + UINT(i) <= res::kCmdUsbDeviceLast; ++i)
            platform::ui::AppendMenu(popup, res::kCmdUsbDeviceFirst + UINT(i), QStringLiteral("USB%1").arg(i + 1));
        if (reachable)
            platform::ui::AppendMenu(popup, res::kCmdLinkNetwork, g_strDeviceIP);
        ShowConnectMenu(popup);
        return;
    }
    // No free device: connect over the network if it answers, else report that nothing can be
    // opened.
    if (reachable)
        ConnectNet();
    else
        TimedMessageBox(LocalPick("没有连接可以打开", "No connection can be opened"), kPromptBox);
}

void CHMT512View::ShowConnectMenu(QMenu& menu)
{
    // The popup opens below the button's bottom-left corner. m_pConnectPopup points at the menu
    // only while it is tracked, and the chosen item is sent to the view as a command.
    const QPoint below = m_btnConnect.mapToGlobal(QPoint(0, m_btnConnect.height() + kPopupGap));
    m_pConnectPopup = &menu;
    platform::ui::TrackPopupMenu(menu, below, GetSafeHwnd(), platform::ui::PopupResult::SendCommand);
    m_pConnectPopup = nullptr;
}

int CHMT512View::ToggleConnection()
{
    OnConnectButton();
    return m_link.IsConnected();
}

void CHMT512View::OnSelectUsbDevice(UINT id)
{
    // The id is turned into an index into g_arrFreeHidPaths. For example, kCmdUsbDeviceFirst + 1
    // picks the second free path. An index outside the list gets the same failure message as a
    // failed open.
    const int index = int(id - res::kCmdUsbDeviceFirst);
    if (index < 0 || index >= g_arrFreeHidPaths.size() || !ConnectUsbPath(g_arrFreeHidPaths.at(index)))
        TimedMessageBox(UsbFailureText(), kPromptBox);
}

void CHMT512View::OnLinkMenuUsb()
{
    // The type is set before ConnectUsb and cleared again if the open fails.
    g_nLinkType = 1;
    if (ConnectUsb()) {
        OpenUsbLinkSteps();
        return;
    }
    TimedMessageBox(UsbFailureText(), kPromptBox);
    g_nLinkType = 0;
}

void CHMT512View::OnLinkMenuNetwork()
{
    ConnectNet();
}

bool CHMT512View::OnLinkCommand(UINT id)
{
    // Returns false for ids that are not link commands, so the caller can route them elsewhere.
    if (id == view_id::kConnect)
        OnConnectButton();
    else if (id == res::kCmdLinkUsb)
        OnLinkMenuUsb();
    else if (id == res::kCmdLinkNetwork)
        OnLinkMenuNetwork();
    else if (id >= res::kCmdUsbDeviceFirst && id <= res::kCmdUsbDeviceLast)
        OnSelectUsbDevice(id);
    else
        return false;
    return true;
}

void CHMT512View::CloseLinkForRemoval()
{
    // No pause here. During a firmware update, the failure is shown in the update status at once,
    // and the message box waits for TellUpdateEnd; the lambda holds its own copy of the text.
    StopAndCloseLink();
    if (g_bFirmwareMode) {
        const QString text = LocalPick("固件更新失败", "The firmware update failed");
        ShowInUpdateStatus(text);
        TellUpdateEnd([this, text] { TimedMessageBox(text, kWarningBox); });
    }
}

bool CHMT512View::UpdateRunning() const
{
    return g_bUpgradeRunning != 0;
}

void CHMT512View::ClearNetReconnects()
{
    g_nNetReconnects = 0;
}

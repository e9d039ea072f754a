/*
 * Runs the firmware-update dialog: the user picks a hex file and presses Update, which chooses
 * between USB devices and the network, reads the file through the view, reopens the chosen link
 * and may start the pacing thread. WM_UPGRADE_STEP messages to the dialog carry a result that
 * either sets the progress range and the updating status or shows the failure. Other threads reach
 * the widgets only through m_progress and m_status, published in g_pUpgradeProgress and
 * g_pUpgradeStatus. Whichever way the dialog ends, done and the destructor stop the pacing thread
 * and withdraw those globals.
 */
#include "device/ui/UpgradeDlg.h"

#include "controls/progress/GradientProgressCtrl.h"
#include "controls/statics/SxGroupBox.h"
#include "controls/statics/TransparentStatic.h"
#include "device/firmware/FirmwareUpdate.h"
#include "device/firmware/UpgradeFilePath.h"
#include "device/firmware/UpgradeRunning.h"
#include "device/link/DeviceLink.h"
#include "device/link/LinkFlags.h"
#include "device/net/DeviceIp.h"
#include "device/net/Net_Socket.h"
#include "device/serial/SerialState.h"
#include "device/ui/DialogKeys.h"
#include "device/ui/PortList.h"
#include "device/ui/UpgradeView.h"
#include "device/usb/HidPaths.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"
#include "platform/ui/Menus.h"
#include "platform/ui/WinUi.h"
#include "res/DeviceDialogTemplates.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
constexpr COLORREF kStatusColor = RGB(255, 0, 0);
constexpr int kMessageTime = 2000; // the prompt box's time-out

struct ControlText {
    UINT id;
    const char* zh;
    const char* en; // nullptr: the template's text stays
};
// Each control gets the localised Chinese text when g_nLanguage is non-zero, else the English one,
// or keeps its template text when en is null.
const ControlText kTexts[] = {
    {res::kIdUpgradeLinkGroup, "通信接口", "Communication interface"},
    {res::kIdUpgradeFileGroup, "Hex文件", "Update File"},
    {res::kIdUpgradeFileLabel, "Hex文件", "Hex File"},
    {res::kIdUpgradeTool, "通信接口", "Communication interface"},
    {res::kIdUpgradeBrowse, "浏览文件", nullptr},
    {res::kIdUpgradeStart, "更新", nullptr},
    {res::kIdUpgradeCancel, "退出", "Quit"},
};
} // namespace

CUpgradeDlg::CUpgradeDlg(IUpgradeView& view, QWidget* parent) : SkinnedDialog(res::kDlgUpgrade, parent), m_view(view) {}

CUpgradeDlg::~CUpgradeDlg()
{
    EndPacing();
    Withdraw();
}

bool CUpgradeDlg::OnInitDialog()
{
    for (const ControlText& t : kTexts) {
        if (g_nLanguage)
            SetDlgItemText(t.id, GetLocalText(t.zh));
        else if (t.en)
            SetDlgItemText(t.id, QString::fromUtf8(t.en));
    }
    setWindowTitle(LocalPick("设备固件更新", "Device Firmware Update"));
    for (UINT id : {res::kIdUpgradeFileGroup, res::kIdUpgradeLinkGroup}) {
        // The caption is read before subclassing and handed to the group box.
        const QString caption = GetDlgItemText(id);
        auto* group = new CSxGroupBox(this);
        group->SubclassDlgItem(id, this);
        group->SetText(caption, TRUE);
    }
    FillPortList();

    // The pacing thread exists only from here on, which is why EndPacing checks for null.
    m_pPacing = std::make_unique<CUpData_Thread>(m_view);
    m_pPacing->CreateThread();
    m_pPacing->SetTarget(GetSafeHwnd());
    // The dialog starts with no update running, whatever the flag held before.
    g_bUpgradeRunning = 0;
    SetDlgItemText(res::kIdUpgradeFile, g_strUpgradeFile);

    m_pBar = new CGradientProgressCtrl(this);
    m_pBar->SubclassDlgItem(res::kIdUpgradeProgress, this);
    m_pBar->SetShowPercent(TRUE);
    m_progress.Bind(m_pBar);
    // Published only after binding, so a worker reaching the bar through the global finds it
    // connected.
    g_pUpgradeProgress = &m_progress;
    m_pStatus = new CTransparentStatic(this);
    m_pStatus->SubclassDlgItem(res::kIdUpgradeStatus, this);
    m_pStatus->SetTextColor(kStatusColor);
    // Emptied before binding so the static starts blank; Bind delivers the current text at once.
    m_status.SetText(QString());
    m_status.Bind(m_pStatus);
    g_pUpgradeStatus = &m_status;

    // The height ends kBottomMargin below the Quit button; without that button the template's size
    // stays.
    if (const QWidget* buttons = GetDlgItem(res::kIdUpgradeCancel))
        setFixedSize(kWidth, buttons->geometry().bottom() + 1 + kBottomMargin);
    m_pMenu = platform::ui::LoadMenu(res::kMenuLink, this);
    SwallowEnterAndEscape(*this);
    return true;
}

void CUpgradeDlg::FillPortList()
{
    if (auto* combo = qobject_cast<QComboBox*>(GetDlgItem(res::kIdUpgradePorts))) {
        FillPortCombo(*combo, g_strComPort);
        m_strPort = combo->currentText();
    }
}

void CUpgradeDlg::OnBrowse()
{
    m_view.ChooseUpdateFile();
    SetDlgItemText(res::kIdUpgradeFile, g_strUpgradeFile);
}

void CUpgradeDlg::OnUpdate()
{
    // The handshake wait flag is cleared on every press, even one ignored below.
    g_bHandshakeWait = 0;
    // A press in firmware mode or while a start is already pending does nothing.
    if (g_bFirmwareMode || g_bUpgradeRunning)
        return;
    // The link stays up until the file has been read and found sendable (Start): a refused file, a device
    // choice dismissed, or no device at all, leave the user connected.
    m_view.EnumHidDevices();
    // The snapshot keeps popup indices pointing at the same paths until the next press.
    g_arrFreeHidPaths = g_arrHidPaths;
    const int devices = int(g_arrFreeHidPaths.size());
    const bool reachable = m_view.IsNetReachable() != 0;
    // No device: the network when reachable, else a 2 s notice; one device without network: that
    // device directly; anything else asks with a popup, e.g. two devices give USB1, USB2 and, if
    // reachable, the device address.
    if (devices == 0) {
        if (reachable)
            StartNetUpdate();
        else
            platform::RequestMessageBox(LocalPick("没有连接可以打开", "No connection can be opened"), QString(),
                                        platform::MB_OK, kMessageTime);
        return;
    }
    if (devices == 1 && !reachable) {
        StartUsbUpdate(g_arrFreeHidPaths.front());
        return;
    }
    ShowPopup(devices, reachable);
}

void CUpgradeDlg::ShowPopup(int devices, bool withNetwork)
{
    const QWidget* button = GetDlgItem(res::kIdUpgradeStart);
    // The popup opens under the Update button, or at the dialog's corner when that button is
    // missing.
    const QPoint below = button ? button->mapToGlobal(QPoint(0, button->height())) : mapToGlobal(QPoint(0, 0));
    if (devices == 1) {
        // One device and the network: the menu's own "USB" item and the network item named by its address.
        m_pMenu = platform::ui::LoadMenu(res::kMenuLink, this);
        if (QAction* network = platform::ui::FindCommand(*m_pMenu, res::kCmdLinkNetwork))
            network->setText(g_strDeviceIP);
    } else {
        m_pMenu = std::make_unique<QMenu>(this);
        // Items stop at the last id of the reserved range, so devices beyond it get no item.
        for (int i = 0; i < devices && res::kCmdUsbDeviceFirst + UINT(i) <= res::kCmdUsbDeviceLast; ++i)
            platform::ui::AppendMenu(*m_pMenu, res::kCmdUsbDeviceFirst + UINT(i), QStringLiteral("USB%1").arg(i + 1));
        if (withNetwork)
            platform::ui::AppendMenu(*m_pMenu, res::kCmdLinkNetwork, g_strDeviceIP);
    }
    // The chosen item comes back as a command through OnCommand.
    platform::ui::TrackPopupMenu(*m_pMenu, below, GetSafeHwnd(), platform::ui::PopupResult::SendCommand);
}

void CUpgradeDlg::OnUsbDeviceItem(UINT id)
{
    const int index = int(id - res::kCmdUsbDeviceFirst);
    // Ids beyond the snapshot are ignored.
    if (index >= 0 && index < g_arrFreeHidPaths.size())
        StartUsbUpdate(g_arrFreeHidPaths.at(index));
}

void CUpgradeDlg::StartUsbUpdate(const QString& path)
{
    Start(1, path);
}

void CUpgradeDlg::StartNetUpdate()
{
    Start(2, QString());
}

void CUpgradeDlg::Start(int linkType, const QString& path)
{
    // The flags are reset before anything can fail, and the file name is taken from the edit, so a
    // typed path is used as well.
    g_bUpgradeCancel = 0;
    g_bUpgradeRunning = 0;
    g_strUpgradeFile = GetDlgItemText(res::kIdUpgradeFile);
    if (!m_view.LoadUpdateFile())
        return;
    // Only once the file is accepted is the current link closed and the new type recorded, with
    // g_bLinkUnchanged cleared.
    m_view.CloseLinkForUpdate();
    g_nLinkType = linkType;
    g_bLinkUnchanged = 0;
    const int opened = linkType == 1 ? m_view.ConnectUsbForUpdate(path) : m_view.ConnectNetForUpdate();
    if (opened) {
        m_progress.SetRange(0, g_nUpgradeSteps);
        return;
    }
    m_pPacing->Start(m_nPacingMs);
    g_bUpgradeRunning = 1;
}

void CUpgradeDlg::OnUpgradeStep(LPARAM result)
{
    m_nLastResult = int(result);
    // A non-zero result sets the bar to g_nUpgradeSteps steps, stops the pacing thread and shows
    // the updating text; zero shows the failure text. Either way no start is pending any more.
    if (result) {
        m_progress.SetRange(0, g_nUpgradeSteps);
        m_pPacing->Stop();
        m_status.SetText(LocalPick("正在更新...", "Updating..."));
    } else {
        m_status.SetText(LocalPick("固件更新失败", "The firmware update failed"));
    }
    g_bUpgradeRunning = 0;
}

void CUpgradeDlg::OnCancelButton()
{
    if (g_bFirmwareMode) {
        // The update's end is held while the modal question is open; TellHeldUpdateEnd, called
        // whatever the answer, reports whether it ended meanwhile.
        m_view.HoldUpdateEnd();
        const int answer = platform::RequestMessageBox(
            LocalPick("更新未完成，强行退出会损坏设备，是否退出?",
                      "Update is not completed, will be forced to exit the damaged equipment, whether to exit?"),
            QString(), platform::MB_YESNO | platform::MB_ICONQUESTION);
        const bool ended = m_view.TellHeldUpdateEnd();
        if (answer != platform::IDYES)
            return;
        // An update that ended under the question, well or not, leaves nothing to abort. Its end may have been
        // answered with the view not yet told (its message still queued): the view tells it when the message
        // comes.
        if (ended || g_bUpdateDone) {
            EndDialog(platform::IDCANCEL);
            return;
        }
        // The cancel flag is raised only around the link's closing, so that closing sees it and
        // later code does not.
        g_bUpgradeCancel = 1;
        m_view.CloseLinkOnUpdateCancel();
        g_bUpgradeCancel = 0;
        EndDialog(platform::IDCANCEL);
        return;
    }
    // Outside firmware mode, a pending start's pacing thread is stopped before leaving.
    if (g_bUpgradeRunning)
        m_pPacing->Stop();
    EndDialog(platform::IDCANCEL);
}

void CUpgradeDlg::OnCancel()
{
    // Posting the Quit button's command sends every cancel, such as the close box, through
    // OnCancelButton, after the current event.
    platform::PostMessage(GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(res::kIdUpgradeCancel, BN_CLICKED), 0);
}

bool CUpgradeDlg::OnCommand(UINT id, WORD code)
{
    // The USB device items are checked before the switch because their ids form a span rather than
    // single cases.
    if (id >= res::kCmdUsbDeviceFirst && id <= res::kCmdUsbDeviceLast) {
        OnUsbDeviceItem(id);
        return true;
    }
    switch (id) {
    case res::kCmdLinkUsb:
        if (!g_arrFreeHidPaths.isEmpty())
            StartUsbUpdate(g_arrFreeHidPaths.front());
        return true;
    case res::kCmdLinkNetwork: StartNetUpdate(); return true;
    case res::kIdUpgradeBrowse: OnBrowse(); return true;
    case res::kIdUpgradeStart: OnUpdate(); return true;
    case res::kIdUpgradeCancel: OnCancelButton(); return true;
    default: return SkinnedDialog::OnCommand(id, code);
    }
}

LRESULT CUpgradeDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_UPGRADE_STEP) {
        OnUpgradeStep(lParam);
        return 0;
    }
    return SkinnedDialog::OnMessage(message, wParam, lParam);
}

void CUpgradeDlg::done(int result)
{
    // Stops the pacing thread and withdraws the globals before closing, whichever button or path
    // ended the dialog.
    EndPacing();
    Withdraw();
    SkinnedDialog::done(result);
}

void CUpgradeDlg::EndPacing()
{
    // Null when OnInitDialog never ran.
    if (!m_pPacing)
        return;
    m_pPacing->Stop();
    m_pPacing->Quit();
}

void CUpgradeDlg::Withdraw()
{
    IUpgradeProgress* progress = &m_progress;
    // Each global is cleared only if it still points at this dialog's object, leaving one
    // published by another instance alone.
    g_pUpgradeProgress.compare_exchange_strong(progress, nullptr);
    IUpgradeStatus* status = &m_status;
    g_pUpgradeStatus.compare_exchange_strong(status, nullptr);
    // Unbinding makes hand-overs still queued reach no widget.
    m_progress.Bind(nullptr);
    m_status.Bind(nullptr);
}

/*
 * Runs the main view. The constructor wires the controls, transports and settings object, and
 * OnInitialUpdate performs start-up in a fixed order. OnMessage passes each message along a chain
 * of handlers, each reporting whether it took the message. An application-wide event filter
 * finishes deferred start-up on the first user input, moves focus off widgets out of sight, and
 * offers key presses to the pre-translate tree before the view's own key handling. The view
 * publishes itself and its command object through globals, which the destructor clears only while
 * they still name this view.
 */
#include "app/view/HMT512View.h"

#include "app/view/ViewGlobals.h"
#include "app/view/ViewIds.h"
#include "app/view/ViewSkinSets.h"
#include "device/link/ChangePumpSource.h"
#include "device/link/DataProgress.h"
#include "device/net/Net_Socket.h"
#include "device/usb/HidapiBackend.h"
#include "editors/input/Adv_Seting.h"
#include "model/document/HMT512Doc.h"
#include "model/document/SessionState.h"
#include "model/image/PresetImage.h"
#include "model/records/LinkGroups.h"
#include "model/records/ViewState.h"
#include "platform/AppTitle.h"
#include "platform/HandOver.h"
#include "platform/Language.h"
#include "platform/Settings.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/PreTranslate.h"
#include "platform/ui/SkinService.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPainter>

namespace {

// Events that count as the user acting; any of them finishes a start-up that is still holding back
// the mixing page.
bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
        return true;
    default: return false;
    }
}

} // namespace

CHMT512View::CHMT512View(CHMT512Doc& document, Services services, QWidget* parent)
    : SkinnedWindow(parent),
      m_btnPlayType(this), m_cbMixerSource(this), m_btnMemorySave(this), m_btnMemoryCall(this), m_btnLock(this),
      m_btnMixToggle(this), m_stcLinkStatus(this), m_btnMinimize(this), m_btnClose(this), m_btnPresetName(this),
      m_btnPageOutput(this), m_btnPageInput(this), m_btnPageVolume(this), m_btnGroup3(this), m_btnGroup2(this),
      m_btnGroup1(this), m_btnGroup0(this), m_btnPresetMenu(this), m_btnSystem(this), m_btnReport(this),
      m_btnSettingsMenu(this), m_btnConnect(this), m_progress(this), m_tabPages(this), m_cbInputSource(this),
      m_btnMixerEq(this), m_btnResetMap(this), m_btnLink(this), m_btnBridge(this),
      m_pages(std::move(services.pages)), m_document(document), m_syncRecords(document.GetKTVData()),
      m_hid(services.hid ? *services.hid : HidapiBackend()),
      m_store(services.settings ? *services.settings : platform::CurrentUserSettings()), m_settings(m_store),
      m_link(GetSafeHwnd()), m_sync(m_link, *this, m_syncRecords, &m_store), m_usb(m_link, m_hid, *this, m_store),
      m_serial(m_link), m_firmware(m_link, *this, &m_usb)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // the background covers everything: nothing is erased first
    // Does nothing until the output page exists.
    m_settings.SetLineSetRefresh([this] {
        if (m_pages.output)
            m_pages.output->RefreshGraph();
    });
    m_link.SetChangeSource(MakeChangePumpSource(document.GetKTVData()));
    BindControls();
}

CHMT512View::~CHMT512View()
{
    // Removed first so that no event reaches a view being torn down.
    qApp->removeEventFilter(this);
    // The worker uses the transports and the record tree: it ends before any of them goes.
    OnDestroy();
    // Only when this view is the published one, so destroying another view leaves the globals
    // alone.
    if (g_pView == this) {
        g_pView = nullptr;
        g_pKTVCommand = nullptr;
        g_pLockDataDlg = nullptr;
        g_pDisplayDlg = nullptr;
        g_pNotifyWnd = 0;
    }
}

void CHMT512View::OnInitialUpdate(HiddenPages hidden)
{
    // The mixing page is held in m_pendingMixing; paintEvent and the event filter call
    // FinishStartup while it is set.
    if (hidden == HiddenPages::AfterFirstPaint)
        m_pendingMixing = std::move(m_pages.mixing);
    g_pView = this;
    m_link.m_Command.SetOwner(GetSafeHwnd());
    BindDocument();
    m_szCurDir = QDir::currentPath();
    g_szStartDir = m_szCurDir;
    // Every output starts in a group of its own: entry i holds i.
    for (int i = 0; i < kOutputCount; ++i)
        g_LinkGroupTable[i] = i;
    g_szHelpFileZh = QDir(m_szCurDir).filePath(QStringLiteral("CH_Help.chm"));
    g_szHelpFileEn = QDir(m_szCurDir).filePath(QStringLiteral("EN_Help.chm"));
    // Reset before LoadDspMcuSettings, which keeps a stored folder only when it still exists.
    m_settings.m_szHexPath = m_settings.DocumentsFolder();
    m_link.SetConnected(0);
    ResetUsbRegistryKey();
    DeleteUsbPathValue();
    LoadDspMcuSettings();
    // Before the first timer starts the watchdog, which looks for the device at this address.
    LoadDeviceAddress(m_store);
    // After LoadDspMcuSettings has filled g_strLanguage, and before the controls are initialised
    // and the language applied.
    m_settings.DecideStartLanguage();
    m_pData->LoadFromImage(g_PresetImage, g_nCurOutCh);
    InitControls();
    ToggleLanguage(FALSE);
    SetPresetGroup(0, FALSE);
    SelectPage(g_nCurPage, FALSE);
    UpdateAfterLoad();
    SelectInputSource(g_SystemBlock[kSysItem2], FALSE);
    RegisterHidNotification();
    // The worker's state flags start reset with the link: not running, active, no stop requested.
    ApplyEditMode();
    g_pKTVCommand = &m_link.m_Command;
    g_pNotifyWnd = GetSafeHwnd();
    if (m_pages.dataMonitor) {
        m_pages.dataMonitor->Create(this);
        g_pLockDataDlg = m_pages.dataMonitor.get();
    }
    m_MsgBox.CreateHidden(this);
    LoadDspMcuSettings();
    CreateUsbRegistryKey();
    // Kind 0 only creates the PC_File key, with its defaults, when the key is missing.
    SavePcFilePath(CRegistrySettings::kPcFileKeyOnly);
    LoadLineSet();
    m_rcClient = platform::ui::FromQRect(rect());
    m_bDragging = 0;
    // Installed last, once the pages and globals the filter reads have been set.
    qApp->installEventFilter(this);
    // The first tick of this timer finishes start-up and posts WM_START_USB_LINK.
    SetTimer(kFirstUsbTimer, kFirstUsbDelayMs);
}

void CHMT512View::BindDocument()
{
    m_pData = &m_document.GetKTVData();
}

LRESULT CHMT512View::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER: OnTimer(wParam); return 0;
    case WM_START_USB_LINK: return OnStartUsbLink();
    case WM_SHOW_PRESET_NAME: OnShowPresetName(); return 0;
    case WM_SHOW_LOCK_STATE: OnShowLockState(); return 0;
    case WM_COMMAND:
        // Command handlers are tried in this order, and the first that takes the id ends the
        // chain. HIWORD, the notification code, goes only to the preset-slot handler.
        if (OnLinkCommand(LOWORD(wParam)) || OnMenuCommand(LOWORD(wParam)) || OnWindowCommand(LOWORD(wParam)) ||
            OnPresetSlotCommand(LOWORD(wParam), HIWORD(wParam)))
            return 0;
        break;
    default: break;
    }
    if (OnWindowMessage(message, wParam, lParam))
        return 0;
    // The link handler supplies its own result; the others report only whether they took the
    // message.
    if (LRESULT result = 0; OnLinkMessage(message, wParam, lParam, result))
        return result;
    if (OnSourceMessage(message, wParam, lParam))
        return 0;
    if (OnChannelMessage(message, wParam, lParam))
        return 0;
    return SkinnedWindow::OnMessage(message, wParam, lParam);
}

void CHMT512View::OnTimer(std::uintptr_t id)
{
    // Called on every tick, before any timer's own work.
    FinishStartup();
    OnBusyTimers(id);
    // This timer acts once: it posts the link start and is killed.
    if (id == kFirstUsbTimer) {
        platform::PostMessage(GetSafeHwnd(), WM_START_USB_LINK);
        KillTimer(kFirstUsbTimer);
    }
}

QPixmap CHMT512View::Background() const
{
    return platform::ui::LoadLanguageSkin(view_skins::kBackEn, view_skins::kBackZh, view_skins::kBackTw);
}

void CHMT512View::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn 2 pixels in from the left edge; with WA_OpaquePaintEvent nothing else clears the view.
    painter.drawPixmap(2, 0, Background());
    // Queued rather than called, so the deferred start-up runs after this paint has finished.
    if (m_pendingMixing)
        QMetaObject::invokeMethod(this, &CHMT512View::FinishStartup, Qt::QueuedConnection);
}

bool CHMT512View::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees every event before its receiver does, messages a worker made and posted among them.
    platform::HandOverFence::SyncOnReceive();
    if (m_pendingMixing && IsUserInput(event->type()))
        FinishStartup();
    // Focus that lands on a widget out of sight is moved on after this event, not during it.
    if (event->type() == QEvent::FocusIn && IsOutOfSight(qobject_cast<QWidget*>(watched)))
        QMetaObject::invokeMethod(this, &CHMT512View::TakeFocusFromOutOfSight, Qt::QueuedConnection);
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* target = qobject_cast<QWidget*>(watched);
    // Only keys aimed at this view or one of its descendants are handled here.
    if (!target || !(target == this || isAncestorOf(target)))
        return false;
    // A key the focused window leaves goes on to its parents: it is offered once, on its first delivery.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus != target)
        return false;
    // Keys for a widget out of sight are swallowed.
    if (IsOutOfSight(target))
        return true;
    auto* key = static_cast<QKeyEvent*>(event);
    // WalkPreTranslateTree gets the key first; PreTranslateMessage runs only when it returns
    // false.
    return platform::ui::WalkPreTranslateTree(target, this, key) || PreTranslateMessage(key);
}

BOOL CHMT512View::PreTranslateMessage(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Dialog navigation is skipped: no default or cancel button of a page acts on these keys.
        setFocus(Qt::OtherFocusReason);
        return TRUE;
    case Qt::Key_Tab:
        // Tab is left alone outside pages 0 to 2. On page 1 it goes to the output page's first
        // edit; on pages 0 and 2 it is swallowed.
        if (g_nCurPage < 0 || g_nCurPage > 2)
            return FALSE;
        if (g_nCurPage == 1 && m_pages.output)
            m_pages.output->FocusFirstEdit();
        return TRUE;
    default: return FALSE;
    }
}

void CHMT512View::ApplyEditMode()
{
    // Modes 1 and 2 retitle the top-level window, and only when the view is not itself that
    // window.
    if (g_nEditMode == 1 || g_nEditMode == 2)
        if (QWidget* main = window(); main && main != this)
            main->setWindowTitle(g_strAppTitle);
}

void CHMT512View::OnSettingChange(UINT flag)
{
    constexpr UINT kWorkAreaChange = 47;
    // Flag 0 or a work-area change reapplies the title and repaints the whole window.
    if (flag == 0 || flag == kWorkAreaChange) {
        ApplyEditMode();
        window()->update();
    }
}

// ---- Device link ----

int CHMT512View::StartIoThread(int unused)
{
    const int started = m_link.StartIoThread(unused);
    // The advanced dialog's connect button follows the worker: enabled after a start, disabled
    // after a stop, and touched only when the dialog exists.
    if (g_pAdvSetDlg)
        g_pAdvSetDlg->EnableConnectButton(TRUE);
    return started;
}

int CHMT512View::StopIoThread(BOOL bFull)
{
    const int stopped = m_link.StopIoThread(bFull);
    if (g_pAdvSetDlg)
        g_pAdvSetDlg->EnableConnectButton(FALSE);
    return stopped;
}

void CHMT512View::SetViewProgressRange(int upper)
{
    // The bar always starts at 0; upper sets its end.
    m_progress.SetRange(0, upper);
}

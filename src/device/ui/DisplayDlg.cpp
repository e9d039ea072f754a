/*
 * Drives the modeless transfer-progress window. ShowProgress picks the caption and title for
 * normal or factory mode, disables the window it covers, centres itself on the primary screen and
 * starts the 200 ms timer. The timer blinks the caption while g_bTransferring is set and hides the
 * dialog once it clears. The bar is reached only through m_progress, so worker threads never touch
 * the widget. HideProgress and Destroy both stop the timer and enable the covered window again.
 */
#include "device/ui/DisplayDlg.h"

#include "controls/progress/GradientProgressCtrl.h"
#include "controls/statics/FontStatic.h"
#include "device/ui/DialogKeys.h"
#include "model/document/SessionState.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/ui/QtConvert.h"
#include "res/DeviceDialogTemplates.h"
#include "res/SkinTable.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// During a transfer the caption alternates between this colour and kBlinkColor, one switch per
// timer tick.
constexpr COLORREF kCaptionColor = RGB(0, 0, 128); // and the blink's other phase:
constexpr COLORREF kBlinkColor = RGB(255, 0, 0);
constexpr int kCaptionHeight = 18;
constexpr DWORD kCentred = 0x20;
constexpr int kFactoryUpper = 110;
} // namespace

// Not parented to the owner: a disabled owner would disable its child windows too.
CDisplayDlg::CDisplayDlg(QWidget* owner) : SkinnedDialog(res::kDlgDisplay, nullptr), m_owner(owner) {}

CDisplayDlg::~CDisplayDlg()
{
    // Enables the covered window again and unbinds the bar, so hand-overs still queued reach no
    // widget.
    Destroy();
}

void CDisplayDlg::SetCoveredWindows(QWidget* advanced, QWidget* program)
{
    m_advanced = advanced;
    m_program = program;
}

bool CDisplayDlg::OnInitDialog()
{
    m_pCaption = new CFontStatic(this);
    m_pCaption->SubclassDlgItem(res::kIdDisplayCaption, this);
    m_pCaption->SetText(QString());
    m_pCaption->SetTextStyle(QString(), kCaptionHeight, kCaptionColor, kCentred);
    m_pCaption->SetBkColor(platform::ui::FromQColor(res::SkinColors::Face()));
    m_pBar = new CGradientProgressCtrl(this);
    m_pBar->SubclassDlgItem(res::kIdDisplayProgress, this);
    // Binding delivers the values m_progress already holds to the bar at once.
    m_progress.Bind(m_pBar);
    // Both captions are fixed here; outside factory mode ShowProgress picks one by g_nLanguage.
    m_strCaptionZh = GetLocalText("数据正在传输中");
    m_strCaptionEn = QStringLiteral("Data transmission");
    m_bFromDialog = FALSE;
    m_bFactoryMode = FALSE;
    SwallowEnterAndEscape(*this);
    return true;
}

void CDisplayDlg::SetCaption(const char* zh, const char* en)
{
    if (m_pCaption)
        m_pCaption->SetText(LocalPick(zh, en));
}

void CDisplayDlg::ShowProgress(BOOL fromDialog)
{
    // Create() builds the window on first use; if it fails, nothing is shown or disabled.
    if (!Create())
        return;
    m_bFromDialog = fromDialog;
    move(500, 400);
    if (m_bFactoryMode) {
        SetCaption("正在恢复出厂设置", "Load factory defaults");
        setWindowTitle(LocalPick("高级", "Advanced"));
    } else {
        if (m_pCaption)
            m_pCaption->SetText(g_nLanguage ? m_strCaptionZh : m_strCaptionEn);
        setWindowTitle(LocalPick("数据传输", "Data transmission"));
    }
    // Factory mode covers the advanced dialog, a dialog's request the preset window, and anything
    // else the owner; a null choice disables nothing.
    QWidget* covered = m_bFactoryMode ? m_advanced.data() : fromDialog ? m_program.data() : m_owner.data();
    // A window disabled by an earlier show that is not the new one is enabled first, so repeated
    // shows never leave two disabled.
    if (m_disabled && m_disabled != covered)
        m_disabled->setEnabled(true);
    m_disabled = covered;
    if (covered)
        covered->setEnabled(false);
    // Changing window flags makes Qt re-create the window, so the flag is set only when it is
    // missing.
    if (!(windowFlags() & Qt::WindowStaysOnTopHint))
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // The fixed position above is kept only when there is no primary screen.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Because the phase starts here, the first tick switches the caption to kBlinkColor.
    m_bBlink = TRUE;
    show();
    SetTimer(kTimerId, kTimerMs);
}

// Must run before ShowProgress, which reads m_bFactoryMode to choose the caption and the covered
// window; HideProgress clears it again.
void CDisplayDlg::SetFactoryMode()
{
    m_bFactoryMode = TRUE;
    m_progress.SetRange(0, kFactoryUpper);
    m_progress.SetPos(0);
}

void CDisplayDlg::HideProgress()
{
    KillTimer(kTimerId);
    if (m_disabled)
        m_disabled->setEnabled(true);
    m_disabled = nullptr;
    m_bFromDialog = FALSE;
    m_bFactoryMode = FALSE;
    m_bBlink = FALSE;
    hide();
}

void CDisplayDlg::Destroy()
{
    KillTimer(kTimerId);
    if (m_disabled)
        m_disabled->setEnabled(true);
    m_disabled = nullptr;
    m_progress.Bind(nullptr);
    hide();
}

void CDisplayDlg::OnTimer(std::uintptr_t id)
{
    if (id != kTimerId)
        return;
    const int upper = m_progress.GetUpper();
    if (g_bTransferring) {
        m_bBlink = !m_bBlink;
        if (m_pCaption)
            m_pCaption->SetTextColor(m_bBlink ? kCaptionColor : kBlinkColor);
        // The shown position creeps one step per tick but stops two short of the bound: with upper
        // 110 it halts at 108 until the transfer ends.
        if (m_bFactoryMode) {
            m_nShownPos = m_progress.GetPos();
            if (m_nShownPos < upper - 2)
                ++m_nShownPos;
            m_progress.SetPos(m_nShownPos);
        }
        return;
    }
    // After the transfer the shown position first jumps to the bar's real position, then counts
    // one per tick; with upper 110 the success caption comes once it exceeds 120, roughly 2 s
    // later.
    if (m_bFactoryMode) {
        if (m_nShownPos > upper + 10) {
            SetCaption("恢复出厂设置成功", "Load factory default success");
            HideProgress();
        } else if (m_nShownPos < m_progress.GetPos()) {
            m_nShownPos = m_progress.GetPos();
        } else {
            ++m_nShownPos;
        }
        return;
    }
    // Outside factory mode the dialog hides on the first tick after g_bTransferring clears.
    SetCaption("数据传输结束", "End of data transmission");
    HideProgress();
}

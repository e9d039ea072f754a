/*
 * Manages one output's strip: a channel button, a speaker-type button whose caption comes from the
 * string table, a link button and the route toggles 1 to kRouteCount. Clicks become messages
 * posted to the main view's window: WM_SELECT_OUT_CHANNEL for the channel, and
 * WM_ROUTE_TOGGLE_BASE plus k-1 for a toggle. m_bRoute holds the toggle states, and every change
 * redraws the matching faces. The link questions read the global g_LinkGroupTable. An event filter
 * on the children sends keys through FilterKey, which posts Ctrl+C and Ctrl+V back to the strip's
 * own window.
 */
#include "editors/output/OutRoute_Dlg.h"

#include "controls/common/ControlMessages.h"
#include "editors/view/ViewMessages.h"
#include "editors/view/MainView.h"
#include "model/records/LinkGroups.h"
#include "model/records/ViewState.h"
#include "platform/Language.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SharedDrawing.h"
#include "platform/ui/SkinService.h"
#include "res/DialogTemplates.h"
#include "res/MenuTables.h"
#include "res/StringTable.h"
#include "res/skins/OutputStripSkins.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

// Speaker-position button: resting, under the pointer, lit, disabled.
constexpr UINT kSpeakerNormal = 594, kSpeakerHover = 595, kSpeakerLit = 596, kSpeakerDisabled = 641;
constexpr UINT kChannelDisabled = 1336;
constexpr UINT kLinkFace = 1018;
// The first eight outputs are the ones the link-table questions look at.
constexpr int kJointOutputs = 8;
// A link-table entry equal to this value counts as cleared.
constexpr int kClearedLinkEntry = 255;

} // namespace

// The link mask starts as the strip's own output bit. For example, channel 3 gives 8.
COutRoute_Dlg::COutRoute_Dlg(int channel) : HostedDialog(res::kDlgOutputStrip), m_nChannel(channel), m_nLinkMask(1 << channel)
{
}

// Each toggle takes its face from m_bRoute, so values stored before this call are shown. The
// filter goes only on the children that exist now.
bool COutRoute_Dlg::OnInitDialog()
{
    m_nJointState = {};
    m_menuLink.LoadMenu(res::kMenuLinkGroup);
    setFocusPolicy(Qt::ClickFocus);

    m_btnChannel.SubclassDlgItem(kChannelButtonId, this);
    m_btnChannel.SetDisabledBitmaps(kChannelDisabled, kChannelDisabled);

    m_btnSpeaker.SubclassDlgItem(kSpeakerButtonId, this);
    m_btnSpeaker.SetFaceAccent(res::SkinColors::Accent());
    m_btnSpeaker.SetBitmaps(kSpeakerNormal, kSpeakerHover, kSpeakerLit, kSpeakerLit, kSpeakerLit, kSpeakerLit);
    const COLORREF caption = platform::ui::FromQColor(res::SkinColors::StripCaption());
    m_btnSpeaker.SetTextColors(caption, caption, caption, caption, caption, caption);
    m_btnSpeaker.SetDisabledTextColor(platform::ui::FromQColor(res::SkinColors::StripCaptionDisabled()));
    // The disabled face is the enabled one greyed, so its caption stays where the enabled caption stands.
    m_btnSpeaker.SetCenterDisabledText(TRUE);
    m_btnSpeaker.SetDisabledBitmaps(kSpeakerDisabled, kSpeakerDisabled);
    const QFont* font = &g_fontArial14B;
    m_btnSpeaker.SetStateFonts(font, font, font, font, font, font);
    m_btnSpeaker.SetDisabledFont(font);

    m_btnLink.SubclassDlgItem(kLinkButtonId, this);
    m_btnLink.SetBitmaps(kLinkFace, kLinkFace, kLinkFace, kLinkFace, kLinkFace, kLinkFace);
    m_nClickKind = 0;

    for (int k = 1; k <= kRouteCount; ++k) {
        RouteToggle(k).SubclassDlgItem(res::kRouteToggleFaces[std::size_t(k - 1)].id, this);
        SetRoute(k, m_bRoute[std::size_t(k - 1)]);
    }
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    ShowSpeakerType();
    return true;
}

// Only the first skin is used. Its size is kept for the current-output frame in paintEvent.
void COutRoute_Dlg::SetBackground(UINT bitmap, UINT, UINT, UINT)
{
    m_bmpBack = platform::ui::LoadSkin(bitmap);
    m_nBackWidth = m_bmpBack.width();
    m_nBackHeight = m_bmpBack.height();
    update();
}

void COutRoute_Dlg::SetChannelButtonBitmaps(UINT normal, UINT hover, UINT down)
{
    m_btnChannel.SetBitmaps(normal, hover, down, down, down, down);
}

void COutRoute_Dlg::SetHighlight(BOOL highlight)
{
    if (highlight)
        m_btnSpeaker.SetBitmaps(kSpeakerLit, kSpeakerLit, kSpeakerLit, kSpeakerLit, kSpeakerLit, kSpeakerLit);
    else
        m_btnSpeaker.SetBitmaps(kSpeakerNormal, kSpeakerHover, kSpeakerHover, kSpeakerHover, kSpeakerHover, kSpeakerHover);
    m_btnSpeaker.SetDisabledBitmaps(kSpeakerDisabled, kSpeakerDisabled);
    // The selection re-highlights every strip: repaint the whole strip so its current-output frame follows.
    update();
}

// The caption is the language's name string at base plus code. For example, code 2 loads base+2.
void COutRoute_Dlg::ShowSpeakerType()
{
    // A code outside 0-24 has no name: the caption stays empty.
    const int code = SpeakerCodeOfOutput(m_nChannel);
    const UINT base = g_nLanguage != 0 ? res::kSpeakerNameZh : res::kSpeakerNameEn;
    m_btnSpeaker.SetWindowText(code <= kMaxSpeakerCode ? res::LoadString(base + UINT(code)) : QString());
}

// An out-of-range k changes neither the state nor the face. The two branches swap the on and off
// faces across the six states.
void COutRoute_Dlg::SetRoute(int k, int on)
{
    if (k < 1 || k > kRouteCount)
        return;
    m_bRoute[std::size_t(k - 1)] = on;
    const res::RouteToggleFaces& f = res::kRouteToggleFaces[std::size_t(k - 1)];
    CBitButton& toggle = RouteToggle(k);
    if (on)
        toggle.SetBitmaps(f.on, f.onHover, f.offNormal, f.offNormal, f.offHover, f.on);
    else
        toggle.SetBitmaps(f.offNormal, f.offHover, f.on, f.on, f.offHover, f.offNormal);
}

void COutRoute_Dlg::SetLinkButtonBitmaps(UINT face, UINT checkedFace)
{
    m_btnLink.SetBitmaps(face, face, face, checkedFace, checkedFace, checkedFace);
}

// Maps link value 1 to the first face. Any value outside the table gives 0, and the Zh table's
// size bounds both tables.
UINT COutRoute_Dlg::GroupBitmap(int linkValue, BOOL chinese) const
{
    if (linkValue < 1 || linkValue > int(res::kLinkGroupFacesZh.size()))
        return 0;
    return (chinese ? res::kLinkGroupFacesZh : res::kLinkGroupFacesEn)[std::size_t(linkValue - 1)];
}

// Bit i of the strip's own entry marks output i, and the strip's own bit is ignored. For example,
// channel 2 with entry 5 has bit 0 set and gives TRUE, while entry 4 gives FALSE.
BOOL COutRoute_Dlg::HasLinkPartner() const
{
    const int entry = g_LinkGroupTable[m_nChannel];
    for (int i = 0; i < kJointOutputs; ++i)
        if (i != m_nChannel && (entry & (1 << i)))
            return TRUE;
    return FALSE;
}

// Marks the strip and the members of its own entry. It then reports TRUE when any unmarked output
// among the first eight has an entry naming some other output.
BOOL COutRoute_Dlg::HasOutsideLinks() const
{
    std::array<bool, kOutputCount> marked{};
    marked[std::size_t(m_nChannel)] = true;
    for (int i = 0; i < kOutputCount; ++i)
        if (g_LinkGroupTable[m_nChannel] & (1 << i))
            marked[std::size_t(i)] = true;
    for (int i = 0; i < kJointOutputs; ++i) {
        if (marked[std::size_t(i)])
            continue;
        for (int j = 0; j < kOutputCount; ++j)
            if (j != i && (g_LinkGroupTable[i] & (1 << j)))
                return TRUE;
    }
    return FALSE;
}

BOOL COutRoute_Dlg::AllLinkEntriesCleared()
{
    for (int i = 0; i < kJointOutputs; ++i)
        if (g_LinkGroupTable[i] != kClearedLinkEntry)
            return FALSE;
    return TRUE;
}

// Hands the phase dialog the channel, output data and current caption, then returns that dialog's
// modal result.
int COutRoute_Dlg::OpenPhaseSettings()
{
    m_dlgPhase.m_pOwnerStrip = this;
    m_dlgPhase.m_nChannel = m_nChannel;
    m_dlgPhase.m_pOutData = m_pOutData;
    m_dlgPhase.m_strName = m_btnSpeaker.GetWindowText();
    return m_dlgPhase.DoModal();
}

// Speaker-type and link-menu commands are handled whatever their notification code. The strip's
// buttons act only on BN_CLICKED, and unknown ids return false.
bool COutRoute_Dlg::OnCommand(UINT id, WORD code)
{
    if (id >= res::kCmdSpeakerTypeBase && id <= res::kCmdSpeakerTypeBase + kMaxSpeakerCode) {
        OnSpeakerItem(int(id - res::kCmdSpeakerTypeBase));
        return true;
    }
    switch (id) {
    case res::kCmdLinkGroupCreate: OnLinkMenuCreate(); return true;
    case res::kCmdLinkGroupJoin: OnLinkMenuJoin(); return true;
    case res::kCmdLinkGroupLeave: OnLinkMenuLeave(); return true;
    case res::kCmdLinkGroupDissolve: OnLinkMenuDissolve(); return true;
    default: break;
    }
    if (code != BN_CLICKED)
        return false;
    if (id == kChannelButtonId) {
        OnChannelButton();
        return true;
    }
    if (id == kSpeakerButtonId) {
        OnSpeakerButton();
        return true;
    }
    for (int k = 1; k <= kRouteCount; ++k)
        if (res::kRouteToggleFaces[std::size_t(k - 1)].id == id) {
            OnRouteToggle(k);
            return true;
        }
    // The link button's own click does nothing: it reports through WM_BITBUTTON_MOUSE.
    return id == kLinkButtonId;
}

LRESULT COutRoute_Dlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Copy and paste posts end here with 0, so nothing further handles them. Slider notices answer
    // 1.
    case WM_BITBUTTON_MOUSE: OnLinkButtonMouse(wParam); return 0;
    case WM_SLIDER_MOVING:
    case WM_SLIDER_MOVED: return 1;
    case WM_KEY_COPY:
    case WM_KEY_PASTE: return 0;
    default: return SkinnedDialog::OnMessage(message, wParam, lParam);
    }
}

void COutRoute_Dlg::OnChannelButton()
{
    // With no view set, the click does nothing.
    if (m_pView)
        platform::PostMessage(m_pView->ViewHwnd(), WM_SELECT_OUT_CHANNEL, WPARAM(m_nChannel), 0);
}

void COutRoute_Dlg::OnRouteToggle(int k)
{
    // The state and face flip first. The post then carries the channel and the new state, so the
    // view gets the value the strip now shows.
    const int on = !m_bRoute[std::size_t(k - 1)];
    SetRoute(k, on);
    if (m_pView)
        platform::PostMessage(m_pView->ViewHwnd(), WM_ROUTE_TOGGLE_BASE + UINT(k - 1), WPARAM(m_nChannel), on);
}

void COutRoute_Dlg::paintEvent(QPaintEvent* event)
{
    // The base paint runs first, and the background is drawn over it.
    SkinnedDialog::paintEvent(event);
    QPainter p(this);
    p.drawPixmap(0, 0, m_bmpBack);
    if (m_nChannel == g_nCurOutCh) {
        // The frame's right and bottom edges lie just outside the background, in the strip's extra pixel.
        p.setPen(QPen(res::SkinColors::CurrentStripFrame(), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, m_nBackWidth, m_nBackHeight);
    }
}

void COutRoute_Dlg::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    SkinnedDialog::mousePressEvent(event);
}

bool COutRoute_Dlg::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress && FilterKey(static_cast<QKeyEvent*>(e)))
        return true;
    return SkinnedDialog::event(e);
}

// A left press on a child moves focus to the strip, but the base filter still lets the child get
// its press. A child's key press is decided by FilterKey alone.
bool COutRoute_Dlg::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        setFocus(Qt::MouseFocusReason); // the control still gets its press
    else if (e->type() == QEvent::KeyPress)
        return FilterKey(static_cast<QKeyEvent*>(e));
    return SkinnedDialog::eventFilter(watched, e);
}

bool COutRoute_Dlg::FilterKey(QKeyEvent* key)
{
    // Copy and paste are only posted, never consumed. The key still reaches the switch below.
    if (key->modifiers() & Qt::ControlModifier) {
        if (key->key() == Qt::Key_C)
            platform::PostMessage(GetSafeHwnd(), WM_KEY_COPY, 0, 0);
        else if (key->key() == Qt::Key_V)
            platform::PostMessage(GetSafeHwnd(), WM_KEY_PASTE, 0, 0);
    }
    switch (key->key()) {
    // These keys pull focus back onto the strip and are consumed, so they never reach a child and
    // never move focus onward.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        setFocus(Qt::OtherFocusReason);
        return true;
    default: return false;
    }
}

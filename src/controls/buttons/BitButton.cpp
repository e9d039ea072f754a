/*
 * Implements a skinned push button drawn from resource faces, with per-state text colours and
 * fonts. Pointer, press, check, highlight and enable changes set flags. CurrentLook turns those
 * flags into a face and a caption style. Redraw resizes the button to that face and repaints it.
 * In draw mode 0, paintEvent draws the face (tinted when an accent is set) and then the caption;
 * in mode 2 it draws a themed skin face; any other mode draws nothing. A button can mirror its
 * hover onto two linked buttons while it is unchecked. The link-group button delays its single
 * click on a timer so that a double click is reported alone.
 */
#include "controls/buttons/BitButton.h"

#include "controls/common/ButtonStyle.h"
#include "controls/common/ControlMessages.h"
#include "controls/common/DrawText.h"
#include "model/document/SessionState.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SkinService.h"
#include "res/SkinTable.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// At turns an enum value into an array index.
template <typename E>
constexpr size_t At(E e)
{
    return size_t(e);
}

// CheckedNormal and CheckedHighlight both map to Checked; Normal, Highlight and any other face map
// to Normal.
res::SkinState SkinStateOf(BitFace face)
{
    switch (face) {
    case BitFace::Hover: return res::SkinState::Hover;
    case BitFace::Down: return res::SkinState::Down;
    case BitFace::CheckedNormal:
    case BitFace::CheckedHighlight: return res::SkinState::Checked;
    case BitFace::CheckedHover: return res::SkinState::CheckedHover;
    case BitFace::CheckedDown: return res::SkinState::CheckedDown;
    case BitFace::Disabled: return res::SkinState::Disabled;
    case BitFace::CheckedDisabled: return res::SkinState::DisabledChecked;
    default: return res::SkinState::Normal;
    }
}

} // namespace

// The disabled caption starts centred. The value returned by SetHandCursor is kept in
// m_bHandCursor.
CBitButton::CBitButton(QWidget* parent, UINT id) : CButtonWnd(parent, id), m_nDisabledFormat(DT_CENTER)
{
    m_bHandCursor = SetHandCursor(true);
}

void CBitButton::PreSubclassWindow()
{
    // Mode 0 is the one in which this class paints its bitmap faces itself, so the owner-draw
    // style is added for it.
    m_nDrawMode = OwnerDrawMode(GetStyle());
    if (m_nDrawMode == 0)
        ModifyStyle(0, BS_OWNERDRAW);
}

void CBitButton::SetBitmaps(UINT normal, UINT hover, UINT down, UINT checkedNormal, UINT checkedHover,
                            UINT checkedDown)
{
    m_faces[At(BitFace::Normal)] = normal;
    m_faces[At(BitFace::Hover)] = hover;
    m_faces[At(BitFace::Down)] = down;
    // A checked face of 0 falls back to its unchecked face. For example, SetBitmaps(10, 11, 12, 0,
    // 0, 0) shows 10, 11 and 12 whether the button is checked or not. The disabled and highlight
    // faces are left as they were.
    m_faces[At(BitFace::CheckedNormal)] = checkedNormal ? checkedNormal : normal;
    m_faces[At(BitFace::CheckedHover)] = checkedHover ? checkedHover : hover;
    m_faces[At(BitFace::CheckedDown)] = checkedDown ? checkedDown : down;
    Redraw();
}

void CBitButton::SetFaceAccent(const QColor& accent)
{
    m_clrFaceAccent = accent;
    Redraw();
}

void CBitButton::SetCheckedBitmap(UINT id)
{
    // One face serves all three checked states.
    m_faces[At(BitFace::CheckedNormal)] = m_faces[At(BitFace::CheckedHover)] = m_faces[At(BitFace::CheckedDown)] = id;
    Redraw();
}

void CBitButton::SetDisabledBitmaps(UINT disabled, UINT checkedDisabled)
{
    m_faces[At(BitFace::Disabled)] = disabled;
    m_faces[At(BitFace::CheckedDisabled)] = checkedDisabled;
    Redraw();
}

void CBitButton::SetHighlightBitmaps(UINT unchecked, UINT checked)
{
    // There is no Redraw here, so new highlight faces appear only at the next repaint.
    m_faces[At(BitFace::Highlight)] = unchecked;
    m_faces[At(BitFace::CheckedHighlight)] = checked;
}

void CBitButton::SetTextColors(COLORREF normal, COLORREF hover, COLORREF down, COLORREF checkedNormal,
                               COLORREF checkedHover, COLORREF checkedDown)
{
    // The disabled colour is kept. Checked colours are taken as given, with no fallback to the
    // unchecked ones, unlike faces and fonts.
    m_textColors = {normal, hover, down, checkedNormal, checkedHover, checkedDown, m_textColors[At(BitCaption::Disabled)]};
}

void CBitButton::SetDisabledTextColor(COLORREF color)
{
    m_textColors[At(BitCaption::Disabled)] = color;
}

void CBitButton::SetStateFonts(const QFont* normal, const QFont* hover, const QFont* down, const QFont* checkedNormal,
                               const QFont* checkedHover, const QFont* checkedDown)
{
    // Null checked fonts fall back to their unchecked ones. A null font left at draw time means
    // the widget's own font.
    m_fonts = {normal,
               hover,
               down,
               checkedNormal ? checkedNormal : normal,
               checkedHover ? checkedHover : hover,
               checkedDown ? checkedDown : down,
               m_fonts[At(BitCaption::Disabled)]};
}

void CBitButton::SetDisabledFont(const QFont* font)
{
    m_fonts[At(BitCaption::Disabled)] = font;
}

void CBitButton::SetDisabledTextFormat(UINT format)
{
    m_nDisabledFormat = format;
}

void CBitButton::SetTextIndent(int pixels)
{
    m_nTextIndent = pixels;
}

void CBitButton::SetMultiLineText(BOOL enable, int spare)
{
    m_bMultiLine = enable;
    m_nMultiLineSpare = spare;
}

void CBitButton::SetCheck(BOOL check)
{
    m_bChecked = check;
    // When check is TRUE, UpdateLinkedHover returns at once. Unchecking passes FALSE, which clears
    // the hover look on the linked buttons.
    UpdateLinkedHover(check);
    Redraw();
}

void CBitButton::SetHighlight(BOOL highlight)
{
    // An unchanged value causes no repaint.
    if (m_bHighlighted == highlight)
        return;
    m_bHighlighted = highlight;
    Redraw();
}

void CBitButton::SetLinkedButtons(CBitButton* first, CBitButton* second)
{
    // The links are held as QPointer, so a deleted linked button is skipped rather than touched.
    m_linked = {first, second};
}

void CBitButton::SetHoverLook(BOOL over)
{
    m_bPointerOver = over;
    Redraw();
}

void CBitButton::UpdateLinkedHover(BOOL over)
{
    if (m_bChecked)
        return;
    for (const QPointer<CBitButton>& linked : m_linked)
        if (linked)
            linked->SetHoverLook(over);
}

int CBitButton::ShowWindow(int nCmdShow)
{
    // Hiding the button drops both links; showing it again does not restore them, so
    // SetLinkedButtons must be called again.
    if (nCmdShow == SW_HIDE)
        m_linked = {};
    return CButtonWnd::ShowWindow(nCmdShow);
}

BitButtonLook CBitButton::CurrentLook() const
{
    return LookOf({isEnabled(), m_bChecked != 0, m_bPointerOver != 0, m_bLeftDown != 0, m_bHighlighted != 0});
}

void CBitButton::Redraw()
{
    SyncSizeToFace();
    update();
}

// The button takes the size of the face it shows, so faces of another size resize it.
void CBitButton::SyncSizeToFace()
{
    // Only mode 0 sizes itself. A face with no valid size leaves the button as it is.
    if (m_nDrawMode != 0)
        return;
    const QSize face = platform::ui::SkinSize(m_faces[At(CurrentLook().face)]);
    if (face.isValid() && face != size())
        resize(face);
}

void CBitButton::OnPointerMove(QMouseEvent& event)
{
    const QPoint point = event.position().toPoint();
    // A move outside while the press holds the pointer is the pointer leaving.
    if (!rect().contains(point)) {
        if (m_bPointerOver)
            OnPointerLeft();
        return;
    }
    if (!m_bPointerOver) {
        m_bPointerOver = TRUE;
        UpdateLinkedHover(TRUE);
        Redraw();
    }
    // This asks for the hover and leave messages that OnMessage handles.
    TrackMouseEvent(TME_HOVER | TME_LEAVE, 1);
    // Hover notices go out only when enabled and the point has changed, so repeated moves to the
    // same point send one notice.
    if (m_bHoverNotify && point != m_lastHoverPoint) {
        m_lastHoverPoint = point;
        SendToParent(WM_CTRL_HOVER, MouseKeyFlags(event.buttons(), event.modifiers()), LPARAM(GetDlgCtrlID()));
    }
}

void CBitButton::OnPointerLeft()
{
    m_bPointerOver = FALSE;
    Redraw();
    UpdateLinkedHover(FALSE);
}

void CBitButton::OnLButtonDown(QMouseEvent&)
{
    // For the link-group button, the press only arms the timer. The parent is captured now,
    // because WM_TIMER posts the single click to it after kClickReportMs unless a double click
    // kills the timer first.
    if (GetDlgCtrlID() == kLinkGroupButtonId) {
        m_hNoticeParent = GetParentHwnd();
        SetTimer(kClickReportTimer, kClickReportMs);
    }
    // The press flag keeps the Down face shown until OnLButtonUp clears it.
    m_bLeftDown = TRUE;
    Redraw();
}

void CBitButton::OnLButtonUp(QMouseEvent&)
{
    m_bLeftDown = FALSE;
    Redraw();
}

void CBitButton::OnLButtonDblClk(QMouseEvent&)
{
    if (GetDlgCtrlID() != kLinkGroupButtonId)
        return;
    PostToParent(WM_BITBUTTON_MOUSE, WM_LBUTTONDBLCLK, 0);
    KillTimer(kClickReportTimer);
}

void CBitButton::OnRButtonDown(QMouseEvent&)
{
    const UINT id = GetDlgCtrlID();
    // A right press on the link-group button is posted at once. Slot buttons inside the id range
    // report it only while g_bSlotRightClick is 1, and their id goes in lParam.
    if (id == kLinkGroupButtonId)
        PostToParent(WM_BITBUTTON_MOUSE, WM_RBUTTONDOWN, 0);
    else if (g_bSlotRightClick.load() == 1 && id >= kFirstSlotButtonId && id <= kLastSlotButtonId)
        PostToParent(WM_BITBUTTON_RCLICK, WM_RBUTTONDOWN, LPARAM(id));
}

LRESULT CBitButton::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSELEAVE: OnPointerLeft(); return 0;
    case WM_MOUSEHOVER: return 0;
    case WM_TIMER:
        // The single click is reported once the time for a double click has passed.
        if (wParam == kClickReportTimer) {
            platform::PostMessage(m_hNoticeParent, WM_BITBUTTON_MOUSE, WM_LBUTTONDOWN, 0);
            KillTimer(kClickReportTimer);
        }
        return 0;
    default: return CButtonWnd::OnMessage(message, wParam, lParam);
    }
}

void CBitButton::changeEvent(QEvent* event)
{
    // A change in enabled state switches to or from the disabled face, which can also resize the
    // button.
    if (event->type() == QEvent::EnabledChange)
        Redraw();
    CButtonWnd::changeEvent(event);
}

void CBitButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_nDrawMode == 0) {
        DrawButton(painter);
    } else if (m_nDrawMode == 2) {
        res::DrawSkinFace(painter, rect(), res::SkinKind::Button, SkinStateOf(CurrentLook().face), GetWindowText(),
                          font());
    }
}

void CBitButton::DrawButton(QPainter& painter)
{
    const BitButtonLook look = CurrentLook();
    // A face id of 0 fills the button with the skin's face colour; the caption is still drawn over
    // it.
    if (const UINT id = m_faces[At(look.face)]) {
        const QPixmap face = m_clrFaceAccent.isValid() ? platform::ui::LoadSkinInAccent(id, m_clrFaceAccent, size())
                                                       : platform::ui::LoadSkin(id, size());
        painter.drawPixmap(rect(), face);
    } else {
        painter.fillRect(rect(), res::SkinColors::Face());
    }
    DrawCaption(painter, look.caption);
}

void CBitButton::DrawCaption(QPainter& painter, BitCaption style)
{
    const QString caption = GetWindowText();
    const QFont* stateFont = m_fonts[At(style)];
    painter.setFont(stateFont ? *stateFont : font());
    painter.setPen(platform::ui::ToQColor(m_textColors[At(style)]));
    QRect area = rect();
    // A disabled caption is drawn even when empty and always on one line. It is centred when
    // m_bCenterDisabledText is set. Otherwise it is indented by m_nTextIndent, moved 3 pixels down
    // and drawn with m_nDisabledFormat.
    if (style == BitCaption::Disabled) {
        UINT format = DT_CENTER;
        if (!m_bCenterDisabledText) {
            area.setLeft(area.left() + m_nTextIndent);
            area.translate(0, 3);
            format = m_nDisabledFormat;
        }
        DrawText(painter, area, caption, format | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    if (caption.isEmpty())
        return;
    if (m_bMultiLine) {
        // Multi-line text replaces the state colour with TextOnAccent. Its top moves down by half
        // the spare height; for example, a height of 40 with text 24 high moves it down 8.
        painter.setPen(res::SkinColors::TextOnAccent());
        area.setTop(area.top() + (area.height() - TextHeight(painter, width(), caption, DT_CENTER)) / 2);
        DrawText(painter, area, caption, DT_CENTER | DT_VCENTER);
    } else {
        DrawText(painter, area, caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

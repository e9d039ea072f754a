/*
 * Draws the arrow bar over a numeric edit and turns clicks on its ends into steps of the bound
 * CNumSpin. Its width is cut into three parts, and the lit part picks which of four skin faces is
 * painted. A left press takes the focus and asks for hover and leave notices, which OnMessage
 * handles. A hover while the button is still down starts the repeat timer, each tick calls Step(),
 * and a release ends it. SetActive decides whether the bar lights any part and whether Step() does
 * anything at all.
 */
#include "controls/edits/SpinBtn.h"

#include "controls/common/ControlMessages.h"
#include "controls/edits/NumSpin.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SkinService.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>


CSpinBtn::CSpinBtn() : SkinnedWindow(nullptr, 0)
{
    // Only a click focuses the bar, so Tab passes it by and the edit beneath keeps keyboard focus.
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::ArrowCursor);
}

void CSpinBtn::SetBitmaps(UINT nIdle, UINT nLeftHot, UINT nMiddleHot, UINT nRightHot)
{
    m_nBmpIdle = nIdle;
    m_nBmpLeftHot = nLeftHot;
    m_nBmpMiddleHot = nMiddleHot;
    m_nBmpRightHot = nRightHot;
    // The bar keeps its current size when the idle face has no valid size; either way the parts
    // are cut again from the width it ends up with.
    const QSize size = platform::ui::SkinSize(nIdle);
    if (size.isValid())
        resize(size);
    SplitParts();
    update();
}

void CSpinBtn::SplitParts()
{
    const int l = 0;
    const int r = width();
    // Each end part is 1/5.5 of the width and the middle takes the rest: a 110-pixel bar gives
    // left 0..20, middle 20..90 and right 90..110. The parts are cached here, so this must run
    // again after any resize.
    const double p = (r - l) / 5.5;
    m_rcLeft = CRect(l, 0, int(l + p), height());
    m_rcMiddle = CRect(int(l + p), 0, int(r - p), height());
    m_rcRight = CRect(int(r - p), 0, r, height());
}

// An unknown part gives an empty rectangle.
CRect CSpinBtn::PartRect(Part part) const
{
    switch (part) {
    case kLeft: return m_rcLeft;
    case kMiddle: return m_rcMiddle;
    case kRight: return m_rcRight;
    default: return {};
    }
}

void CSpinBtn::Bind(UINT nID, CNumSpin* spin)
{
    m_nBoundId = nID;
    m_pSpin = spin;
}

void CSpinBtn::SetActive(BOOL bActive)
{
    // An active bar lights the middle at rest; an inactive one lights nothing, and then Step()
    // ignores the ends.
    m_bActive = bActive != 0;
    m_nHotPart = m_bActive ? kMiddle : kNone;
    update();
}

void CSpinBtn::SetWindowText(const QString& text)
{
    // The repaint is skipped when the text is unchanged.
    if (m_strCaption == text)
        return;
    m_strCaption = text;
    update();
}

// A pointer outside all three parts (possible while the button holds the pointer) lights none.
int CSpinBtn::PartAt(const QPoint& point) const
{
    const CPoint pt(point.x(), point.y());
    // The middle is tested first, so a point on a shared edge counts as the middle.
    if (m_rcMiddle.PtInRect(pt))
        return kMiddle;
    if (m_rcLeft.PtInRect(pt))
        return kLeft;
    if (m_rcRight.PtInRect(pt))
        return kRight;
    return kNone;
}

void CSpinBtn::Step()
{
    // Nothing happens when the bar is inactive or no spin is bound, or when the middle or no part
    // is lit.
    if (!m_bActive || !m_pSpin)
        return;
    if (m_nHotPart == kLeft)
        m_pSpin->StepBy(-1);
    else if (m_nHotPart == kRight)
        m_pSpin->StepBy(+1);
}

UINT CSpinBtn::FaceId() const
{
    // With no part lit, the idle face is shown.
    switch (m_nHotPart) {
    case kLeft: return m_nBmpLeftHot;
    case kMiddle: return m_nBmpMiddleHot;
    case kRight: return m_nBmpRightHot;
    default: return m_nBmpIdle;
    }
}

void CSpinBtn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool disabled = !isEnabled();
    // Face 0 means either disabled or no face set; both fall back to the stock spin-bar face drawn
    // by the skin service.
    const UINT face = disabled ? 0 : FaceId();
    if (face != 0) {
        p.drawPixmap(rect(), platform::ui::LoadSkin(face, size()));
    } else {
        res::DrawSkinFace(p, rect(), res::SkinKind::SpinBar, disabled ? res::SkinState::Disabled
                                                                       : res::SkinState::Normal, {}, font());
    }
    if (m_strCaption.isEmpty())
        return;
    // The text colour follows the skin row of the face just drawn; with no row it uses the spin
    // bar's normal or disabled colour.
    const res::SkinEntry* row = res::FindSkin(face);
    const res::SkinKind kind = row ? row->kind : res::SkinKind::SpinBar;
    const res::SkinState state = disabled ? res::SkinState::Disabled : row ? row->state : res::SkinState::Normal;
    p.setPen(res::SkinTextColor(kind, state));
    p.setFont(font());
    // Disabled text is centred in the whole bar; otherwise a little above, clear of the bar's bottom edge.
    const QRect textRect = disabled ? rect() : rect().adjusted(0, 0, 0, -5);
    p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, m_strCaption);
}

void CSpinBtn::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    // m_bFocused decides where the wheel goes.
    m_bFocused = true;
    m_bMouseDown = true;
    // Notices are asked for only while active, so an inactive bar never starts the repeat timer.
    if (m_bActive)
        TrackMouseEvent(TME_HOVER | TME_LEAVE, 1000);
    // The owning edit tells its page and takes the focus back.
    if (auto* parent = dynamic_cast<platform::MessageTarget*>(parentWidget()))
        platform::PostMessage(parent->GetSafeHwnd(), UINT(WM_LBUTTONDOWN), 0, 0);
}

void CSpinBtn::mouseMoveEvent(QMouseEvent* event)
{
    // An inactive bar clears any lit part on every move.
    if (!m_bActive) {
        m_nHotPart = kNone;
        update();
    } else {
        const int part = PartAt(event->position().toPoint());
        // Repaint only when the part under the pointer changes; the notices are asked for again on
        // every move.
        if (part != m_nHotPart) {
            m_nHotPart = part;
            update();
        }
        TrackMouseEvent(TME_HOVER | TME_LEAVE, 1);
    }
    SkinnedWindow::mouseMoveEvent(event);
}

void CSpinBtn::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bMouseDown = false;
    // The repeat stops on release.
    KillTimer(kRepeatTimer);
}

void CSpinBtn::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click steps once by the end that is lit.
    if (event->button() == Qt::LeftButton)
        Step();
}

LRESULT CSpinBtn::OnMessage(UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    // Repeating begins only if the button is still held when the pointer rests.
    case WM_MOUSEHOVER:
        if (m_bMouseDown)
            SetTimer(kRepeatTimer, kRepeatMs);
        break;
    case WM_TIMER:
        if (wParam == kRepeatTimer)
            Step();
        break;
    // Leaving also clears the pressed state, so a later hover will not start the repeat; the lit
    // part goes back to its rest state.
    case WM_MOUSELEAVE:
        m_bMouseDown = false;
        m_nHotPart = m_bActive ? kMiddle : kNone;
        update();
        break;
    default: break;
    }
    // Every message is reported as handled with 0.
    return 0;
}

void CSpinBtn::focusOutEvent(QFocusEvent* event)
{
    // Focus loss unlights every part, even on an active bar.
    m_bFocused = false;
    m_nHotPart = kNone;
    update();
    SkinnedWindow::focusOutEvent(event);
}

void CSpinBtn::keyPressEvent(QKeyEvent* event)
{
    // Up and Right give the focus back to the owning edit; the key still goes on to the base
    // class.
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Right) && parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
    SkinnedWindow::keyPressEvent(event);
}

// The wheel steps nothing here: while focused it goes on to the edit beneath, otherwise it is swallowed.
void CSpinBtn::wheelEvent(QWheelEvent* event)
{
    // While the bar is focused, ignoring the event lets Qt pass the wheel on to the parent.
    if (m_bFocused)
        event->ignore();
    else
        event->accept();
}

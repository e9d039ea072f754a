/*
 * Picks one skin face for the button's flags and paints it at that face's size. Each state change
 * (check, disable, highlight, pointer entering or leaving, left button) goes through DrawButton.
 * DrawButton asks XPButtonFace for an id, keeps the last non-zero one in m_nShownFace and resizes
 * to it, and paintEvent draws only that id. Holding the left button with auto-repeat posts
 * numbered WM_SHOW_PAGE2 notices.
 */
#include "controls/buttons/XPButton.h"

#include "controls/common/ControlMessages.h"
#include "controls/statics/FontStatic.h"
#include "platform/ui/SkinService.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

UINT XPButtonFace(const XPButtonFaces& faces, const XPButtonFlags& f)
{
    if (f.disabled)
        return f.checked ? faces.disabledSet : faces.disabledClear;
    const std::array<UINT, 3>& look = f.checked ? faces.set : faces.clear;
    // Without hover the normal slot is picked even while the button is held; with hover, the hover
    // slot, or the down slot while pressed.
    const UINT id = look[f.hovering ? (f.pressed ? 2 : 1) : 0];
    if (id == 0)
        return 0;
    // A highlight replaces any enabled face, but only when that look has a face: checked, hovering
    // and highlighted gives highlightSet only if set[1] is non-zero.
    return f.highlight ? (f.checked ? faces.highlightSet : faces.highlightClear) : id;
}

CXPButton::CXPButton(QWidget* parent, UINT id) : CButtonWnd(parent, id)
{
    // Remembers whether the hand cursor could be set; EnableHandCursor can turn it on only when it
    // could.
    m_bHandLoaded = SetHandCursor(true);
}

void CXPButton::SetBitmaps(UINT setNormal, UINT setHover, UINT setDown, UINT clearNormal, UINT clearHover,
                           UINT clearDown)
{
    m_faces.set = {setNormal, setHover, setDown};
    m_faces.clear = {clearNormal, clearHover, clearDown};
    DrawButton();
}

void CXPButton::SetCheck(BOOL check)
{
    m_bCheck = check;
    DrawButton();
}

void CXPButton::SetDisabled(BOOL disabled)
{
    m_bDisabled = disabled;
    DrawButton();
    setEnabled(!disabled);
}

void CXPButton::SetDisabledBitmaps(UINT checked, UINT unchecked)
{
    m_faces.disabledSet = checked;
    // No redraw here: set these before SetDisabled, or they show only at the next draw.
    m_faces.disabledClear = unchecked;
}

void CXPButton::SetHighlight(BOOL highlight)
{
    if (m_bHighlight == highlight)
        return;
    m_bHighlight = highlight;
    DrawButton();
}

void CXPButton::SetHighlightBitmaps(UINT checked, UINT unchecked)
{
    m_faces.highlightSet = checked;
    m_faces.highlightClear = unchecked;
    DrawButton();
}

void CXPButton::SetHoverSound(BOOL enable, const QString& name)
{
    m_bSoundOn = enable;
    m_strSound = name;
}

void CXPButton::EnableHandCursor(BOOL enable)
{
    SetHandCursor(enable && m_bHandLoaded);
}

// Chooses the face and takes its size; the paint shows it. A look without a face keeps the face shown before.
void CXPButton::DrawButton()
{
    const UINT id = XPButtonFace(m_faces, {m_bDisabled != 0, m_bHovering != 0, m_bPressed != 0, m_bCheck != 0,
                                           m_bHighlight != 0});
    if (id != 0) {
        m_nShownFace = id;
        const QSize face = platform::ui::SkinSize(id);
        // An invalid size for the id leaves the button's size as it is.
        if (face.isValid() && face != size())
            resize(face);
    }
    update();
    if (m_pLinkedLabel)
        m_pLinkedLabel->RedrawParentArea();
}

void CXPButton::paintEvent(QPaintEvent*)
{
    if (m_nShownFace == 0)
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), platform::ui::LoadSkin(m_nShownFace, size()));
}

void CXPButton::OnPointerMove(QMouseEvent& event)
{
    const QPoint point = event.position().toPoint();
    // A move outside the rectangle ends the hover.
    if (!rect().contains(point)) {
        if (m_bHovering)
            OnPointerLeft();
        return;
    }
    // Only the entry goes on, so the sound and the notice to the parent come once per visit.
    if (m_bHovering)
        return;
    m_bHovering = TRUE;
    DrawButton();
    TrackMouseEvent(TME_LEAVE, 0);
    if (m_bHoverSound)
        PlayHoverSound();
    if (m_bHoverNotify && point != m_lastHoverPoint) {
        m_lastHoverPoint = point;
        SendToParent(WM_CTRL_HOVER, MouseKeyFlags(event.buttons(), event.modifiers()), LPARAM(GetDlgCtrlID()));
    }
}

void CXPButton::OnPointerLeft()
{
    m_bHovering = FALSE;
    DrawButton();
}

void CXPButton::PlayHoverSound()
{
    if (!m_bSoundOn)
        return;
    // Each play is counted, though only an empty name makes a sound.
    ++m_nSoundsPlayed;
    if (m_strSound.isEmpty())
        QApplication::beep();
}

void CXPButton::OnLButtonDown(QMouseEvent&)
{
    m_bPressed = TRUE;
    if (m_bAutoRepeat) {
        m_nRepeatCount = 0;
        SetTimer(kRepeatTimer, kRepeatMs);
    }
    DrawButton();
}

void CXPButton::OnLButtonUp(QMouseEvent&)
{
    m_bPressed = FALSE;
    if (m_bAutoRepeat) {
        KillTimer(kRepeatTimer);
        m_nRepeatCount = 0;
    }
    DrawButton();
}

LRESULT CXPButton::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSELEAVE: OnPointerLeft(); return 0;
    case WM_TIMER:
        // Ticks every 80 ms while the button is held: the first posts 1, the second 2, and so on.
        // Other timer ids are swallowed, not passed on.
        if (wParam == kRepeatTimer)
            PostToParent(WM_SHOW_PAGE2, WPARAM(GetDlgCtrlID()), LPARAM(++m_nRepeatCount));
        return 0;
    default: return CButtonWnd::OnMessage(message, wParam, lParam);
    }
}

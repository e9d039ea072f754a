/*
 * Turns Qt mouse and key events into the button's press-and-click cycle. A left press or double
 * click starts tracking and pushes the button, moves keep it pushed only while the pointer is
 * inside, and a left release inside while tracking is the click. A space press pushes it and the
 * space release clicks, wherever the pointer is. The virtual hooks run before this default
 * handling, and OnPushedChanged fires only on a real change of the pushed state.
 */
#include "controls/common/ButtonWnd.h"

#include <QKeyEvent>
#include <QMouseEvent>

CButtonWnd::CButtonWnd(QWidget* parent, UINT id) : CControlWnd(parent, id)
{
    setFocusPolicy(Qt::StrongFocus);
}

int CButtonWnd::ShowWindow(int nCmdShow)
{
    const bool wasVisible = isVisible();
    setVisible(nCmdShow != SW_HIDE);
    // Returns 1 when the button was visible before the call, else 0.
    return wasVisible ? 1 : 0;
}

void CButtonWnd::OnClicked()
{
    NotifyCommand(BN_CLICKED);
}

void CButtonWnd::BeginTracking()
{
    m_bTracking = true;
    // Focus is taken only if the policy allows click focus; StrongFocus, set in the constructor,
    // does.
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    SetPushed(true);
}

void CButtonWnd::EndTracking()
{
    m_bTracking = false;
    SetPushed(false);
}

void CButtonWnd::SetPushed(bool pushed)
{
    if (m_bPushed == pushed)
        return;
    m_bPushed = pushed;
    OnPushedChanged(pushed);
}

void CButtonWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        OnLButtonDown(*event);
        BeginTracking();
    } else if (event->button() == Qt::RightButton) {
        OnRButtonDown(*event);
    }
    // Accepted, so the press does not travel on to the parent widget.
    event->accept();
}

void CButtonWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        OnLButtonDblClk(*event);
        BeginTracking();
    } else if (event->button() == Qt::RightButton) {
        OnRButtonDown(*event);
    }
    event->accept();
}

void CButtonWnd::mouseMoveEvent(QMouseEvent* event)
{
    OnPointerMove(*event);
    // Tracking continues outside the button; only the pushed look follows the pointer.
    if (m_bTracking)
        SetPushed(rect().contains(event->position().toPoint()));
    CControlWnd::mouseMoveEvent(event);
}

void CButtonWnd::mouseReleaseEvent(QMouseEvent* event)
{
    // Releases of other buttons are dropped without reaching the base class.
    if (event->button() != Qt::LeftButton)
        return;
    OnLButtonUp(*event);
    // Worked out before EndTracking clears the tracking flag; OnClicked comes last because the
    // parent may delete the button.
    const bool click = m_bTracking && rect().contains(event->position().toPoint());
    EndTracking();
    if (click)
        OnClicked();
}

void CButtonWnd::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeat is ignored, so holding space gives one push and, on release, one click.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        m_bSpaceDown = true;
        SetPushed(true);
        return;
    }
    CControlWnd::keyPressEvent(event);
}

void CButtonWnd::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && m_bSpaceDown) {
        m_bSpaceDown = false;
        SetPushed(m_bTracking);
        OnClicked();
        return;
    }
    CControlWnd::keyReleaseEvent(event);
}

void CButtonWnd::focusOutEvent(QFocusEvent* event)
{
    // Losing focus with space held cancels it, so the later release does not click.
    m_bSpaceDown = false;
    SetPushed(m_bTracking);
    CControlWnd::focusOutEvent(event);
}

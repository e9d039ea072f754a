/*
 * Gives skinned controls their message plumbing and pointer tracking. Notifications go to the
 * nearest ancestor that is a message target, found again on each send. TrackMouseEvent arms flags
 * and a single-shot timer. Movement restarts the timer, and its timeout sends one WM_MOUSEHOVER.
 * Leaving sends WM_MOUSELEAVE when asked and clears all tracking, so callers must re-arm after
 * each event.
 */
#include "platform/ui/SkinnedWindow.h"

#include "platform/ui/ControlId.h"
#include "res/Cursors.h"

#include <QEnterEvent>
#include <QMouseEvent>

namespace platform::ui {

platform::Hwnd MessageParentOf(const QWidget* widget)
{
    // The search starts at the parent, so a widget never finds itself. A null widget, or one with
    // no such ancestor, gives 0.
    for (QWidget* p = widget ? widget->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* target = dynamic_cast<platform::MessageTarget*>(p))
            return target->GetSafeHwnd();
    return 0;
}

SkinnedWindow::SkinnedWindow(QWidget* parent, UINT id) : QWidget(parent)
{
    SetControlId(this, id);
    setMouseTracking(true);
    m_hoverTimer.setSingleShot(true);
    QObject::connect(&m_hoverTimer, &QTimer::timeout, this, [this] { DeliverHover(); });
}

UINT SkinnedWindow::GetDlgCtrlID() const
{
    return GetControlId(this);
}

void SkinnedWindow::SetDlgCtrlID(UINT id)
{
    SetControlId(this, id);
}

platform::Hwnd SkinnedWindow::GetParentHwnd() const
{
    return MessageParentOf(this);
}

LRESULT SkinnedWindow::SendToParent(UINT message, WPARAM wParam, LPARAM lParam) const
{
    const platform::Hwnd parent = GetParentHwnd();
    // With no message parent the message is dropped and the result is 0.
    return parent ? platform::SendMessage(parent, message, wParam, lParam) : 0;
}

bool SkinnedWindow::PostToParent(UINT message, WPARAM wParam, LPARAM lParam) const
{
    const platform::Hwnd parent = GetParentHwnd();
    return parent && platform::PostMessage(parent, message, wParam, lParam);
}

LRESULT SkinnedWindow::NotifyCommand(WORD code) const
{
    return SendToParent(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), code), LPARAM(GetSafeHwnd() & 0xFFFF));
}

void SkinnedWindow::TrackMouseEvent(UINT flags, unsigned hoverMs)
{
    // Flags accumulate, so hover and leave can be armed by separate calls. A delay of 0 ms is
    // raised to 1 ms.
    m_nTracking |= flags;
    if (flags & TME_HOVER)
        m_hoverTimer.start(int(std::max(1u, hoverMs)));
}

bool SkinnedWindow::SetHandCursor(bool on)
{
    if (!on) {
        unsetCursor();
        return true;
    }
    const auto cursor = res::LoadCursorResource(res::kCursorHand);
    if (!cursor)
        return false;
    setCursor(*cursor);
    return true;
}

LRESULT SkinnedWindow::OnMessage(UINT, WPARAM, LPARAM)
{
    return 0;
}

void SkinnedWindow::OnHoverChanged(bool)
{
    update();
}

void SkinnedWindow::enterEvent(QEnterEvent* event)
{
    m_lastPos = event->position().toPoint();
    if (!m_bHovered) {
        m_bHovered = true;
        OnHoverChanged(true);
    }
    QWidget::enterEvent(event);
}

void SkinnedWindow::leaveEvent(QEvent* event)
{
    m_hoverTimer.stop();
    // The leave flag is read before all tracking is cleared. WM_MOUSELEAVE goes to this window
    // itself, not to its parent.
    const bool wantLeave = m_nTracking & TME_LEAVE;
    m_nTracking = 0;
    if (m_bHovered) {
        m_bHovered = false;
        OnHoverChanged(false);
    }
    if (wantLeave)
        platform::SendMessage(GetSafeHwnd(), WM_MOUSELEAVE);
    QWidget::leaveEvent(event);
}

void SkinnedWindow::mouseMoveEvent(QMouseEvent* event)
{
    m_lastPos = event->position().toPoint();
    // The hover time counts from the last movement, as the pointer must rest.
    if ((m_nTracking & TME_HOVER) && m_hoverTimer.isActive())
        m_hoverTimer.start();
    QWidget::mouseMoveEvent(event);
}

void SkinnedWindow::DeliverHover()
{
    if (!(m_nTracking & TME_HOVER))
        return;
    // Clearing the flag first makes the hover one-shot. The position is the last one seen inside,
    // with x in the low word and y in the high word.
    m_nTracking &= ~TME_HOVER;
    platform::SendMessage(GetSafeHwnd(), WM_MOUSEHOVER, 0, MAKELPARAM(m_lastPos.x(), m_lastPos.y()));
}

} // namespace platform::ui

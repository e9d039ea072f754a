#pragma once
// Base of every skinned control: a widget that is also a message target, with a control id, notifications to
// its parent by message, per-id timers (from MessageTarget), hover and leave tracking with the platform's
// one-shot semantics, and the program's hand cursor.
#include "platform/Messages.h"
#include "platform/ui/WinUi.h"

#include <QTimer>
#include <QWidget>

namespace platform::ui {

class SkinnedWindow : public QWidget, public platform::MessageTarget {
public:
    explicit SkinnedWindow(QWidget* parent = nullptr, UINT id = 0);

    UINT GetDlgCtrlID() const;
    void SetDlgCtrlID(UINT id);

    // The nearest ancestor that receives messages; 0 when there is none.
    platform::Hwnd GetParentHwnd() const;
    LRESULT SendToParent(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    bool PostToParent(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // WM_COMMAND to the parent: wParam = id and code, lParam = the low 16 bits of our handle. Sent, not posted.
    LRESULT NotifyCommand(WORD code = BN_CLICKED) const;

    // Asks for one WM_MOUSEHOVER after the pointer rested hoverMs inside and/or one WM_MOUSELEAVE when it leaves.
    void TrackMouseEvent(UINT flags, unsigned hoverMs);
    bool IsHovered() const { return m_bHovered; }

    // The hand cursor (resource 213) over this window; false when the resource is missing (the arrow stays).
    bool SetHandCursor(bool on);

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Called when the pointer enters or leaves; the default repaints so the hover look follows.
    virtual void OnHoverChanged(bool hovered);

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void DeliverHover();

    bool m_bHovered = false;
    UINT m_nTracking = 0;
    QPoint m_lastPos;
    QTimer m_hoverTimer;
};

// The nearest ancestor of widget that receives messages, or 0.
platform::Hwnd MessageParentOf(const QWidget* widget);

} // namespace platform::ui

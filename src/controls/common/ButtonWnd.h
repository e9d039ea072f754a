#pragma once
// The push-button half of the skin buttons: a left press holds the button (pushed while the pointer stays over
// it), the release over it is the click, sent to the parent as WM_COMMAND with BN_CLICKED; a double click acts as
// a second press, and the space bar clicks a focused button. Derived buttons hook in before that default handling.
#include "controls/common/ControlWnd.h"

class CButtonWnd : public CControlWnd {
public:
    explicit CButtonWnd(QWidget* parent = nullptr, UINT id = 0);

    // Shows or hides (SW_HIDE); the result tells whether the button was visible before.
    virtual int ShowWindow(int nCmdShow);

    // The left button went down on the button and is still held.
    bool IsTracking() const { return m_bTracking; }
    // Tracking with the pointer over the button.
    bool IsPushed() const { return m_bPushed; }

protected:
    virtual void OnLButtonDown(QMouseEvent&) {}
    virtual void OnLButtonUp(QMouseEvent&) {}
    virtual void OnLButtonDblClk(QMouseEvent&) {}
    virtual void OnRButtonDown(QMouseEvent&) {}
    virtual void OnPointerMove(QMouseEvent&) {}
    virtual void OnPushedChanged(bool) { update(); }
    // The click; the default sends BN_CLICKED to the parent. The parent may delete the button meanwhile.
    virtual void OnClicked();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    void EndTracking();

private:
    void BeginTracking();
    void SetPushed(bool pushed);

    bool m_bTracking = false;
    bool m_bPushed = false;
    bool m_bSpaceDown = false;
};

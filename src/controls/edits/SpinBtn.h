#pragma once
// The arrow bar that lies over a read-only numeric edit: the edit's text between a left part (step down) and a
// right part (step up). A double click on a lit end steps once; holding the button down after the pointer has
// rested repeats the step every 100 ms through the spin the bar is bound to.
#include "platform/Rect.h"
#include "platform/ui/SkinnedWindow.h"
#include "res/SkinTable.h"

class CNumSpin;

class CSpinBtn : public platform::ui::SkinnedWindow {
public:
    enum Part { kNone = 0, kLeft = 1, kMiddle = 2, kRight = 3 };
    static constexpr std::uintptr_t kRepeatTimer = 2;
    static constexpr unsigned kRepeatMs = 100;

    CSpinBtn();

    // The faces with no part, the left, the middle and the right part lit; the bar takes the idle face's size.
    void SetBitmaps(UINT nIdle, UINT nLeftHot, UINT nMiddleHot, UINT nRightHot);
    void Bind(UINT nID, CNumSpin* spin);
    void SetActive(BOOL bActive);
    BOOL IsActive() const { return m_bActive; }
    void SetWindowText(const QString& text);
    QString GetWindowText() const { return m_strCaption; }

    int HotPart() const { return m_nHotPart; }
    CRect PartRect(Part part) const;
    // One step by the lit end: left down, right up, the middle nothing.
    void Step();

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int PartAt(const QPoint& point) const;
    void SplitParts();
    UINT FaceId() const;

    // Faces and text.
    UINT m_nBmpIdle = 0;
    UINT m_nBmpLeftHot = 0;
    UINT m_nBmpMiddleHot = 0;
    UINT m_nBmpRightHot = 0;
    QString m_strCaption;

    // Input state.
    bool m_bFocused = false;
    bool m_bActive = false;
    bool m_bMouseDown = false;
    int m_nHotPart = kNone;

    // Binding.
    UINT m_nBoundId = 0;
    CNumSpin* m_pSpin = nullptr;

    // Cached geometry.
    CRect m_rcLeft;
    CRect m_rcMiddle;
    CRect m_rcRight;
};

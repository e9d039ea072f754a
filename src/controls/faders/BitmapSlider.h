#pragma once
// The fader of the editor pages: a channel image with a thumb image that the mouse, the keys and the wheel move.
// It posts WM_SLIDER_MOVING while the thumb moves (every 50 ms of a drag that changed it, and on gaining the
// focus) and WM_SLIDER_MOVED when a move is complete; both carry the raw position. A buddy edit box lights up
// with the fader's focus, and a filter keeps the fader in step through the model's fader interface.
#include "controls/faders/FaderGeometry.h"
#include "model/filters/FilterSlider.h"
#include "platform/ui/SkinnedWindow.h"

#include <QImage>

class CNumEdit;

class CBitmapSlider : public platform::ui::SkinnedWindow, public FilterSlider {
public:
    static constexpr std::uintptr_t kMoveTimer = 5;
    static constexpr unsigned kMoveTimerMs = 50;

    // Without notify the fader takes no mouse input, like a static control without the notify style.
    explicit CBitmapSlider(QWidget* parent = nullptr, UINT id = 0, bool notify = true);

    // Value and range.
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE); // the minimum stays 0
    void SetRangeMin(int nMin, BOOL bRedraw = FALSE);
    void SetRangeMax(int nMax, BOOL bRedraw = FALSE);
    int GetRangeMax() const { return m_geometry.maximum; }
    void SetPos(int value) override; // through the value mode, not clamped
    int GetPos() const;
    void SetRawPos(int pos); // clamped to the range
    int GetRawPos() const { return m_nPos; }
    void SetValueMode(int mode) { m_nValueMode = mode; }
    int GetValueMode() const { return m_nValueMode; }
    void SetFrequency(int hz) override; // frequency modes 1 and 2
    int GetFrequency() const;
    int GetReversedPos() const { return m_geometry.maximum - m_nPos; }
    void SetReversedPos(int value);
    int SetPageSize(int size); // returns the previous one

    // Geometry and images.
    void SetMargin(int left, int top, int right, int bottom);
    void SetVertical(BOOL bVertical) { m_geometry.vertical = bVertical != 0; }
    BOOL SetBitmapChannel(UINT nChannelID, UINT nActiveID = 0, BOOL bTransparent = FALSE,
                          COLORREF clrTransColor = 0xFF000000, int iTransPixelX = 0, int iTransPixelY = 0);
    BOOL SetBitmapThumb(UINT nThumbID, UINT nActiveID = 0, BOOL bTransparent = FALSE,
                        COLORREF clrTransColor = 0xFF000000, int iTransPixelX = 0, int iTransPixelY = 0);
    void SetBitmapThumbDisabled(UINT nID);
    void SetDrawFocusRect(BOOL bDraw, BOOL bRedraw = FALSE);

    // Input and look.
    void Enable(BOOL bEnable);
    BOOL IsEnabled() const { return m_bEnable; }
    void EnableHoverNotify(BOOL bOn) { m_bHoverNotify = bOn != 0; }
    void SetBuddyEdit(CNumEdit* edit) { m_pBuddyEdit = edit; }
    void SetHighlight(BOOL bOn);
    bool IsFocusedLook() const { return m_bFocused; }
    bool IsDragging() const { return m_bDragging; }

    const FaderGeometry& Geometry() const { return m_geometry; }

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int PointerCoordinate(const QPoint& point) const;
    void StepTowardPointer(int coordinate);
    void PostPosition(UINT message);
    void Redraw();

    // Painting passes.
    void DrawChannel(QPainter& p) const;
    void DrawThumb(QPainter& p) const;
    void DrawFocusRing(QPainter& p) const;
    QImage ThumbFace() const;

    // Value.
    int m_nValueMode = 0;
    int m_nPos = 0;
    int m_nPage = 13;
    CNumEdit* m_pBuddyEdit = nullptr;

    // Input state.
    bool m_bEnable = true;
    bool m_bHoverNotify = false;
    QPoint m_ptLastHover{-1, -1};
    bool m_bDragging = false;
    int m_nDragOffset = 0;
    bool m_bMoved = false;
    bool m_bFocused = false;
    bool m_bDrawFocusRect = true;

    // Geometry and images.
    FaderGeometry m_geometry;
    bool m_bChannel = false;
    bool m_bChannelActive = false;
    bool m_bChannelTransparent = false;
    bool m_bThumb = false;
    bool m_bThumbActive = false;
    bool m_bThumbTransparent = false;
    int m_nThumbId = -1;
    QImage m_bmChannel;
    QImage m_bmChannelActive;
    QImage m_bmThumb;
    QImage m_bmThumbActive;
    QImage m_bmThumbHover;
    QImage m_bmThumbDisabled;      // as loaded
    QImage m_bmThumbDisabledKeyed; // keyed by its pixel 0,0, drawn so when the thumb is transparent
};

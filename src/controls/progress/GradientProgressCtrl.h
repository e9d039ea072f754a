#pragma once
// The progress bar of the transfer and update dialogs and of the main view: the filled part is a colour gradient
// over the whole control, the rest the background colour, optionally with the percentage over the middle.
//
// The device link's worker moves the bar: SetPos, GetPos, GetUpper and SetRange may be called from any thread.
// They only store the values and post a repaint request to the control's own window; the painting happens on the
// GUI thread with whatever is stored by then.
#include "controls/common/ControlWnd.h"

#include <atomic>

constexpr UINT PBM_SETRANGE = 0x401;
constexpr UINT PBM_SETPOS = 0x402;
constexpr DWORD PBS_VERTICAL = 0x4;

class CGradientProgressCtrl : public CControlWnd {
public:
    explicit CGradientProgressCtrl(QWidget* parent = nullptr, UINT id = 0);

    // Position := lower.
    void SetRange(int lower, int upper);
    int GetLower() const { return m_nLower.load(); }
    int GetUpper() const { return m_nUpper.load(); }
    // A position above the upper bound is stored as the upper bound; one below the lower bound as given.
    void SetPos(int pos);
    int GetPos() const { return m_nPos.load(); }
    void SetStep(int step) { m_nStep = step; }
    void StepIt();

    void SetBkColor(COLORREF color) { m_crBk = color; }
    COLORREF GetBkColor() const { return m_crBk; }
    void SetShowPercent(BOOL show) { m_bShowPercent = show; }
    COLORREF GetStartColor() const { return m_crStart; }
    COLORREF GetEndColor() const { return m_crEnd; }

    void PaintNow() { RedrawNow(); }

    // The percentage text for a position: whole percent at the upper bound, two decimals below it.
    static QString PercentText(int lower, int upper, int pos);

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawGradient(QPainter& painter, const QRect& client, int extent) const;
    void RequestRepaint(UINT message, WPARAM wParam);

    // value
    std::atomic<int> m_nLower{0};
    std::atomic<int> m_nUpper{100};
    std::atomic<int> m_nStep{10};
    std::atomic<int> m_nPos{0};
    std::atomic<bool> m_bRepaintPending{false};

    // look
    COLORREF m_crStart;
    COLORREF m_crEnd;
    COLORREF m_crBk;
    COLORREF m_crText;
    BOOL m_bShowPercent = FALSE;
};

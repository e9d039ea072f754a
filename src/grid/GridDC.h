#pragma once
// The grid's drawing context: a QPainter with the platform's drawing rules. A fill covers its rectangle less the
// right column and bottom row; a line covers its start point but not its end point; text goes through the
// platform's text-format flags. Screen and printer alike draw through it.
#include "grid/GridTypes.h"
#include "platform/Rect.h"
#include "platform/WinTypes.h"

#include <QFont>
#include <QString>

#include <vector>

class QPainter;

namespace grid {

class GridDC {
public:
    // clip: the area being drawn, in the painter's logical coordinates.
    GridDC(QPainter& painter, const CRect& clip, bool printing = false);

    QPainter& Painter() { return m_painter; }
    bool IsPrinting() const { return m_bPrinting; }
    // False when no area is being drawn.
    bool GetClipBox(CRect* box) const;

    void FillSolidRect(const CRect& rect, COLORREF colour);
    // A one-pixel solid pen; lines need one selected.
    void SelectPen(COLORREF colour);
    void SelectNullPen();
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // The outline of rect with the current pen and no fill: columns left and right - 1, rows top and bottom - 1.
    void Rectangle(const CRect& rect);
    // A sunken inner edge along rect: dark top and left, light bottom and right.
    void DrawSunkenInnerEdge(const CRect& rect);

    void SetTextColor(COLORREF colour) { m_state.textColour = colour; }
    void SelectFont(const QFont& font);
    const QFont& CurrentFont() const { return m_state.font; }
    CSize GetTextExtent(const QString& text) const;
    void DrawText(const QString& text, const CRect& rect, UINT format);

    void SaveDC();
    void RestoreDC();

private:
    struct State {
        bool hasPen = false;
        COLORREF pen = 0;
        COLORREF textColour = 0;
        QFont font;
    };
    void DrawRun(int x0, int y0, int x1, int y1);

    QPainter& m_painter;
    CRect m_clip;
    bool m_bPrinting;
    CPoint m_pos;
    State m_state;
    std::vector<State> m_saved;
};

} // namespace grid

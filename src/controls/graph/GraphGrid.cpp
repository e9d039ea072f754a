/*
 * Draws grid lines and plot frames as filled one-pixel rectangles, with right and bottom ends
 * excluded; DrawGridRows computes its rows through GridRowY and passes them to
 * DrawHorizontalGridLines.
 */
#include "controls/graph/GraphGrid.h"

#include <QPainter>

#include <vector>

int GridRowY(int top, int height, double divisions, int i)
{
    // The product is truncated: top 10, height 100, three divisions and i 2 give 10 + 66 = 76.
    return top + int(height / divisions * i);
}

void DrawVerticalGridLines(QPainter& painter, std::span<const int> xs, int top, int bottom, const QColor& color)
{
    if (bottom <= top)
        return;
    for (int x : xs)
        painter.fillRect(QRect(x, top, 1, bottom - top), color);
}

void DrawHorizontalGridLines(QPainter& painter, std::span<const int> ys, int left, int right, const QColor& color)
{
    if (right <= left)
        return;
    for (int y : ys)
        painter.fillRect(QRect(left, y, right - left, 1), color);
}

void DrawGridRows(QPainter& painter, const QRect& plot, double divisions, int first, int last, const QColor& color)
{
    std::vector<int> ys;
    for (int i = first; i <= last; ++i)
        ys.push_back(GridRowY(plot.top(), plot.height(), divisions, i));
    DrawHorizontalGridLines(painter, ys, plot.left(), plot.left() + plot.width(), color);
}

void DrawPlotFrame(QPainter& painter, const QRect& rect, const QColor& fill, const QColor& border)
{
    if (rect.isEmpty())
        return;
    painter.fillRect(rect, border);
    // The inner fill leaves the border colour only in the outer ring of pixels.
    painter.fillRect(rect.adjusted(1, 1, -1, -1), fill);
}

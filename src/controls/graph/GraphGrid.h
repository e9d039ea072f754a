#pragma once
// Grid lines and plot frames of the curve graphs, drawn as the platform's line and rectangle calls draw them:
// 1-pixel, not antialiased, a line's end point and a rectangle's right and bottom edges excluded.
#include <QColor>
#include <QRect>

#include <span>

class QPainter;

// The row of grid line i when height is cut into `divisions` equal parts: top + trunc(height / divisions * i).
int GridRowY(int top, int height, double divisions, int i);

// Vertical lines at each x, covering rows top to bottom - 1.
void DrawVerticalGridLines(QPainter& painter, std::span<const int> xs, int top, int bottom, const QColor& color);
// Horizontal lines at each y, covering columns left to right - 1.
void DrawHorizontalGridLines(QPainter& painter, std::span<const int> ys, int left, int right, const QColor& color);
// One horizontal line at y for each of rows first..last of `divisions` equal parts of the plot.
void DrawGridRows(QPainter& painter, const QRect& plot, double divisions, int first, int last, const QColor& color);

// A filled rectangle with a 1-pixel border just inside rect; rect's right and bottom are exclusive.
void DrawPlotFrame(QPainter& painter, const QRect& rect, const QColor& fill, const QColor& border);

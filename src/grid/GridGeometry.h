#pragma once
// Where the cells of a grid lie in its client area, as pure functions of the row heights, column widths, fixed
// counts, scroll positions and client size. Cell rectangles are inclusive: right = left + width - 1.
#include "grid/GridTypes.h"
#include "platform/Rect.h"

#include <span>

namespace grid {

struct GridLayout {
    std::span<const int> rowHeights;
    std::span<const int> colWidths;
    int fixedRows = 0;
    int fixedCols = 0;
    int vScrollPos = 0; // pixels of non-fixed content scrolled up
    int hScrollPos = 0; // pixels of non-fixed content scrolled left
    int clientWidth = 0;
    int clientHeight = 0;

    int RowCount() const { return int(rowHeights.size()); }
    int ColCount() const { return int(colWidths.size()); }
    int FixedRowsHeight() const;
    int FixedColsWidth() const;
    bool IsValid(int row, int col) const { return row >= 0 && row < RowCount() && col >= 0 && col < ColCount(); }
};

CCellPos ScrollOriginCell(const GridLayout& g);
CCellPos CellFromPoint(const GridLayout& g, CPoint pt, bool allowFixed);
// Non-fixed cells at least partly shown; extent gets (0, 0, right end, bottom end) limited to the client area.
CCellSpan VisibleScrollSpan(const GridLayout& g, CRect* extent = nullptr);
CCellSpan FullyVisibleScrollSpan(const GridLayout& g);
bool CellCorner(const GridLayout& g, int row, int col, CPoint* corner);
bool CellBounds(const GridLayout& g, int row, int col, CRect* bounds);
bool SpanBounds(const GridLayout& g, const CCellSpan& span, CRect* bounds);
// The cell's top-left corner lies inside the client area.
bool CellVisible(const GridLayout& g, int row, int col);
bool OverRowDivider(const GridLayout& g, CPoint pt, int grip);
bool OverColDivider(const GridLayout& g, CPoint pt, int grip);

} // namespace grid

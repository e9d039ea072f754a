/*
 * Computes where cells lie from a GridLayout by summing sizes along rows or columns. The fixed
 * rows and columns always sit at the top-left, and the rest start at the scroll origin.
 * OriginIndex turns the pixel scroll position into the first scrolled index. IndexAt, LastShown
 * and LeadingEdge then walk the sizes from that origin to map a point to a cell, find the last
 * shown cell, or place a cell's leading edge. Cells scrolled off before the origin have no
 * position, so the corner, bounds and visibility tests fail for them.
 */
#include "grid/GridGeometry.h"


namespace grid {

namespace {

// Half-open: from == to gives 0. Indexes are not checked, so callers keep to to <= size.
int Sum(std::span<const int> sizes, int from, int to) // [from, to)
{
    int sum = 0;
    for (int i = from; i < to; ++i)
        sum += sizes[i];
    return sum;
}

// The first index after the fixed ones that the scroll position reaches; the last index is as far as it goes.
int OriginIndex(std::span<const int> sizes, int fixed, int pos)
{
    // Example: fixed 1, heights {20,10,10,10}, pos 15. The loop adds 10 (index 2) and then 10 more
    // (index 3), and returns 3. A row only partly scrolled off is skipped, so it is never the
    // origin.
    int index = fixed;
    int run = 0;
    while (run < pos && index < int(sizes.size()) - 1)
        run += sizes[index++];
    return index;
}

// The index whose span holds v, with strict end tests; -1 when the sizes run out.
int IndexAt(std::span<const int> sizes, int fixed, int fixedExtent, int origin, int v, bool allowFixed)
{
    // Ends are exclusive: a v equal to a run's end belongs to the next index.
    if (v < 0)
        return -1;
    if (v < fixedExtent) {
        // Without allowFixed, a point in the fixed strip maps to no cell.
        if (!allowFixed)
            return -1;
        int run = 0;
        for (int i = 0; i < fixed; ++i) {
            run += sizes[i];
            if (v < run)
                return i;
        }
        return -1;
    }
    // Scrolled indexes continue right after the fixed strip from origin; indexes between the fixed
    // ones and origin are skipped.
    int run = fixedExtent;
    for (int i = origin; i < int(sizes.size()); ++i) {
        run += sizes[i];
        if (v < run)
            return i;
    }
    return -1;
}

// The last index shown from origin on, and where its run ends; cut: the end is limited to the client edge.
int LastShown(std::span<const int> sizes, int fixedExtent, int origin, int client, bool cut, int* end)
{
    int run = fixedExtent;
    int i = origin;
    for (; i < int(sizes.size()); ++i) {
        run += sizes[i];
        // Stops at the first index whose end reaches the client edge. Example: fixed extent 20,
        // origin 1, sizes {20,30,30,30}, client 70: the end goes 50, then 80 at index 2, which is
        // reported as 70 when cut.
        if (run >= client) {
            if (cut)
                run = client;
            break;
        }
    }
    *end = run;
    // If the sizes run out before the edge, i equals the size and is brought back to the last
    // index.
    return std::min(i, int(sizes.size()) - 1);
}

int LeadingEdge(std::span<const int> sizes, int fixed, int fixedExtent, int origin, int index)
{
    // Fixed indexes sum from 0; scrolled ones sum from origin, after the fixed extent.
    return index < fixed ? Sum(sizes, 0, index) : fixedExtent + Sum(sizes, origin, index);
}

} // namespace

int GridLayout::FixedRowsHeight() const
{
    return Sum(rowHeights, 0, std::min(fixedRows, RowCount()));
}

int GridLayout::FixedColsWidth() const
{
    return Sum(colWidths, 0, std::min(fixedCols, ColCount()));
}

CCellPos ScrollOriginCell(const GridLayout& g)
{
    return {OriginIndex(g.rowHeights, g.fixedRows, g.vScrollPos), OriginIndex(g.colWidths, g.fixedCols, g.hScrollPos)};
}

CCellPos CellFromPoint(const GridLayout& g, CPoint pt, bool allowFixed)
{
    const CCellPos origin = ScrollOriginCell(g);
    return {IndexAt(g.rowHeights, g.fixedRows, g.FixedRowsHeight(), origin.row, pt.y, allowFixed),
            IndexAt(g.colWidths, g.fixedCols, g.FixedColsWidth(), origin.col, pt.x, allowFixed)};
}

CCellSpan VisibleScrollSpan(const GridLayout& g, CRect* extent)
{
    const CCellPos origin = ScrollOriginCell(g);
    int bottom = 0;
    int right = 0;
    const int maxRow = LastShown(g.rowHeights, g.FixedRowsHeight(), origin.row, g.clientHeight, true, &bottom);
    const int maxCol = LastShown(g.colWidths, g.FixedColsWidth(), origin.col, g.clientWidth, true, &right);
    if (extent)
        *extent = CRect(0, 0, right, bottom);
    return {origin.row, origin.col, maxRow, maxCol};
}

CCellSpan FullyVisibleScrollSpan(const GridLayout& g)
{
    const CCellPos origin = ScrollOriginCell(g);
    int bottom = 0;
    int right = 0;
    int maxRow = LastShown(g.rowHeights, g.FixedRowsHeight(), origin.row, g.clientHeight, false, &bottom);
    int maxCol = LastShown(g.colWidths, g.FixedColsWidth(), origin.col, g.clientWidth, false, &right);
    // Without cut, the end is the true end of the last row. When it overhangs the client edge,
    // that row is only partly shown and is dropped; the > 0 test keeps the index from going below
    // 0.
    if (maxRow > 0 && bottom > g.clientHeight)
        --maxRow;
    if (maxCol > 0 && right > g.clientWidth)
        --maxCol;
    return {origin.row, origin.col, maxRow, maxCol};
}

bool CellCorner(const GridLayout& g, int row, int col, CPoint* corner)
{
    if (!g.IsValid(row, col))
        return false;
    const CCellPos origin = ScrollOriginCell(g);
    // Cells between the fixed ones and the origin are scrolled out of view and get no corner.
    if ((row >= g.fixedRows && row < origin.row) || (col >= g.fixedCols && col < origin.col))
        return false;
    corner->x = LeadingEdge(g.colWidths, g.fixedCols, g.FixedColsWidth(), origin.col, col);
    corner->y = LeadingEdge(g.rowHeights, g.fixedRows, g.FixedRowsHeight(), origin.row, row);
    return true;
}

bool CellBounds(const GridLayout& g, int row, int col, CRect* bounds)
{
    CPoint corner;
    if (!CellCorner(g, row, col, &corner))
        return false;
    *bounds = CRect(corner.x, corner.y, corner.x + g.colWidths[col] - 1, corner.y + g.rowHeights[row] - 1);
    return true;
}

bool SpanBounds(const GridLayout& g, const CCellSpan& span, CRect* bounds)
{
    CPoint first;
    CPoint last;
    if (!CellCorner(g, span.GetMinRow(), span.GetMinCol(), &first) ||
        !CellCorner(g, span.GetMaxRow(), span.GetMaxCol(), &last))
        return false;
    *bounds = CRect(first.x, first.y, last.x + g.colWidths[span.GetMaxCol()] - 1,
                    last.y + g.rowHeights[span.GetMaxRow()] - 1);
    return true;
}

bool CellVisible(const GridLayout& g, int row, int col)
{
    if (!g.IsValid(row, col))
        return false;
    const CCellPos origin = ScrollOriginCell(g);
    if ((row >= g.fixedRows && row < origin.row) || (col >= g.fixedCols && col < origin.col))
        return false;
    // Only the top-left corner is tested, so a cell partly past the right or bottom edge still
    // counts as visible.
    if (LeadingEdge(g.colWidths, g.fixedCols, g.FixedColsWidth(), origin.col, col) >= g.clientWidth)
        return false;
    return LeadingEdge(g.rowHeights, g.fixedRows, g.FixedRowsHeight(), origin.row, row) < g.clientHeight;
}

bool OverRowDivider(const GridLayout& g, CPoint pt, int grip)
{
    // Row dividers are found only within the fixed columns.
    if (pt.x >= g.FixedColsWidth())
        return false;
    const CCellPos cell = CellFromPoint(g, pt, true);
    CPoint corner;
    if (!CellCorner(g, cell.row, cell.col, &corner))
        return false;
    // Within grip of a row's top edge counts as the divider above it, except for row 0; within
    // grip of its bottom edge counts as its own lower divider. A point over no cell fails at
    // CellCorner.
    if (cell.row != 0 && pt.y < corner.y + grip)
        return true;
    return pt.y > corner.y + g.rowHeights[cell.row] - grip;
}

bool OverColDivider(const GridLayout& g, CPoint pt, int grip)
{
    // Column dividers are found only within the fixed rows.
    if (pt.y >= g.FixedRowsHeight())
        return false;
    const CCellPos cell = CellFromPoint(g, pt, true);
    CPoint corner;
    if (!CellCorner(g, cell.row, cell.col, &corner))
        return false;
    if (cell.col != 0 && pt.x < corner.x + grip)
        return true;
    return pt.x > corner.x + g.colWidths[cell.col] - grip;
}

} // namespace grid

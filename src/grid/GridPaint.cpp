// Painting: the draw order with its clip tests, the background, fixed and scrolled cells, the grid lines, and the
// immediate redraw and invalidation of single cells and spans.
#include "grid/GridCtrl.h"

#include "grid/GridDC.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SysColors.h"

#include <QPainter>

using grid::GridDC;
using namespace platform::ui;

namespace {

// The overlap of two rectangles; false when they do not meet.
bool Intersect(const CRect& a, const CRect& b, CRect* out)
{
    *out = CRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom));
    return !out->IsRectEmpty();
}

// Cell rectangles here have inclusive right and bottom edges; this grows them to the form the
// fills and widget updates take. (10,5,29,24) becomes (10,5,30,25), covering 20×20 pixels.
CRect Grown(const CRect& r)
{
    return CRect(r.left, r.top, r.right + 1, r.bottom + 1);
}

QRect ToWidgetRect(const CRect& inclusive)
{
    return ToQRect(Grown(inclusive));
}

} // namespace

void CGridCtrl::OnDraw(GridDC& dc)
{
    CRect clip;
    // Without a clip box nothing is painted, not even the background.
    if (!dc.GetClipBox(&clip))
        return;
    PaintBackground(dc);

    const int fixedHeight = GetFixedRowsHeight();
    const int fixedWidth = GetFixedColsWidth();
    const CCellPos origin = GetScrollOriginCell();
    CRect extent;
    const CCellSpan shown = GetVisibleScrollSpan(&extent);

    // Visits rows [firstRow, lastRow] from a running bottom and, inside, columns [firstCol, lastCol] from a
    // running right, skipping what lies outside the clip box and stopping past it.
    const auto visit = [&](int firstRow, int lastRow, int startBottom, int firstCol, int lastCol, int startRight,
                           bool clipTests, auto draw) {
        int bottom = startBottom;
        for (int row = firstRow; row <= lastRow; ++row) {
            // Edges are inclusive: starting from bottom -1, a 20-pixel row 0 spans 0..19 and the
            // next row starts at 20.
            const int top = bottom + 1;
            bottom = top + GetRowHeight(row) - 1;
            // The loop breaks on the first row below the clip, since the later rows lie lower
            // still. Rows above the clip are only skipped, because their heights still place the
            // rows that follow.
            if (clipTests && top > clip.bottom)
                break;
            if (clipTests && bottom < clip.top)
                continue;
            int right = startRight;
            for (int col = firstCol; col <= lastCol; ++col) {
                const int left = right + 1;
                right = left + GetColWidth(col) - 1;
                if (clipTests && left > clip.right)
                    break;
                if (clipTests && right < clip.left)
                    continue;
                draw(row, col, CRect(left, top, right, bottom));
            }
        }
    };
    const auto fixed = [&](int row, int col, const CRect& rect) { DrawFixedCell(dc, row, col, rect, FALSE); };
    const auto scrolled = [&](int row, int col, const CRect& rect) { DrawCell(dc, row, col, rect, FALSE); };

    // The fixed corner is drawn without clip tests. The next calls draw the fixed columns at
    // scrolled rows and the fixed rows at scrolled columns; the last draws the scrolled cells,
    // each starting just below or right of the fixed bands.
    visit(0, m_nFixedRowCount - 1, -1, 0, m_nFixedColCount - 1, -1, false, fixed);
    visit(origin.row, shown.GetMaxRow(), fixedHeight - 1, 0, m_nFixedColCount - 1, -1, true, fixed);
    visit(0, m_nFixedRowCount - 1, -1, origin.col, shown.GetMaxCol(), fixedWidth - 1, true, fixed);
    visit(origin.row, shown.GetMaxRow(), fixedHeight - 1, origin.col, shown.GetMaxCol(), fixedWidth - 1, true,
          scrolled);

    // Lines on each scrolled cell's last pixel column and row; the fixed cells draw their own edges.
    dc.SelectPen(m_clrLines);
    // Modes 2 and 3 draw vertical lines and modes 1 and 3 horizontal ones; any other value draws
    // no lines.
    if (m_nLineMode == 3 || m_nLineMode == 2) {
        int x = fixedWidth;
        for (int col = origin.col; col <= shown.GetMaxCol(); ++col) {
            x += GetColWidth(col);
            // With a fixed width of 30 and a 50-wide first column, x becomes 80 and the line falls
            // on 79, the cell's last pixel column.
            dc.MoveTo(x - 1, fixedHeight);
            dc.LineTo(x - 1, extent.bottom);
        }
    }
    if (m_nLineMode == 3 || m_nLineMode == 1) {
        int y = fixedHeight;
        for (int row = origin.row; row <= shown.GetMaxRow(); ++row) {
            y += GetRowHeight(row);
            dc.MoveTo(fixedWidth, y - 1);
            dc.LineTo(extent.right, y - 1);
        }
    }
    dc.SelectNullPen();
}

void CGridCtrl::PaintBackground(GridDC& dc)
{
    CRect clip;
    if (!dc.GetClipBox(&clip))
        return;
    CRect extent;
    GetVisibleScrollSpan(&extent);
    const int fixedWidth = GetFixedColsWidth();
    const int fixedHeight = GetFixedRowsHeight();

    // The fixed-column band runs from the clip's left edge to the fixed width, down to the bottom
    // of the shown cells.
    if (clip.left < fixedWidth && clip.top < extent.bottom)
        dc.FillSolidRect(CRect(clip.left, clip.top, fixedWidth, extent.bottom), m_clrFixedBack);
    if (clip.top < fixedHeight && clip.right > fixedWidth && clip.left < extent.right)
        dc.FillSolidRect(CRect(fixedWidth - 1, clip.top, extent.right, fixedHeight), m_clrFixedBack);
    CRect cells;
    // The part of the extent inside the clip is pushed right and down past the fixed bands, so
    // they are not painted over in the cell colour.
    if (Intersect(extent, clip, &cells))
        dc.FillSolidRect(CRect(std::max(fixedWidth, cells.left), std::max(fixedHeight, cells.top), cells.right,
                               cells.bottom),
                         m_clrCellBack);
    // The strip right of the extent spans the whole clip height. The strip below stops at
    // extent.right, so their corner is filled once.
    if (extent.right < clip.right)
        dc.FillSolidRect(CRect(extent.right, clip.top, clip.right, clip.bottom), m_clrOuterBack);
    if (extent.bottom < clip.bottom && clip.left < extent.right)
        dc.FillSolidRect(CRect(clip.left, extent.bottom, extent.right, clip.bottom), m_clrOuterBack);
}

BOOL CGridCtrl::DrawFixedCell(GridDC& dc, int row, int col, CRect rect, BOOL)
{
    // With redraw off nothing is drawn and FALSE is returned, which RedrawCell passes on.
    if (!m_bRedrawOn)
        return FALSE;
    GridItem item;
    item.row = row;
    item.col = col;
    item.mask = GIF_TEXT | GIF_IMAGE | GIF_BACKCOLOR | GIF_TEXTCOLOR | GIF_FORMAT;
    if (!GetItem(&item))
        return FALSE;
    // When printing, the paper is left unfilled behind fixed cells.
    if (!dc.IsPrinting())
        dc.FillSolidRect(rect, item.clrBack == CLR_GRID_DEFAULT ? m_clrFixedBack : item.clrBack);
    dc.SetTextColor(item.clrText == CLR_GRID_DEFAULT ? m_clrFixedText : item.clrText);
    // SaveDC pairs with the RestoreDC at the end, so the font and pens chosen for this cell do not
    // carry into the next.
    dc.SaveDC();
    dc.SelectFont(FontFromLogFont(GetItemFont(row, col)));

    // The headers of the current row and column look pressed, every other fixed cell raised.
    if (IsValid(m_cellCurrent) && (m_cellCurrent.row == row || m_cellCurrent.col == col)) {
        // The sunken edge is drawn on the grown rectangle, while the raised edges below are drawn
        // on the inclusive pixels.
        rect = Grown(rect);
        dc.DrawSunkenInnerEdge(rect);
    } else {
        // Highlight on the top and left, dark shadow on the right and bottom.
        dc.SelectPen(GetSysColor(COLOR_3DHILIGHT));
        dc.MoveTo(rect.right, rect.top);
        dc.LineTo(rect.left, rect.top);
        dc.LineTo(rect.left, rect.bottom);
        dc.SelectPen(GetSysColor(COLOR_3DDKSHADOW));
        dc.MoveTo(rect.right, rect.top);
        dc.LineTo(rect.right, rect.bottom);
        dc.LineTo(rect.left, rect.bottom);
        dc.SelectNullPen();
    }
    // The text stays one pixel inside the edges.
    rect.DeflateRect(1, 1);
    DrawCellText(dc, row, col, item, rect);
    dc.RestoreDC();
    return TRUE;
}

BOOL CGridCtrl::DrawCell(GridDC& dc, int row, int col, CRect rect, BOOL)
{
    if (!m_bRedrawOn)
        return FALSE;
    GridItem item;
    item.row = row;
    item.col = col;
    item.mask = GIF_TEXT | GIF_IMAGE | GIF_STATE | GIF_BACKCOLOR | GIF_TEXTCOLOR | GIF_FORMAT;
    if (!GetItem(&item))
        return FALSE;
    const COLORREF back = item.clrBack == CLR_GRID_DEFAULT ? m_clrCellBack : item.clrBack;
    const COLORREF fore = item.clrText == CLR_GRID_DEFAULT ? m_clrCellText : item.clrText;
    dc.SaveDC();

    // The current cell wins over the selection; printing shows neither.
    if ((item.state & GCS_FOCUSED) && !dc.IsPrinting()) {
        // The focused cell gets a black frame on its inclusive edges, and its text is inset one
        // pixel inside that frame.
        dc.FillSolidRect(Grown(rect), back);
        dc.SelectPen(kStockBlack);
        dc.Rectangle(rect);
        dc.SelectNullPen();
        dc.SetTextColor(fore);
        rect.DeflateRect(1, 1);
    } else if ((item.state & GCS_SELECTED) && !dc.IsPrinting()) {
        dc.FillSolidRect(Grown(rect), GetSysColor(COLOR_HIGHLIGHT));
        dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else {
        dc.FillSolidRect(Grown(rect), back);
        dc.SetTextColor(fore);
    }
    // The drop-target frame is drawn over whichever fill was chosen, the selection colour
    // included.
    if ((item.state & GCS_DROPTARGET) && !dc.IsPrinting()) {
        dc.SelectPen(kStockBlack);
        dc.Rectangle(rect);
        dc.SelectNullPen();
    }
    dc.SelectFont(FontFromLogFont(GetItemFont(row, col)));
    DrawCellText(dc, row, col, item, rect);
    dc.RestoreDC();
    return TRUE;
}

void CGridCtrl::DrawCellText(GridDC& dc, int, int, const GridItem& item, CRect rect)
{
    // The margin is taken on both sides. An image is drawn at the top-left, and the text then
    // starts after it plus another margin.
    rect.left += m_nCellMargin;
    rect.right -= m_nCellMargin;
    if (m_pImages && item.image >= 0 && item.image < int(m_pImages->size())) {
        const QPixmap& image = (*m_pImages)[item.image];
        dc.Painter().drawPixmap(rect.left, rect.top, image);
        rect.left += image.width() + m_nCellMargin;
    }
    dc.DrawText(item.text, rect, item.format);
}

BOOL CGridCtrl::RedrawCell(int row, int col, GridDC* pDC)
{
    // Only visible cells are redrawn; hidden ones return FALSE without queueing an update.
    if (!m_bRedrawOn || !IsCellVisible(row, col))
        return FALSE;
    CRect rect;
    if (!GetCellBounds(row, col, &rect))
        return FALSE;
    if (!pDC) {
        // The widget paints only inside its paint event: paint that area now, or later when it is not shown.
        if (viewport()->isVisible())
            viewport()->repaint(ToWidgetRect(rect));
        else
            viewport()->update(ToWidgetRect(rect));
        return TRUE;
    }
    // Fixed cells return here without grid lines, since they draw their own edges.
    if (IsFixedCell(row, col))
        return DrawFixedCell(*pDC, row, col, rect, TRUE);
    const BOOL drawn = DrawCell(*pDC, row, col, rect, TRUE);
    pDC->SaveDC();
    pDC->SelectPen(m_clrLines);
    // Each line runs one pixel past the cell's inclusive edge.
    if (m_nLineMode == 3 || m_nLineMode == 1) {
        pDC->MoveTo(rect.left, rect.bottom);
        pDC->LineTo(rect.right + 1, rect.bottom);
    }
    if (m_nLineMode == 3 || m_nLineMode == 2) {
        pDC->MoveTo(rect.right, rect.top);
        pDC->LineTo(rect.right, rect.bottom + 1);
    }
    pDC->RestoreDC();
    return drawn;
}

BOOL CGridCtrl::RedrawRow(int row)
{
    BOOL all = TRUE;
    for (int col = 0; col < m_nColCount; ++col)
        all = RedrawCell(row, col) && all;
    return all;
}

BOOL CGridCtrl::RedrawCol(int col)
{
    BOOL all = TRUE;
    for (int row = 0; row < m_nRowCount; ++row)
        all = RedrawCell(row, col) && all;
    return all;
}

BOOL CGridCtrl::InvalidateCell(const CCellPos& cell)
{
    if (!HasWindow() || !m_bRedrawOn)
        return FALSE;
    CRect rect;
    if (!IsCellVisible(cell) || !GetCellBounds(cell, &rect))
        return FALSE;
    // This only marks the area for the next paint event; RedrawCell may repaint at once.
    viewport()->update(ToWidgetRect(rect));
    return TRUE;
}

BOOL CGridCtrl::InvalidateSpan(const CCellSpan& span)
{
    if (!HasWindow() || !m_bRedrawOn)
        return FALSE;
    CRect rect;
    // Only the part of the span inside the visible scroll span is invalidated.
    if (!GetSpanBounds(span.Intersect(GetVisibleScrollSpan()), &rect))
        return FALSE;
    viewport()->update(ToWidgetRect(rect));
    return TRUE;
}

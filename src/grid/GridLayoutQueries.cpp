// The grid's geometry queries over its current sizes, scroll positions and client area.
#include "grid/GridCtrl.h"

CCellPos CGridCtrl::GetScrollOriginCell() const
{
    // Like most queries in this file, this forwards a fresh Layout() to a free function in grid,
    // so every answer reflects the current sizes, scroll positions and client area.
    return grid::ScrollOriginCell(Layout());
}

CCellPos CGridCtrl::CellFromPoint(CPoint pt, BOOL bAllowFixed) const
{
    return grid::CellFromPoint(Layout(), pt, bAllowFixed);
}

CCellSpan CGridCtrl::GetVisibleScrollSpan(CRect* pRect) const
{
    return grid::VisibleScrollSpan(Layout(), pRect);
}

CCellSpan CGridCtrl::GetFullyVisibleScrollSpan() const
{
    return grid::FullyVisibleScrollSpan(Layout());
}

BOOL CGridCtrl::GetCellCorner(int row, int col, CPoint* p) const
{
    return grid::CellCorner(Layout(), row, col, p);
}

BOOL CGridCtrl::GetCellBounds(int row, int col, CRect* p) const
{
    return grid::CellBounds(Layout(), row, col, p);
}

BOOL CGridCtrl::GetCellTextBounds(int row, int col, CRect* p) const
{
    GridItem item;
    item.row = row;
    item.col = col;
    // Only the image index is asked for; the rectangle itself comes from GetCellBounds, and either
    // call failing returns FALSE.
    item.mask = GIF_IMAGE;
    if (!GetItem(&item) || !GetCellBounds(row, col, p))
        return FALSE;
    // An index outside the image list leaves the whole cell bounds. A valid one moves the left
    // edge past the image plus one pixel and the margin: a 16-wide image with margin 2 moves it 19
    // pixels.
    if (m_pImages && item.image >= 0 && item.image < int(m_pImages->size()))
        p->left += (*m_pImages)[item.image].width() + 1 + m_nCellMargin;
    return TRUE;
}

BOOL CGridCtrl::GetSpanBounds(const CCellSpan& span, CRect* p) const
{
    return grid::SpanBounds(Layout(), span, p);
}

BOOL CGridCtrl::IsCellVisible(int row, int col) const
{
    // Without a window no cell counts as visible, whatever the layout says.
    return HasWindow() && grid::CellVisible(Layout(), row, col);
}

BOOL CGridCtrl::IsOverRowDivider(CPoint pt) const
{
    return grid::OverRowDivider(Layout(), pt, m_nSizeGrip);
}

BOOL CGridCtrl::IsOverColDivider(CPoint pt) const
{
    return grid::OverColDivider(Layout(), pt, m_nSizeGrip);
}

// The current cell with its notifications, the selection of cell blocks, and editability.
#include "grid/GridCtrl.h"

namespace {

// All four bounds are inclusive, so a block from (2,3) to (2,3) holds one cell.
bool InBlock(const CCellPos& cell, int minRow, int minCol, int maxRow, int maxCol)
{
    return cell.row >= minRow && cell.row <= maxRow && cell.col >= minCol && cell.col <= maxCol;
}

} // namespace

// Moves the current cell and returns the one it replaces. The new position is stored before the
// leave notification goes out, so the owner already sees the new current cell while handling it.
CCellPos CGridCtrl::SetCurrentCell(int row, int col)
{
    const CCellPos cell(row, col);
    // With editing on the current cell shows the focus frame; with it off it is selected instead, keeping its
    // other state bits (read-only, modified).
    const auto markCurrent = [this](const CCellPos& c) {
        const UINT state = GetItemState(c.row, c.col);
        SetItemState(c.row, c.col, m_bEditEnabled ? state | GCS_FOCUSED : (state | GCS_SELECTED) & ~GCS_FOCUSED);
    };
    // Setting the same cell again only renews its mark and redraws it, sends no notifications, and
    // returns that same cell.
    if (cell == m_cellCurrent) {
        if (IsValid(cell)) {
            markCurrent(cell);
            RedrawCell(cell);
            RedrawFixedHeaders(cell, true, true);
        }
        return m_cellCurrent;
    }
    const CCellPos old = m_cellCurrent;
    m_cellCurrent = cell;
    if (IsValid(old)) {
        NotifyOwner(old.row, old.col, GCN_LEAVECELL);
        SetItemState(old.row, old.col, GetItemState(old.row, old.col) & ~GCS_FOCUSED);
        RedrawCell(old);
        // Headers are redrawn only on an axis that changed: moving from (5,3) to (5,4) redraws the
        // fixed rows of columns 3 and 4 but no row headers.
        RedrawFixedHeaders(old, old.col != cell.col, old.row != cell.row);
    }
    if (IsValid(cell)) {
        markCurrent(cell);
        RedrawCell(cell);
        RedrawFixedHeaders(cell, old.col != cell.col, old.row != cell.row);
        NotifyOwner(cell.row, cell.col, GCN_ENTERCELL);
    }
    return old;
}

void CGridCtrl::RedrawFixedHeaders(const CCellPos& cell, bool column, bool row)
{
    // Redraws the fixed rows in the cell's column and the fixed columns in its row.
    if (column)
        for (int r = 0; r < m_nFixedRowCount; ++r)
            RedrawCell(r, cell.col);
    if (row)
        for (int c = 0; c < m_nFixedColCount; ++c)
            RedrawCell(cell.row, c);
}

// Replaces the selection with the inclusive block from min to max. Negative or out-of-range bounds
// leave only the clearing done, which is how ClearSelection empties it with -1s. bForceRedraw
// redraws each changed cell at once instead of invalidating it.
void CGridCtrl::SelectCellRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRedraw)
{
    if (!m_bSelectionEnabled)
        return;
    const auto refresh = [this, bForceRedraw](const CCellPos& cell) {
        if (bForceRedraw)
            RedrawCell(cell);
        else
            InvalidateCell(cell);
    };
    // The loop walks a copy of the map while it clears the selected flag from each of its cells.
    const std::map<DWORD, CCellPos> previous = m_mapSelected;
    for (const auto& [key, cell] : previous) {
        if (!IsValid(cell))
            continue;
        SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) & ~GCS_SELECTED);
        // Cells inside the new block are not refreshed here, because the block loop below sets
        // their flag again and refreshes them once.
        if (!InBlock(cell, nMinRow, nMinCol, nMaxRow, nMaxCol))
            refresh(cell);
    }
    // In single-row mode the earlier selection is not restored.
    if (!m_bSingleRowMode) {
        // A gesture begun with Ctrl keeps the earlier selection beside the new block.
        for (const auto& [key, cell] : m_mapPrevSelected) {
            if (!IsValid(cell))
                continue;
            SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GCS_SELECTED);
            refresh(cell);
        }
    }
    if (nMinRow < 0 || nMinCol < 0 || nMaxRow < 0 || nMaxCol < 0)
        return;
    if (nMaxRow >= m_nRowCount || nMaxCol >= m_nColCount || nMinRow > nMaxRow || nMinCol > nMaxCol)
        return;
    for (int row = nMinRow; row <= nMaxRow; ++row) {
        for (int col = nMinCol; col <= nMaxCol; ++col) {
            const UINT state = GetItemState(row, col);
            // Cells already selected, such as those restored from the earlier selection, are
            // skipped so that each cell is refreshed once.
            if (state & GCS_SELECTED)
                continue;
            SetItemState(row, col, state | GCS_SELECTED);
            refresh({row, col});
        }
    }
}

void CGridCtrl::SelectCellRange(const CCellSpan& span, BOOL bForceRedraw)
{
    SelectCellRange(span.GetMinRow(), span.GetMinCol(), span.GetMaxRow(), span.GetMaxCol(), bForceRedraw);
}

void CGridCtrl::ClearSelection()
{
    SelectCellRange(-1, -1, -1, -1, FALSE);
    SetCurrentCell(-1, -1);
}

CCellSpan CGridCtrl::GetSelectedSpan() const
{
    // The span starts inverted, with min at the counts and max at -1, so an empty selection
    // returns that inverted span. Cells (2,3) and (4,1) give rows 2 to 4 and columns 1 to 3.
    CCellSpan span(m_nRowCount, m_nColCount, -1, -1);
    for (const auto& [key, cell] : m_mapSelected) {
        span.SetMinRow(std::min(span.GetMinRow(), cell.row));
        span.SetMinCol(std::min(span.GetMinCol(), cell.col));
        span.SetMaxRow(std::max(span.GetMaxRow(), cell.row));
        span.SetMaxCol(std::max(span.GetMaxCol(), cell.col));
    }
    return span;
}

BOOL CGridCtrl::IsCellEditable(int row, int col) const
{
    // A cell is editable only while editing is on for the grid and the cell's own read-only flag
    // is clear.
    return m_bEditEnabled && !(GetItemState(row, col) & GCS_READONLY);
}

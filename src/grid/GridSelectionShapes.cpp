// The selection shapes a gesture or a key extends to: the whole grid, whole columns, whole rows, a block.
#include "grid/GridCtrl.h"

// Grows the selection from the anchor to the given cell in the shape of the current mouse mode.
// Any other mode, or a grid with selection off, does nothing.
void CGridCtrl::ExtendSelection(CCellPos cell)
{
    if (!m_bSelectionEnabled)
        return;
    switch (m_nMouseMode) {
    case GMM_SELECTALL: SelectAll(); break;
    case GMM_SELECTCOLS: SelectColumnsTo(cell); break;
    case GMM_SELECTROWS: SelectRowsTo(cell); break;
    case GMM_SELECTCELLS: SelectCellsTo(cell); break;
    default: break;
    }
}

void CGridCtrl::SelectAll()
{
    // Covers every non-fixed cell, so fixed rows and columns are never selected.
    SelectCellRange(m_nFixedRowCount, m_nFixedColCount, m_nRowCount - 1, m_nColCount - 1, FALSE);
}

void CGridCtrl::SelectColumnsTo(CCellPos cell)
{
    if (!IsValid(cell) || cell.col < m_nFixedColCount)
        return;
    // Selects whole columns between anchor and cell, inclusive and in either order: anchor column
    // 5 and cell column 2 select columns 2 to 5 over all non-fixed rows.
    SelectCellRange(m_nFixedRowCount, std::min(m_cellSelAnchor.col, cell.col), m_nRowCount - 1,
                    std::max(m_cellSelAnchor.col, cell.col), FALSE);
}

void CGridCtrl::SelectRowsTo(CCellPos cell)
{
    if (!IsValid(cell) || cell.row < m_nFixedRowCount)
        return;
    // Single-row mode within row mode selects only the cell's row and ignores the anchor.
    if (m_bRowMode && m_bSingleRowMode)
        SelectCellRange(cell.row, m_nFixedColCount, cell.row, m_nColCount - 1, FALSE);
    else
        SelectCellRange(std::min(m_cellSelAnchor.row, cell.row), m_nFixedColCount,
                        std::max(m_cellSelAnchor.row, cell.row), m_nColCount - 1, FALSE);
}

void CGridCtrl::SelectCellsTo(CCellPos cell)
{
    // A fixed or invalid target leaves the selection unchanged.
    if (!IsValid(cell) || IsFixedCell(cell.row, cell.col))
        return;
    SelectCellRange(std::min(m_cellSelAnchor.row, cell.row), std::min(m_cellSelAnchor.col, cell.col),
                    std::max(m_cellSelAnchor.row, cell.row), std::max(m_cellSelAnchor.col, cell.col), FALSE);
}

// The grid's structure: row and column counts, fixed counts, inserting and deleting, cells and sizes.
#include "grid/GridCtrl.h"

#include <QScrollBar>

#include <numeric>

namespace {

// Sums the first count sizes, capped at the vector's length: heights 20, 25, 30 give 45 for count
// 2 and 75 for count 5.
int SumOf(const std::vector<int>& sizes, int count)
{
    return std::accumulate(sizes.begin(), sizes.begin() + std::min<int>(count, int(sizes.size())), 0);
}

} // namespace

// Resizes the row count; a negative count fails and the same count changes nothing. Rows that are
// cut have each cell record emptied and deleted before their row containers go, and new rows get
// the default height and fresh cells.
BOOL CGridCtrl::SetNumRows(int n)
{
    if (n < 0)
        return FALSE;
    if (n == m_nRowCount)
        return TRUE;
    // Shrinking below the fixed rows lowers the fixed count with it, and a current cell in a cut
    // row is dropped.
    if (n < m_nFixedRowCount)
        m_nFixedRowCount = n;
    if (m_cellCurrent.row >= n)
        SetCurrentCell(-1, -1);
    for (int row = n; row < m_nRowCount; ++row) {
        if (CCellRow* cells = m_aRows[row].get()) {
            for (int col = 0; col < int(cells->size()); ++col) {
                EmptyCell((*cells)[col], row, col);
                delete (*cells)[col];
            }
        }
    }
    const int old = m_nRowCount;
    m_nRowCount = n;
    m_aRows.resize(n);
    m_aRowHeights.resize(n);
    for (int row = old; row < n; ++row) {
        m_aRowHeights[row] = m_nDefRowHeight;
        // CreateCell copies the format of the cell above, which already exists because rows are
        // filled top down.
        m_aRows[row] = std::make_unique<CCellRow>(m_nColCount);
        for (int col = 0; col < m_nColCount; ++col)
            (*m_aRows[row])[col] = CreateCell(row, col);
    }
    // Scroll bars are updated and the view repainted only when there is a window and redraw is on.
    if (HasWindow() && m_bRedrawOn) {
        UpdateScrollBars();
        viewport()->update();
    }
    return TRUE;
}

BOOL CGridCtrl::SetNumCols(int n)
{
    if (n < 0)
        return FALSE;
    if (n == m_nColCount)
        return TRUE;
    if (n < m_nFixedColCount)
        m_nFixedColCount = n;
    if (m_cellCurrent.col >= n)
        SetCurrentCell(-1, -1);
    for (int row = 0; row < m_nRowCount; ++row) {
        CCellRow* cells = m_aRows[row].get();
        if (!cells)
            continue;
        // Cells past the new width are emptied and deleted. The resize below then trims their
        // pointers, or pads with nulls that the loop after it fills.
        for (int col = n; col < int(cells->size()); ++col) {
            EmptyCell((*cells)[col], row, col);
            delete (*cells)[col];
        }
    }
    const int old = m_nColCount;
    // The count is set before cells are created, so CreateCell's column check accepts the new
    // columns.
    m_nColCount = n;
    m_aColWidths.resize(n);
    for (auto& cells : m_aRows)
        if (cells)
            cells->resize(n, nullptr);
    for (int col = old; col < n; ++col) {
        m_aColWidths[col] = m_nDefColWidth;
        for (int row = 0; row < m_nRowCount; ++row)
            if (m_aRows[row])
                (*m_aRows[row])[col] = CreateCell(row, col);
    }
    if (HasWindow() && m_bRedrawOn) {
        UpdateScrollBars();
        viewport()->update();
    }
    return TRUE;
}

BOOL CGridCtrl::SetNumFixedRows(int n)
{
    // Fixed rows beyond the row count first grow the grid, and FALSE is returned if that fails. A
    // current cell that would sit in the fixed band is dropped.
    if (n < 0 || (n > m_nRowCount && !SetNumRows(n)))
        return FALSE;
    if (m_cellCurrent.row < n)
        SetCurrentCell(-1, -1);
    m_nFixedRowCount = n;
    if (HasWindow() && m_bRedrawOn)
        viewport()->update();
    return TRUE;
}

BOOL CGridCtrl::SetNumFixedCols(int n)
{
    if (n < 0 || (n > m_nColCount && !SetNumCols(n)))
        return FALSE;
    if (m_cellCurrent.col < n)
        SetCurrentCell(-1, -1);
    m_nFixedColCount = n;
    if (HasWindow() && m_bRedrawOn)
        viewport()->update();
    return TRUE;
}

int CGridCtrl::InsertRow(const QString& heading, int nRow)
{
    // A negative nRow appends, and an index at or past the end is refused with -1. The selection
    // is cleared, and a grid with no columns gets one so the heading has a cell.
    if (nRow >= 0 && nRow >= m_nRowCount)
        return -1;
    ClearSelection();
    if (m_nColCount == 0)
        SetNumCols(1);
    if (nRow < 0) {
        nRow = m_nRowCount;
        m_aRowHeights.push_back(0);
        m_aRows.push_back(std::make_unique<CCellRow>());
    } else {
        m_aRowHeights.insert(m_aRowHeights.begin() + nRow, 0);
        m_aRows.insert(m_aRows.begin() + nRow, std::make_unique<CCellRow>());
    }
    ++m_nRowCount;
    m_aRows[nRow]->resize(m_nColCount);
    for (int col = 0; col < m_nColCount; ++col)
        (*m_aRows[nRow])[col] = CreateCell(nRow, col);
    // The heading goes in column 0, and its text height becomes the row's height.
    SetItemText(nRow, 0, heading);
    m_aRowHeights[nRow] = GetTextExtent(heading, TRUE).cy;
    // A current row below the insertion point moves down one so it stays on the same cell.
    if (m_cellCurrent.row != -1 && nRow < m_cellCurrent.row)
        ++m_cellCurrent.row;
    UpdateScrollBars();
    return nRow;
}

int CGridCtrl::InsertColumn(const QString& heading, UINT nFormat, int nCol)
{
    // Follows the same rules as InsertRow. The heading goes in row 0 and sizes the column, and
    // nFormat is given to every cell of the new column.
    if (nCol >= 0 && nCol >= m_nColCount)
        return -1;
    ClearSelection();
    if (m_nRowCount == 0)
        SetNumRows(1);
    if (nCol < 0) {
        nCol = m_nColCount;
        m_aColWidths.push_back(0);
    } else {
        m_aColWidths.insert(m_aColWidths.begin() + nCol, 0);
    }
    for (int row = 0; row < m_nRowCount; ++row) {
        CCellRow* cells = m_aRows[row].get();
        if (!cells)
            return -1;
        // Each row first gets a null slot, which is filled with a created cell once the count
        // includes the new column.
        cells->insert(cells->begin() + nCol, nullptr);
    }
    ++m_nColCount;
    for (int row = 0; row < m_nRowCount; ++row)
        (*m_aRows[row])[nCol] = CreateCell(row, nCol);
    SetItemText(0, nCol, heading);
    for (int row = 0; row < m_nRowCount; ++row)
        SetItemFormat(row, nCol, nFormat);
    m_aColWidths[nCol] = GetTextExtent(heading, TRUE).cx;
    if (m_cellCurrent.col != -1 && nCol < m_cellCurrent.col)
        ++m_cellCurrent.col;
    UpdateScrollBars();
    return nCol;
}

BOOL CGridCtrl::DeleteRow(int nRow)
{
    // A missing row container also makes the delete fail.
    if (nRow < 0 || nRow >= m_nRowCount || !m_aRows[nRow])
        return FALSE;
    ClearSelection();
    CCellRow& cells = *m_aRows[nRow];
    for (int col = 0; col < int(cells.size()); ++col) {
        EmptyCell(cells[col], nRow, col);
        delete cells[col];
    }
    m_aRows.erase(m_aRows.begin() + nRow);
    m_aRowHeights.erase(m_aRowHeights.begin() + nRow);
    --m_nRowCount;
    // Deleting a fixed row shrinks the fixed band. The current row is dropped if it was deleted,
    // or moves up one if it lay below, so row 7 becomes 6 after row 3 goes.
    if (nRow < m_nFixedRowCount)
        --m_nFixedRowCount;
    if (m_cellCurrent.row == nRow)
        m_cellCurrent = CCellPos();
    else if (m_cellCurrent.row > nRow)
        --m_cellCurrent.row;
    UpdateScrollBars();
    return TRUE;
}

BOOL CGridCtrl::DeleteColumn(int nCol)
{
    if (nCol < 0 || nCol >= m_nColCount)
        return FALSE;
    ClearSelection();
    for (int row = 0; row < m_nRowCount; ++row) {
        CCellRow* cells = m_aRows[row].get();
        if (!cells)
            return FALSE;
        // Each row loses its cell at nCol; the fixed count and current column are then adjusted as
        // in DeleteRow.
        EmptyCell((*cells)[nCol], row, nCol);
        delete (*cells)[nCol];
        cells->erase(cells->begin() + nCol);
    }
    m_aColWidths.erase(m_aColWidths.begin() + nCol);
    --m_nColCount;
    if (nCol < m_nFixedColCount)
        --m_nFixedColCount;
    if (m_cellCurrent.col == nCol)
        m_cellCurrent = CCellPos();
    else if (m_cellCurrent.col > nCol)
        --m_cellCurrent.col;
    UpdateScrollBars();
    return TRUE;
}

BOOL CGridCtrl::DeleteScrollRows()
{
    // Deletes from the bottom up, so the rows still to delete keep their indices; rows under the
    // fixed count are kept.
    for (int row = m_nRowCount; row >= m_nFixedRowCount; --row)
        DeleteRow(row);
    return TRUE;
}

BOOL CGridCtrl::RemoveAllCells()
{
    // Every cell record is emptied and deleted, and all counts, the fixed ones included, go to
    // zero.
    ClearSelection();
    m_aRowHeights.clear();
    m_aColWidths.clear();
    for (int row = 0; row < int(m_aRows.size()); ++row) {
        if (!m_aRows[row])
            continue;
        CCellRow& cells = *m_aRows[row];
        for (int col = 0; col < int(cells.size()); ++col) {
            EmptyCell(cells[col], row, col);
            delete cells[col];
            cells[col] = nullptr;
        }
    }
    m_aRows.clear();
    m_cellCurrent = CCellPos();
    m_nRowCount = m_nColCount = m_nFixedRowCount = m_nFixedColCount = 0;
    UpdateScrollBars();
    return TRUE;
}

CCellRecord* CGridCtrl::GetCell(int row, int col) const
{
    // Returns null for an invalid position, a missing row or a column past that row's length.
    if (!IsValid(row, col) || !m_aRows[row] || col >= int(m_aRows[row]->size()))
        return nullptr;
    return (*m_aRows[row])[col];
}

BOOL CGridCtrl::SetCell(int row, int col, CCellRecord* p)
{
    // The given pointer replaces the slot as it is; this method neither empties nor deletes the
    // record it displaces.
    if (!IsValid(row, col) || !m_aRows[row])
        return FALSE;
    (*m_aRows[row])[col] = p;
    return TRUE;
}

CCellRecord* CGridCtrl::CreateCell(int row, int col)
{
    // Returns a new record for the caller to store. It takes the format of the existing cell
    // directly above, if any, and the grid's cell font.
    auto* cell = new CCellRecord;
    if (row > 0 && col >= 0 && col < m_nColCount)
        if (const CCellRecord* above = GetCell(row - 1, col))
            cell->m_nFormat = above->m_nFormat;
    cell->m_lfFont = m_lfCells;
    return cell;
}

void CGridCtrl::EmptyCell(CCellRecord* p, int row, int col)
{
    // A null record is ignored. The record itself is not freed; only its state and text are
    // cleared.
    if (!p)
        return;
    SetItemState(row, col, 0);
    p->m_strText.clear();
}

int CGridCtrl::GetRowHeight(int row) const
{
    // Returns -1 for an index outside the grid.
    return row >= 0 && row < m_nRowCount ? m_aRowHeights[row] : -1;
}

int CGridCtrl::GetColWidth(int col) const
{
    return col >= 0 && col < m_nColCount ? m_aColWidths[col] : -1;
}

BOOL CGridCtrl::SetRowHeight(int row, int height)
{
    // Negative sizes and bad indexes fail; no scroll bars or repaint are updated here.
    if (row < 0 || row >= m_nRowCount || height < 0)
        return FALSE;
    m_aRowHeights[row] = height;
    return TRUE;
}

BOOL CGridCtrl::SetColWidth(int col, int width)
{
    if (col < 0 || col >= m_nColCount || width < 0)
        return FALSE;
    m_aColWidths[col] = width;
    return TRUE;
}

int CGridCtrl::GetFixedRowsHeight() const
{
    // Only the first m_nFixedRowCount heights are summed, so the result is the height of the fixed
    // band.
    return SumOf(m_aRowHeights, m_nFixedRowCount);
}

int CGridCtrl::GetFixedColsWidth() const
{
    return SumOf(m_aColWidths, m_nFixedColCount);
}

int CGridCtrl::GetTotalHeight() const
{
    return SumOf(m_aRowHeights, m_nRowCount);
}

int CGridCtrl::GetTotalWidth() const
{
    return SumOf(m_aColWidths, m_nColCount);
}

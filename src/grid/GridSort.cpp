// The two row sorts and the search for cells by state.
#include "grid/GridCtrl.h"

#include <utility>

// Sorts rows nLow to nHigh in place by the key that keyOf gives for each row. An nHigh of -1 means
// the last row, and a range of fewer than two rows returns FALSE. compare returns a negative, zero
// or positive value, and sign reverses it for descending order.
template <typename KeyOf, typename Compare>
BOOL CGridCtrl::SortRows(int nLow, int nHigh, bool ascending, const KeyOf& keyOf, const Compare& compare)
{
    if (nHigh == -1)
        nHigh = m_nRowCount - 1;
    if (nLow >= nHigh)
        return FALSE;
    // The partition of the classic quicksort: rows whose keys are equal are never swapped.
    const auto pivot = keyOf((nLow + nHigh) / 2);
    const int sign = ascending ? 1 : -1;
    int lo = nLow;
    int hi = nHigh;
    while (lo <= hi) {
        // These bounds keep each scan inside the range when every key lies on one side of the
        // pivot.
        while (lo < nHigh && sign * compare(keyOf(lo), pivot) < 0)
            ++lo;
        while (hi > nLow && sign * compare(keyOf(hi), pivot) > 0)
            --hi;
        if (lo <= hi) {
            // When lo meets hi, the row is compared with itself and stays where it is.
            if (compare(keyOf(lo), keyOf(hi)) != 0)
                SwapRows(lo, hi);
            ++lo;
            --hi;
        }
    }
    if (nLow < hi)
        SortRows(nLow, hi, ascending, keyOf, compare);
    if (lo < nHigh)
        SortRows(lo, nHigh, ascending, keyOf, compare);
    return TRUE;
}

void CGridCtrl::SwapRows(int a, int b)
{
    // Heights travel with their rows, while column widths are untouched.
    std::swap(m_aRows[a], m_aRows[b]);
    std::swap(m_aRowHeights[a], m_aRowHeights[b]);
}

BOOL CGridCtrl::SortByText(int nCol, BOOL bAscending)
{
    // Selection and current cell are cleared first, so no stored position points at a row about to
    // move. The fixed rows at the top are left out of the sort.
    ClearSelection();
    SetCurrentCell(-1, -1);
    return SortByText(nCol, bAscending, m_nFixedRowCount, -1);
}

BOOL CGridCtrl::SortByText(int nCol, BOOL bAscending, int nLow, int nHigh)
{
    // A column past the last one returns FALSE before any row moves.
    if (nCol >= m_nColCount)
        return FALSE;
    const auto text = [this, nCol](int row) { return GetItemText(row, nCol); };
    // Code unit by code unit, case-sensitive.
    const auto compare = [](const QString& a, const QString& b) { return a.compare(b); };
    return SortRows(nLow, nHigh, bAscending, text, compare);
}

BOOL CGridCtrl::SortByData(PFNCOMPARE pfnCompare, int nCol, BOOL bAscending, LPARAM lParamSort)
{
    ClearSelection();
    SetCurrentCell(-1, -1);
    return SortByData(pfnCompare, nCol, bAscending, lParamSort, m_nFixedRowCount, -1);
}

BOOL CGridCtrl::SortByData(PFNCOMPARE pfnCompare, int nCol, BOOL bAscending, LPARAM lParamSort, int nLow, int nHigh)
{
    // A null comparator is refused. The caller's lParamSort is passed as the third argument to
    // every comparison of two item-data values from column nCol.
    if (nCol >= m_nColCount || !pfnCompare)
        return FALSE;
    const auto data = [this, nCol](int row) { return GetItemData(row, nCol); };
    const auto compare = [pfnCompare, lParamSort](LPARAM a, LPARAM b) { return pfnCompare(a, b, lParamSort); };
    return SortRows(nLow, nHigh, bAscending, data, compare);
}

CCellPos CGridCtrl::FindNextCell(const CCellPos& start, int nFlags) const
{
    // A cell matches when any state bit asked for in nFlags is set on it, not all of them:
    // SELECTED|MODIFIED finds a cell that is either.
    const auto matches = [this, nFlags](int row, int col) {
        const UINT state = GetItemState(row, col);
        for (UINT bit : {GCS_DROPTARGET, GCS_FOCUSED, GCS_SELECTED, GCS_READONLY, GCS_MODIFIED})
            if ((nFlags & bit) && (state & bit))
                return true;
        return false;
    };
    // A start row of 0 or less begins at the first non-fixed row, and a start column of -1 or less
    // begins at the first non-fixed column. Otherwise the search begins on the start row, just
    // right of the start column.
    const int firstRow = start.row <= 0 ? m_nFixedRowCount : start.row;
    const int firstCol = start.col + 1 <= 0 ? m_nFixedColCount : start.col + 1;

    // Below, left and right together scan row by row, with later rows starting from the first
    // non-fixed column. Below and right alone scan each row only from firstCol rightward.
    if ((nFlags & GNI_BELOW) && (nFlags & GNI_TOLEFT) && (nFlags & GNI_TORIGHT)) {
        for (int row = firstRow; row < m_nRowCount; ++row)
            for (int col = row == firstRow ? firstCol : m_nFixedColCount; col < m_nColCount; ++col)
                if (matches(row, col))
                    return {row, col};
    } else if ((nFlags & GNI_BELOW) && (nFlags & GNI_TORIGHT)) {
        for (int row = firstRow; row < m_nRowCount; ++row)
            for (int col = firstCol; col < m_nColCount; ++col)
                if (matches(row, col))
                    return {row, col};
    } else if (nFlags & GNI_ABOVE) {
        // Each single-direction search moves along the start column or row and stops at the fixed
        // band or the last index. The first flag that matches in this order wins, so BELOW|TOLEFT
        // searches straight down.
        for (int row = start.row - 1; row >= m_nFixedRowCount; --row)
            if (matches(row, start.col))
                return {row, start.col};
    } else if (nFlags & GNI_BELOW) {
        for (int row = start.row + 1; row < m_nRowCount; ++row)
            if (matches(row, start.col))
                return {row, start.col};
    } else if (nFlags & GNI_TOLEFT) {
        for (int col = start.col - 1; col >= m_nFixedColCount; --col)
            if (matches(start.row, col))
                return {start.row, col};
    } else if (nFlags & GNI_TORIGHT) {
        for (int col = start.col + 1; col < m_nColCount; ++col)
            if (matches(start.row, col))
                return {start.row, col};
    }
    // When nothing matches, the result is a default-constructed position.
    return {};
}

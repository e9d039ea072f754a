// Item access: the cell description, texts, state with its selection map, formats, colours, fonts and the
// modified marks.
#include "grid/GridCtrl.h"

namespace {

// One field of a cell: stored when the cell exists, read back or the fallback when it does not.
template <typename T, typename V>
BOOL SetField(CCellRecord* cell, T CCellRecord::*field, const V& value)
{
    // With no cell, nothing is stored and FALSE tells the caller.
    if (!cell)
        return FALSE;
    cell->*field = value;
    return TRUE;
}

template <typename T>
T GetField(const CCellRecord* cell, T CCellRecord::*field, T fallback)
{
    return cell ? cell->*field : fallback;
}

} // namespace

BOOL CGridCtrl::SetItem(const GridItem* pItem)
{
    // A null item, or a position with no cell, fails before any field is touched. After that, only
    // the fields whose GIF_ flag is in mask are copied, and the rest of the cell is kept.
    CCellRecord* cell = pItem ? GetCell(pItem->row, pItem->col) : nullptr;
    if (!cell)
        return FALSE;
    if (pItem->mask & GIF_TEXT)
        cell->m_strText = pItem->text;
    if (pItem->mask & GIF_PARAM)
        cell->m_lParam = pItem->lParam;
    if (pItem->mask & GIF_IMAGE)
        cell->m_nImage = pItem->image;
    // The state goes straight into the cell; SetItemState is what keeps m_mapSelected in step with
    // the GCS_SELECTED bit.
    if (pItem->mask & GIF_STATE)
        cell->m_nState = pItem->state;
    if (pItem->mask & GIF_FORMAT)
        cell->m_nFormat = pItem->format;
    if (pItem->mask & GIF_BACKCOLOR)
        cell->m_clrBack = pItem->clrBack;
    if (pItem->mask & GIF_TEXTCOLOR)
        cell->m_clrText = pItem->clrText;
    if (pItem->mask & GIF_FONT)
        cell->m_lfFont = pItem->font;
    return TRUE;
}

BOOL CGridCtrl::GetItem(GridItem* pItem) const
{
    const CCellRecord* cell = pItem ? GetCell(pItem->row, pItem->col) : nullptr;
    if (!cell)
        return FALSE;
    // The text is read through GetItemText, so it matches what that method returns.
    if (pItem->mask & GIF_TEXT)
        pItem->text = GetItemText(pItem->row, pItem->col);
    if (pItem->mask & GIF_PARAM)
        pItem->lParam = cell->m_lParam;
    if (pItem->mask & GIF_IMAGE)
        pItem->image = cell->m_nImage;
    if (pItem->mask & GIF_STATE)
        pItem->state = cell->m_nState;
    if (pItem->mask & GIF_FORMAT)
        pItem->format = cell->m_nFormat;
    if (pItem->mask & GIF_BACKCOLOR)
        pItem->clrBack = cell->m_clrBack;
    if (pItem->mask & GIF_TEXTCOLOR)
        pItem->clrText = cell->m_clrText;
    if (pItem->mask & GIF_FONT)
        pItem->font = cell->m_lfFont;
    return TRUE;
}

BOOL CGridCtrl::SetItemText(int row, int col, const QString& text)
{
    CCellRecord* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    // The text and its copy are set together; SetItemTextCopy alone changes only the copy.
    cell->m_strText = text;
    cell->m_strTextCopy = text;
    // A repaint is asked for only once the grid has a window.
    if (HasWindow())
        viewport()->update();
    return TRUE;
}

QString CGridCtrl::GetItemText(int row, int col) const
{
    const CCellRecord* cell = GetCell(row, col);
    // A position with no cell reads as an empty QString.
    return cell ? cell->m_strText : QString();
}


BOOL CGridCtrl::SetItemTextCopy(int row, int col, const QString& text)
{
    return SetField(GetCell(row, col), &CCellRecord::m_strTextCopy, text);
}

QString CGridCtrl::GetItemTextCopy(int row, int col) const
{
    return GetField(GetCell(row, col), &CCellRecord::m_strTextCopy, QString());
}

BOOL CGridCtrl::SetItemData(int row, int col, LPARAM lParam)
{
    return SetField(GetCell(row, col), &CCellRecord::m_lParam, lParam);
}

LPARAM CGridCtrl::GetItemData(int row, int col) const
{
    return GetField(GetCell(row, col), &CCellRecord::m_lParam, LPARAM(0));
}

BOOL CGridCtrl::SetItemImage(int row, int col, int image)
{
    return SetField(GetCell(row, col), &CCellRecord::m_nImage, image);
}

int CGridCtrl::GetItemImage(int row, int col) const
{
    // A missing cell reports -1 as its image.
    return GetField(GetCell(row, col), &CCellRecord::m_nImage, -1);
}

BOOL CGridCtrl::SetItemState(int row, int col, UINT state)
{
    CCellRecord* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    // The selection map is keyed by the packed row and column, and changes only when the
    // GCS_SELECTED bit flips. Selecting an already selected cell leaves the map as it is.
    const DWORD key = PackCellKey(row, col);
    if ((cell->m_nState & GCS_SELECTED) && !(state & GCS_SELECTED))
        m_mapSelected.erase(key);
    else if (!(cell->m_nState & GCS_SELECTED) && (state & GCS_SELECTED))
        m_mapSelected[key] = CCellPos(row, col);
    // The whole state is replaced, so callers that change one bit must OR or mask it into
    // GetItemState first, as SetModified does.
    cell->m_nState = state;
    return TRUE;
}

UINT CGridCtrl::GetItemState(int row, int col) const
{
    return GetField(GetCell(row, col), &CCellRecord::m_nState, 0u);
}

BOOL CGridCtrl::SetItemFormat(int row, int col, UINT format)
{
    return SetField(GetCell(row, col), &CCellRecord::m_nFormat, format);
}

UINT CGridCtrl::GetItemFormat(int row, int col) const
{
    return GetField(GetCell(row, col), &CCellRecord::m_nFormat, 0u);
}

BOOL CGridCtrl::SetItemBackColor(int row, int col, COLORREF c)
{
    return SetField(GetCell(row, col), &CCellRecord::m_clrBack, c);
}

COLORREF CGridCtrl::GetItemBackColor(int row, int col) const
{
    return GetField(GetCell(row, col), &CCellRecord::m_clrBack, COLORREF(0));
}

BOOL CGridCtrl::SetItemTextColor(int row, int col, COLORREF c)
{
    return SetField(GetCell(row, col), &CCellRecord::m_clrText, c);
}

COLORREF CGridCtrl::GetItemTextColor(int row, int col) const
{
    return GetField(GetCell(row, col), &CCellRecord::m_clrText, COLORREF(0));
}

BOOL CGridCtrl::SetItemFont(int row, int col, const LOGFONT* lf)
{
    // A null font fails before the cell is looked up.
    return lf && SetField(GetCell(row, col), &CCellRecord::m_lfFont, *lf);
}

LOGFONT CGridCtrl::GetItemFont(int row, int col) const
{
    // A missing cell reports the grid-wide m_lfCells.
    return GetField(GetCell(row, col), &CCellRecord::m_lfFont, m_lfCells);
}

void CGridCtrl::SetModified(BOOL bModified, int row, int col)
{
    // A row or column of 0 or less addresses the grid as a whole, so only the overall flag is set.
    // Cells in row 0 or column 0 cannot be marked one by one.
    if (row <= 0 || col <= 0) {
        m_bAnyModified = bModified;
    } else if (bModified) {
        // Marking a cell also raises the overall flag; clearing one cell leaves the overall flag
        // as it was.
        SetItemState(row, col, GetItemState(row, col) | GCS_MODIFIED);
        m_bAnyModified = TRUE;
    } else {
        SetItemState(row, col, GetItemState(row, col) & ~GCS_MODIFIED);
    }
    // Whenever the overall flag ends up false, every cell's GCS_MODIFIED bit is cleared as well.
    // So SetModified(FALSE, 0, 0) resets the whole grid.
    if (!m_bAnyModified)
        for (int r = 0; r < m_nRowCount; ++r)
            for (int c = 0; c < m_nColCount; ++c)
                SetItemState(r, c, GetItemState(r, c) & ~GCS_MODIFIED);
}

BOOL CGridCtrl::IsModified(int row, int col) const
{
    // Mirrors SetModified: a row or column of 0 or less asks about the grid as a whole.
    if (row <= 0 || col <= 0)
        return m_bAnyModified;
    return (GetItemState(row, col) & GCS_MODIFIED) != 0;
}

BOOL CGridCtrl::IsValidSpan(const CCellSpan& span) const
{
    // Every corner must be non-negative and inside the counts, and min must not exceed max, so an
    // inverted span is rejected.
    return span.GetMinRow() >= 0 && span.GetMinCol() >= 0 && span.GetMaxRow() >= 0 && span.GetMaxCol() >= 0 &&
           span.GetMaxRow() < m_nRowCount && span.GetMaxCol() < m_nColCount &&
           span.GetMinRow() <= span.GetMaxRow() && span.GetMinCol() <= span.GetMaxCol();
}

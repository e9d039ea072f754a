/*
 * Keeps, for some non-fixed columns, a list of allowed texts and routes every text write through
 * it. SetColumnChoices adds or replaces a column's list, and FindChoiceColumn finds that entry by
 * a linear search. Accepts guards both SetItemText and the text part of SetItem, while
 * SetItemChoice writes a listed text by its index. When editing starts, CreateInPlaceEditor gives
 * a listed column a CInPlaceList drop list in place of the base editor.
 */
#include "grid/ComboGridCtrl.h"

#include "grid/InPlaceList.h"

CComboGridCtrl::CComboGridCtrl() : CGridCtrl(0, 0, 0, 0)
{
}

BOOL CComboGridCtrl::SetColumnChoices(int nCol, const QStringList& choices)
{
    if (nCol < m_nFixedColCount)
        return FALSE;
    const int index = FindChoiceColumn(nCol);
    // The list's contents are replaced in place, so the entry keeps both its position and its list
    // object.
    if (index >= 0) {
        *m_aChoiceColumns[index].pChoices = choices;
        return TRUE;
    }
    m_aChoiceColumns.push_back({nCol, std::make_unique<QStringList>(choices)});
    return TRUE;
}

int CComboGridCtrl::FindChoiceColumn(int nCol) const
{
    for (int i = 0; i < int(m_aChoiceColumns.size()); ++i)
        if (m_aChoiceColumns[i].nCol == nCol)
            return i;
    return -1;
}

bool CComboGridCtrl::Accepts(int row, int col, const QString& text) const
{
    const int index = FindChoiceColumn(col);
    if (index < 0 || row < m_nFixedRowCount)
        return true;
    // The match is exact and case-sensitive: with choices {"On", "Off"}, "off" is refused.
    return m_aChoiceColumns[index].pChoices->contains(text, Qt::CaseSensitive);
}

BOOL CComboGridCtrl::SetItemText(int row, int col, const QString& text)
{
    if (!Accepts(row, col, text))
        return FALSE;
    return CGridCtrl::SetItemText(row, col, text);
}

BOOL CComboGridCtrl::SetItem(const GridItem* pItem)
{
    // A missing cell is refused before any text check, and the text is checked only when the mask
    // carries GIF_TEXT.
    if (!pItem || !GetCell(pItem->row, pItem->col))
        return FALSE;
    if ((pItem->mask & GIF_TEXT) && !Accepts(pItem->row, pItem->col, pItem->text))
        return FALSE;
    return CGridCtrl::SetItem(pItem);
}

BOOL CComboGridCtrl::SetItemChoice(int row, int col, int nIndex)
{
    const int index = FindChoiceColumn(col);
    // An unlisted column or an index outside the list returns FALSE. Because the text comes from
    // the list itself, the base write is called directly.
    if (index < 0 || nIndex < 0 || nIndex >= m_aChoiceColumns[index].pChoices->size())
        return FALSE;
    return CGridCtrl::SetItemText(row, col, m_aChoiceColumns[index].pChoices->at(nIndex));
}

QWidget* CComboGridCtrl::CreateInPlaceEditor(const CRect& rect, DWORD dwStyle, UINT nID, int row, int col,
                                             const QString& text, UINT nChar, BOOL bTypedChar)
{
    const int index = FindChoiceColumn(col);
    if (index < 0)
        return CGridCtrl::CreateInPlaceEditor(rect, dwStyle, nID, row, col, text, nChar, bTypedChar);
    // The drop list is built with m_dwListStyle in place of dwStyle and is filled with the
    // column's texts.
    return new CInPlaceList(this, rect, m_dwListStyle, nID, row, col, *m_aChoiceColumns[index].pChoices, text, nChar,
                            bTypedChar);
}

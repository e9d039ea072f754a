// In-place editing: starting an edit over a cell, the editor the grid makes, and storing the edited text.
#include "grid/GridCtrl.h"

#include "grid/InPlaceEdit.h"

void CGridCtrl::OnEditCell(int row, int col, UINT nChar, BOOL bTypedChar)
{
    ScrollToCell(row, col);
    CRect rect;
    if (!IsValid(row, col) || !IsCellEditable(row, col) || !IsCellVisible(row, col) || !GetCellBounds(row, col, &rect))
        return;
    NotifyOwner(row, col, GCN_BEGINEDIT);
    GridItem item;
    item.row = row;
    item.col = col;
    item.mask = GIF_TEXT | GIF_FORMAT;
    if (!GetItem(&item))
        return;
    const DWORD style = (item.format & DT_RIGHT) ? ES_RIGHT : (item.format & DT_CENTER) ? ES_CENTER : 0;
    CreateInPlaceEditor(rect, style, IDC_GRID_EDITOR, row, col, item.text, nChar, bTypedChar);
}

QWidget* CGridCtrl::CreateInPlaceEditor(const CRect& rect, DWORD dwStyle, UINT nID, int row, int col,
                                        const QString& text, UINT nChar, BOOL bTypedChar)
{
    return new CInPlaceEdit(this, rect, dwStyle, nID, row, col, text, nChar, bTypedChar);
}

void CGridCtrl::OnEndEditCell(int row, int col, const QString& text)
{
    if (text == GetItemText(row, col))
        return;
    // Only a text that was stored marks the cell: a choice list may refuse it.
    if (SetItemText(row, col, text))
        SetModified(TRUE, row, col);
}

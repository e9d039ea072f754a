// Cut, copy and paste as plain text (tab between cells, line feed between rows), the edit commands with their
// enable rules, and the grid's side of drag and drop.
#include "grid/GridCtrl.h"

#include "grid/GridTextExchange.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/VirtualKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QMimeData>

// Builds the selected span as text, rows joined by line feeds and cells by tabs. An unselected
// cell inside the span gives an empty field, while a selected empty cell gives one space. Example:
// a 2x2 span with only (0,0)="a" and (1,1)="" selected gives "a\t\n\t ". Returns null when there
// is no valid span; otherwise the caller passes the result to the clipboard or to a drag.
QMimeData* CGridCtrl::BuildSelectionSource()
{
    const CCellSpan span = GetSelectedSpan();
    if (!IsValidSpan(span))
        return nullptr;
    QStringList rows;
    for (int row = span.GetMinRow(); row <= span.GetMaxRow(); ++row) {
        QStringList fields;
        for (int col = span.GetMinCol(); col <= span.GetMaxCol(); ++col) {
            if (!(GetItemState(row, col) & GCS_SELECTED)) {
                fields << QString();
                continue;
            }
            const QString text = GetItemText(row, col);
            fields << (text.isEmpty() ? QStringLiteral(" ") : text);
        }
        rows << fields.join(QLatin1Char('\t'));
    }
    auto* source = new QMimeData;
    source->setText(rows.join(QLatin1Char('\n')));
    return source;
}

void CGridCtrl::CutSelection()
{
    if (!m_bEditEnabled)
        return;
    // The loop runs over a copy, so it does not depend on m_mapSelected staying unchanged while
    // cells are emptied and the owner is notified.
    const std::map<DWORD, CCellPos> selected = m_mapSelected;
    for (const auto& [key, cell] : selected) {
        // Cells that cannot be edited are left as they are, without a notice.
        if (!IsCellEditable(cell))
            continue;
        NotifyOwner(cell.row, cell.col, GCN_BEGINEDIT);
        EmptyCell(GetCell(cell.row, cell.col), cell.row, cell.col);
        SetModified(TRUE, cell.row, cell.col);
        NotifyOwner(cell.row, cell.col, GCN_ENDEDIT);
    }
    viewport()->update();
}

// Pastes the text as a block whose top-left corner is cell: field k of line n goes to (cell.row +
// n, cell.col + k). Returns FALSE only when the start cell is invalid or not editable, or when
// there is no text; otherwise it returns TRUE even if no field lands.
BOOL CGridCtrl::PasteFromDataObject(CCellPos cell, const QMimeData* pData)
{
    if (!IsValid(cell) || !IsCellEditable(cell) || !pData || !pData->hasText())
        return FALSE;
    const std::vector<QStringList> lines = grid::ParseExchangeText(pData->text());
    for (int n = 0; n < int(lines.size()); ++n) {
        for (int k = 0; k < int(lines[n].size()); ++k) {
            const int row = cell.row + n;
            const int col = cell.col + k;
            // Fields outside the grid are dropped; so are cells that cannot be edited.
            if (!IsValid(row, col) || !IsCellEditable(row, col))
                continue;
            NotifyOwner(row, col, GCN_BEGINEDIT);
            SetItemText(row, col, lines[n][k]);
            SetModified(TRUE, row, col);
            NotifyOwner(row, col, GCN_ENDEDIT);
            // Each pasted cell is deselected once it is written.
            SetItemState(row, col, GetItemState(row, col) & ~GCS_SELECTED);
        }
    }
    viewport()->update();
    return TRUE;
}

void CGridCtrl::OnEditCut()
{
    if (!m_bEditEnabled)
        return;
    // The clipboard is filled before the cells are emptied, and nothing is cut when there is no
    // valid selection.
    if (QMimeData* source = BuildSelectionSource()) {
        QApplication::clipboard()->setMimeData(source);
        CutSelection();
    }
}

void CGridCtrl::OnEditCopy()
{
    if (QMimeData* source = BuildSelectionSource())
        QApplication::clipboard()->setMimeData(source);
}

void CGridCtrl::OnEditPaste()
{
    if (!m_bEditEnabled)
        return;
    // The paste goes to the current cell, or to the scroll origin cell when there is no current
    // cell.
    const CCellPos target = IsValid(m_cellCurrent) ? m_cellCurrent : GetScrollOriginCell();
    if (!IsValid(target))
        return;
    if (const QMimeData* data = QApplication::clipboard()->mimeData())
        PasteFromDataObject(target, data);
}

void CGridCtrl::OnEditSelectAll()
{
    SelectAll();
}

void CGridCtrl::OnUpdateEditCopy(CCmdUI* pCmdUI) const
{
    const CCellSpan span = GetSelectedSpan();
    pCmdUI->Enable(span.Count() != 0 && IsValidSpan(span));
}

void CGridCtrl::OnUpdateEditCut(CCmdUI* pCmdUI) const
{
    const CCellSpan span = GetSelectedSpan();
    pCmdUI->Enable(m_bEditEnabled && span.Count() != 0 && IsValidSpan(span));
}

void CGridCtrl::OnUpdateEditPaste(CCmdUI* pCmdUI) const
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    pCmdUI->Enable(IsValid(m_cellCurrent) && IsCellEditable(m_cellCurrent) && data && data->hasText());
}

void CGridCtrl::OnUpdateEditSelectAll(CCmdUI* pCmdUI) const
{
    pCmdUI->Enable(m_bSelectionEnabled);
}

DROPEFFECT CGridCtrl::OnDragEnter(const QMimeData* pData, DWORD dwKeyState, CPoint point)
{
    if (!m_bDragDropEnabled || !pData || !pData->hasText())
        return DROPEFFECT_NONE;
    // m_cellDragOver holds the highlighted drop cell across enter, over, leave and drop.
    m_cellDragOver = CellFromPoint(point, FALSE);
    if (!IsValid(m_cellDragOver) || !IsCellEditable(m_cellDragOver))
        return DROPEFFECT_NONE;
    SetItemState(m_cellDragOver.row, m_cellDragOver.col,
                 GetItemState(m_cellDragOver.row, m_cellDragOver.col) | GCS_DROPTARGET);
    RedrawCell(m_cellDragOver);
    // Holding Ctrl makes the drop a copy; otherwise it is a move.
    return (dwKeyState & grid::MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

DROPEFFECT CGridCtrl::OnDragOver(const QMimeData* pData, DWORD dwKeyState, CPoint point)
{
    if (!m_bDragDropEnabled || !m_bEditEnabled || !pData || !pData->hasText())
        return DROPEFFECT_NONE;
    const CCellPos cell = CellFromPoint(point, FALSE);
    // Leaving the cells clears the highlight and resets the target cell.
    if (!IsValid(cell)) {
        OnDragLeave();
        m_cellDragOver = CCellPos();
        return DROPEFFECT_NONE;
    }
    // Over a cell that cannot be edited, the earlier highlight and target stay as they were.
    if (!IsCellEditable(cell))
        return DROPEFFECT_NONE;
    // Only a change of cell moves the GCS_DROPTARGET flag, and only then are the old and new cells
    // redrawn.
    if (cell != m_cellDragOver) {
        if (IsValid(m_cellDragOver)) {
            SetItemState(m_cellDragOver.row, m_cellDragOver.col,
                         GetItemState(m_cellDragOver.row, m_cellDragOver.col) & ~GCS_DROPTARGET);
            RedrawCell(m_cellDragOver);
        }
        m_cellDragOver = cell;
        SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GCS_DROPTARGET);
        RedrawCell(cell);
    }
    return (dwKeyState & grid::MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

void CGridCtrl::OnDragLeave()
{
    if (!IsValid(m_cellDragOver))
        return;
    SetItemState(m_cellDragOver.row, m_cellDragOver.col,
                 GetItemState(m_cellDragOver.row, m_cellDragOver.col) & ~GCS_DROPTARGET);
    RedrawCell(m_cellDragOver);
}

BOOL CGridCtrl::OnDrop(const QMimeData* pData, DROPEFFECT, CPoint)
{
    if (!m_bDragDropEnabled || !IsCellEditable(m_cellDragOver))
        return FALSE;
    // The mouse mode returns to idle and the highlight is cleared before the paste, while
    // m_cellDragOver itself stays set.
    m_nMouseMode = GMM_IDLE;
    OnDragLeave();
    return PasteFromDataObject(m_cellDragOver, pData);
}

void CGridCtrl::BeginSelectionDrag()
{
    if (!m_bDragDropEnabled)
        return;
    QMimeData* source = BuildSelectionSource();
    if (!source)
        return;
    const CCellPos topLeft = GetSelectedSpan().TopLeft();
    NotifyOwner(topLeft.row, topLeft.col, GCN_BEGINDRAG);
    m_nMouseMode = GMM_DRAGGING;
    auto* drag = new QDrag(this);
    drag->setMimeData(source);
    // exec blocks until the drag ends, and a move then cuts the source selection.
    if (drag->exec(Qt::CopyAction | Qt::MoveAction) == Qt::MoveAction)
        CutSelection();
    // OnDrop sets idle when the drop lands on this grid; in any other case the mode is reset here.
    if (m_nMouseMode == GMM_DRAGGING)
        m_nMouseMode = GMM_IDLE;
}

LRESULT CGridCtrl::OnEndInPlaceEdit(const platform::NMHDR* pNotify)
{
    if (!HasWindow())
        return 0;
    // The notice is the header of a GridEndEditNotify, whose item carries the cell, the new text
    // and, in lParam, the key that ended the edit.
    const GridItem& item = reinterpret_cast<const GridEndEditNotify*>(pNotify)->item;
    OnEndEditCell(item.row, item.col, item.text);
    InvalidateCell({item.row, item.col});
    NotifyOwner(item.row, item.col, GCN_ENDEDIT);
    const UINT key = UINT(item.lParam);
    // Tab or a key from 0x21 to 0x28 (page up through down arrow) moves the current cell as that
    // key press would. The editor then opens on the new cell with the same key.
    if (key == VK_TAB || (key >= 0x21 && key <= 0x28)) {
        OnKeyDown(key, 0, 0);
        OnEditCell(m_cellCurrent.row, m_cellCurrent.col, key);
    }
    return 0;
}

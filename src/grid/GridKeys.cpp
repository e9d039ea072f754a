// The keyboard: key moves of the current cell, the Delete key, characters that start editing, and what the
// dialog is asked to pass on.
#include "grid/GridCtrl.h"

#include "platform/ui/VirtualKeys.h"

#include <QKeyEvent>

namespace {

// Dialog-code bits that OnGetDlgCode combines to say which keys the grid keeps.
constexpr UINT DLGC_WANTARROWS = 0x01;
constexpr UINT DLGC_WANTTAB = 0x02;
constexpr UINT DLGC_WANTCHARS = 0x80;

} // namespace

UINT CGridCtrl::OnGetDlgCode() const
{
    UINT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    // Tab is kept only while it moves the current cell and Ctrl is up, so Ctrl+Tab stays with the
    // dialog.
    if (m_bTabMoves && !IsKeyDown(VK_CONTROL))
        code |= DLGC_WANTTAB;
    return code;
}

bool CGridCtrl::IsKeyDown(UINT vk) const
{
    // The modifiers of the input event being handled.
    if (vk == VK_CONTROL)
        return m_keyModifiers & Qt::ControlModifier;
    if (vk == VK_SHIFT)
        return m_keyModifiers & Qt::ShiftModifier;
    return false;
}

void CGridCtrl::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (!IsValid(m_cellCurrent))
        return;
    CCellPos next = m_cellCurrent;
    bool wrapped = false;
    const int lastRow = m_nRowCount - 1;
    const int lastCol = m_nColCount - 1;

    // Ctrl shortcuts run first, then fall through to the move switch. A letter is not a move key,
    // so next stays unchanged.
    if (IsKeyDown(VK_CONTROL)) {
        switch (nChar) {
        case 'A': OnEditSelectAll(); break;
        case 'C': OnEditCopy(); break;
        case 'V': OnEditPaste(); break;
        case 'X': OnEditCut(); break;
        default: break;
        }
    }

    const bool shift = IsKeyDown(VK_SHIFT);
    switch (nChar) {
    case VK_DOWN:
        // Down from the last row wraps to row 1, and Up from the first scrolled row wraps to the
        // last row; Left and Right stop at the edges.
        next.row = next.row < lastRow ? next.row + 1 : 1;
        break;
    case VK_UP:
        next.row = next.row > m_nFixedRowCount ? next.row - 1 : lastRow;
        break;
    case VK_RIGHT:
        if (next.col < lastCol)
            ++next.col;
        break;
    case VK_LEFT:
        if (next.col > m_nFixedColCount)
            --next.col;
        break;
    case VK_NEXT:
    case VK_PRIOR: {
        // The page keys scroll first, then move the current cell by as many rows as the origin
        // moved. Example: origin 5 to 15 moves row 8 to 18, limited to the last row. If the scroll
        // moved nothing, the cell jumps to the last row or the first scrolled row.
        const int before = GetScrollOriginCell().row;
        platform::SendMessage(GetSafeHwnd(), WM_VSCROLL, nChar == VK_NEXT ? SB_PAGEDOWN : SB_PAGEUP);
        const int moved = GetScrollOriginCell().row - before;
        if (nChar == VK_NEXT)
            next.row = moved != 0 ? std::min(lastRow, next.row + moved) : lastRow;
        else
            next.row = moved != 0 ? std::max(m_nFixedRowCount, next.row + moved) : m_nFixedRowCount;
        break;
    }
    case VK_HOME:
        platform::SendMessage(GetSafeHwnd(), WM_VSCROLL, SB_TOP);
        next.row = m_nFixedRowCount;
        break;
    case VK_END:
        platform::SendMessage(GetSafeHwnd(), WM_VSCROLL, SB_BOTTOM);
        next.row = lastRow;
        break;
    case VK_TAB:
        if (!shift) {
            if (next.col < lastCol) {
                ++next.col;
            } else {
                // Past the last column, Tab goes to the first scrolled column of the next row, or
                // of row 1 after the last row. Shift+Tab before the first scrolled column goes to
                // the last column of the row above, and stops at the first scrolled row. wrapped
                // picks the scrolling further down.
                next = CCellPos(next.row < lastRow ? next.row + 1 : 1, m_nFixedColCount);
                wrapped = true;
            }
        } else if (next.col > m_nFixedColCount) {
            --next.col;
        } else if (next.row > m_nFixedRowCount) {
            next = CCellPos(next.row - 1, lastCol);
            wrapped = true;
        }
        break;
    case VK_DELETE:
        // Clears even with editing off; only a read-only cell is kept.
        if (!(GetItemState(m_cellCurrent.row, m_cellCurrent.col) & GCS_READONLY)) {
            // Going through SetItemText and SetModified clears the copy text too and marks the
            // cell before the owner hears GCN_CELLCLEARED.
            SetItemText(m_cellCurrent.row, m_cellCurrent.col, QString());
            SetModified(TRUE, m_cellCurrent.row, m_cellCurrent.col);
            NotifyOwner(m_cellCurrent.row, m_cellCurrent.col, GCN_CELLCLEARED);
            RedrawCell(m_cellCurrent);
        }
        break;
    default:
        break;
    }

    // Keys that did not move the cell, Delete among them, end here with no scroll or repaint of
    // the whole view.
    if (next == m_cellCurrent)
        return;
    // The selection moves only when no mouse drag is under way. A selection mode is set just for
    // this call, so ExtendSelection selects from the new anchor; then the grid goes back to idle.
    if (m_nMouseMode == GMM_IDLE) {
        m_mapPrevSelected.clear();
        m_nMouseMode = m_bRowMode ? GMM_SELECTROWS : GMM_SELECTCELLS;
        m_cellSelAnchor = next;
        SetCurrentCell(-1, -1);
        m_cellCurrent = next; // stored directly: no focus bit and no enter notification
        ExtendSelection(next);
        m_nMouseMode = GMM_IDLE;
    }
    if (IsCellVisible(next))
        return;
    // After ScrollToCell, one more line scroll is sent in the key's direction. A wrapped Tab also
    // sends the view to its left end, and a wrapped Shift+Tab to m_nHScrollLimit, the far right.
    ScrollToCell(next);
    const platform::Hwnd self = GetSafeHwnd();
    switch (nChar) {
    case VK_LEFT: platform::SendMessage(self, WM_HSCROLL, SB_LINELEFT); break;
    case VK_RIGHT: platform::SendMessage(self, WM_HSCROLL, SB_LINERIGHT); break;
    case VK_UP: platform::SendMessage(self, WM_VSCROLL, SB_LINEUP); break;
    case VK_DOWN: platform::SendMessage(self, WM_VSCROLL, SB_LINEDOWN); break;
    case VK_TAB:
        if (!shift && !wrapped) {
            platform::SendMessage(self, WM_HSCROLL, SB_LINERIGHT);
        } else if (!shift) {
            platform::SendMessage(self, WM_VSCROLL, SB_LINEDOWN);
            SetScrollPosition(SB_HORZ, 0);
        } else if (!wrapped) {
            platform::SendMessage(self, WM_HSCROLL, SB_LINELEFT);
        } else {
            platform::SendMessage(self, WM_VSCROLL, SB_LINEUP);
            SetScrollPosition(SB_HORZ, m_nHScrollLimit);
        }
        break;
    default: break;
    }
    viewport()->update();
}

void CGridCtrl::OnChar(UINT nChar, UINT, UINT)
{
    // Typed characters open the editor on the current cell, except with Ctrl held, during a mouse
    // drag, or for Tab while Tab moves cells.
    if (!IsKeyDown(VK_CONTROL) && m_nMouseMode == GMM_IDLE && (!m_bTabMoves || nChar != VK_TAB))
        OnEditCell(m_cellCurrent.row, m_cellCurrent.col, nChar, TRUE);
}

bool CGridCtrl::event(QEvent* event)
{
    // Tab reaches the grid (not the dialog's focus chain) while it moves the current cell and Ctrl is up.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // QWidget::event would spend Tab and Backtab on moving focus, so they are passed to
        // keyPressEvent here while the grid wants Tab.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && (OnGetDlgCode() & DLGC_WANTTAB) &&
            !(key->modifiers() & Qt::ControlModifier)) {
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void CGridCtrl::keyPressEvent(QKeyEvent* event)
{
    // Modifiers are kept for this event only, so that IsKeyDown can answer. Backtab counts as
    // Shift+Tab by adding Shift.
    m_keyModifiers = event->modifiers();
    if (event->key() == Qt::Key_Backtab)
        m_keyModifiers |= Qt::ShiftModifier;
    const UINT vk = platform::ui::VirtualKeyFromQtKey(event->key());
    // Keys with no virtual-key code skip OnKeyDown but may still produce characters.
    if (vk != 0)
        OnKeyDown(vk, UINT(event->count()), 0);
    // Keys that make a character follow as one; Tab and Return make theirs too.
    const QString text = event->text();
    // Tab, Return, Escape and Backspace go to OnChar as their key code. Other text goes only when
    // its first character is printable, with one OnChar call for each character.
    if (vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_BACK)
        OnChar(vk, 1, 0);
    else if (!text.isEmpty() && text.at(0).isPrint())
        for (QChar ch : text)
            OnChar(ch.unicode(), 1, 0);
    // Cleared so that IsKeyDown answers false once the event is over.
    m_keyModifiers = Qt::NoModifier;
    // Always accepted, so the key does not travel on to the parent widget.
    event->accept();
}

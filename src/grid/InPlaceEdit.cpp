/*
 * A one-shot line editor over a grid cell. The constructor applies the key or click that started
 * the edit, and later keys pass through keyPressEvent to OnKeyDown or OnChar. An ending key is
 * stored in m_nEndKey, and the focus moves to the grid. The focus-out that follows runs EndEdit,
 * which reports the text and that key and then deletes the editor.
 */
#include "grid/InPlaceEdit.h"

#include "grid/GridCtrl.h"
#include "platform/CodePage.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/VirtualKeys.h"

#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>

bool IsPageOrArrowKey(UINT vk)
{
    return vk == VK_PRIOR || vk == VK_NEXT || vk == VK_LEFT || vk == VK_UP || vk == VK_RIGHT || vk == VK_DOWN;
}

bool IsDoubleByteChar(QChar ch)
{
    // A character counts as double-byte when it encodes to more than one byte in the system code
    // page.
    return platform::TextByteLength(QString(ch)) > 1;
}

void SendEndEdit(CGridCtrl* grid, platform::Hwnd sender, UINT id, int row, int col, const QString& text, UINT key)
{
    if (!grid)
        return;
    GridEndEditNotify notify;
    notify.hdr = {sender, id, GCN_ENDEDIT};
    notify.item.mask = GIF_TEXT | GIF_PARAM;
    notify.item.row = row;
    notify.item.col = col;
    notify.item.text = text;
    // The key that ended the edit is sent, or 0 when the focus left for any other reason.
    notify.item.lParam = LPARAM(key);
    // The message is sent, not posted, because notify lives on this stack and is only valid during
    // the call.
    platform::SendMessage(grid->GetSafeHwnd(), platform::WM_NOTIFY, id, LPARAM(&notify));
}

// After a click, plain arrows move the cursor and only Ctrl with an arrow ends the edit. An edit
// started by a key ends on any plain arrow or page key.
CInPlaceEdit::CInPlaceEdit(CGridCtrl* pParent, const CRect& rect, DWORD dwStyle, UINT nID, int row, int col,
                           const QString& text, UINT nFirstChar, bool bTypedChar)
    : QLineEdit(pParent->viewport()), m_pGrid(pParent), m_nEditRow(row), m_nEditCol(col), m_strBefore(text),
      m_bArrowsEnd(nFirstChar != VK_LBUTTON), m_rcEditor(rect)
{
    platform::ui::SetControlId(this, nID);
    setGeometry(platform::ui::ToQRect(rect));
    setAlignment((dwStyle & ES_RIGHT) ? Qt::AlignRight : (dwStyle & ES_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft);
    setFont(pParent->GetFont());
    setMaxLength(8);
    setText(text);
    show();
    setFocus();

    // A typed character above space counts as text even when its number equals a key code, so '!'
    // is inserted rather than taken as Page Up.
    const bool typed = bTypedChar && nFirstChar > VK_SPACE;
    // Click or Return keeps the text with the cursor at its end. Backspace does the same and then
    // removes the last character.
    if (!typed && (nFirstChar == VK_LBUTTON || nFirstChar == VK_RETURN)) {
        end(false);
    } else if (!typed && nFirstChar == VK_BACK) {
        end(false);
        OnChar(VK_BACK, nullptr);
    } else if (!typed && (nFirstChar == VK_TAB || (nFirstChar >= VK_SPACE && nFirstChar <= VK_DOWN))) {
        selectAll();
    } else {
        selectAll();
        OnChar(nFirstChar, nullptr);
    }
}

void CInPlaceEdit::OnKeyDown(UINT nChar, QKeyEvent* event)
{
    const bool ctrl = event && (event->modifiers() & Qt::ControlModifier);
    // m_nEndKey is set before the focus moves because EndEdit, run by the resulting focus-out,
    // reads it.
    if (IsPageOrArrowKey(nChar) && (m_bArrowsEnd || ctrl)) {
        m_nEndKey = nChar;
        m_pGrid->setFocus();
        return;
    }
    if (event)
        QLineEdit::keyPressEvent(event);
}

bool CInPlaceEdit::OnChar(UINT nChar, QKeyEvent* event)
{
    // A character above 0xFF that needs two code-page bytes is refused, and the text stays as it
    // was.
    if (nChar > 0xFF && IsDoubleByteChar(QChar(char16_t(nChar))))
        return false;
    if (nChar == VK_TAB || nChar == VK_RETURN) {
        m_nEndKey = nChar;
        m_pGrid->setFocus();
        return true;
    }
    if (nChar == VK_ESCAPE) {
        // The old text is restored before the focus leaves, so EndEdit reports the text from
        // before the edit.
        setText(m_strBefore);
        m_nEndKey = VK_ESCAPE;
        m_pGrid->setFocus();
        return true;
    }
    // When called from the constructor there is no event, so the character is applied by hand.
    if (event)
        QLineEdit::keyPressEvent(event);
    else if (nChar == VK_BACK)
        backspace();
    else
        insert(QString(QChar(char16_t(nChar))));
    Widen();
    return true;
}

void CInPlaceEdit::Widen()
{
    // The edit grows with its text (never shrinks), up to the grid's right edge.
    const int width = QFontMetrics(font()).horizontalAdvance(text() + QStringLiteral("  "));
    // Example: left edge 100, text 150 pixels wide, grid right edge 220. The editor's right edge
    // becomes 220, not 250.
    if (width <= m_rcEditor.Width())
        return;
    m_rcEditor.right = std::min(m_rcEditor.left + width, m_pGrid->GetClientRect().right);
    setGeometry(platform::ui::ToQRect(m_rcEditor));
    update();
}

bool CInPlaceEdit::event(QEvent* event)
{
    // Every key is ours, Tab included (the dialog's focus chain never sees it).
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void CInPlaceEdit::keyPressEvent(QKeyEvent* event)
{
    const UINT vk = platform::ui::VirtualKeyFromQtKey(event->key());
    if (IsPageOrArrowKey(vk)) {
        OnKeyDown(vk, event);
        return;
    }
    if (vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_BACK) {
        OnChar(vk, event);
        return;
    }
    const QString text = event->text();
    // Printable text without Ctrl is refused whole if any of its characters is double-byte.
    // Otherwise only its first character is passed on.
    if (!text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier)) {
        for (QChar ch : text)
            if (IsDoubleByteChar(ch))
                return;
        OnChar(text.at(0).unicode(), event);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CInPlaceEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Text from an input method passes the same test as typed text.
    QString commit;
    for (QChar ch : event->commitString())
        if (!IsDoubleByteChar(ch))
            commit += ch;
    // The filtered event carries no preedit text, so only the accepted commit characters replace
    // the given range.
    QInputMethodEvent filtered(QString(), {});
    filtered.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    if (!commit.isEmpty())
        Widen();
}

void CInPlaceEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    EndEdit();
}

// This is left empty, so the line edit's own context menu never opens.
void CInPlaceEdit::contextMenuEvent(QContextMenuEvent*)
{
}

void CInPlaceEdit::EndEdit()
{
    // A second focus-out does nothing, so the grid gets one notification per edit.
    if (m_bEnded)
        return;
    m_bEnded = true;
    SendEndEdit(m_pGrid, GetSafeHwnd(), platform::ui::GetControlId(this), m_nEditRow, m_nEditCol, text(), m_nEndKey);
    deleteLater(); // the window goes when the events run, after the grid has the text
}

LRESULT CInPlaceEdit::OnMessage(UINT, WPARAM, LPARAM)
{
    return 0;
}

/*
 * A one-shot combo-box editor over a grid cell. It is either a plain drop list or a box whose edit
 * field is a CComboEdit. End keys act on release through OnKeyUp, and Ctrl with an arrow or page
 * key acts through OnKeyDown. Either one stores the key and moves the focus to the grid. The
 * focus-out that follows calls EndEdit, which reports the current text and the key, then deletes
 * the box.
 */
#include "grid/InPlaceList.h"

#include "grid/GridCtrl.h"
#include "grid/InPlaceEdit.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/VirtualKeys.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyle>

namespace {

// Tab, Return and Escape end the edit when released.
bool EndsTheList(UINT vk)
{
    return vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE;
}

} // namespace

CComboEdit::CComboEdit(CInPlaceList* owner) : QLineEdit(owner), m_pOwner(owner)
{
    platform::ui::SetControlId(this, IDC_LIST_EDIT);
}

bool CComboEdit::event(QEvent* event)
{
    // Tab belongs to the edit, never to the dialog's focus chain.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // Both press and release are routed here because the end keys act on release.
            event->type() == QEvent::KeyPress ? keyPressEvent(key) : keyReleaseEvent(key);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void CComboEdit::keyPressEvent(QKeyEvent* event)
{
    const UINT vk = platform::ui::VirtualKeyFromQtKey(event->key());
    if (IsPageOrArrowKey(vk) && (event->modifiers() & Qt::ControlModifier)) {
        m_pOwner->OnKeyDown(vk, true);
        return;
    }
    if (EndsTheList(vk))
        return; // handled on release
    QLineEdit::keyPressEvent(event);
}

void CComboEdit::keyReleaseEvent(QKeyEvent* event)
{
    const UINT vk = platform::ui::VirtualKeyFromQtKey(event->key());
    if (EndsTheList(vk)) {
        m_pOwner->OnKeyUp(vk);
        return;
    }
    QLineEdit::keyReleaseEvent(event);
}

void CComboEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Opening the drop-down moves the focus with the popup reason, and that must not end the edit.
    if (event->reason() != Qt::PopupFocusReason)
        m_pOwner->EndEdit();
}

CInPlaceList::CInPlaceList(CGridCtrl* pParent, const CRect& rect, DWORD dwStyle, UINT nID, int row, int col,
                           const QStringList& items, const QString& text, UINT nFirstChar, bool bTypedChar)
    : QComboBox(pParent->viewport()), m_pGrid(pParent), m_strBefore(text), m_nEditRow(row), m_nEditCol(col)
{
    platform::ui::SetControlId(this, nID);
    // The low two style bits decide: CBS_DROPDOWNLIST gives a box with no edit field, and
    // CBS_DROPDOWN gives an editable one.
    const bool dropList = (dwStyle & 3) == CBS_DROPDOWNLIST;
    setEditable(!dropList);
    // NoInsert keeps typed text out of the item list.
    setInsertPolicy(QComboBox::NoInsert);
    setFont(pParent->GetFont());
    addItems(items);
    setMaxVisibleItems(m_nDropRows);

    // Wide enough for the widest item, a scroll bar and two spaces.
    const QFontMetrics metrics(pParent->GetFont());
    int widest = 0;
    for (const QString& item : items)
        widest = std::max(widest, metrics.horizontalAdvance(item));
    // Example: widest item 80 pixels, scroll bar 16, space 4, giving 80 + 16 + 8 = 104. A narrower
    // cell rect is widened to 104, and the list is never narrower than that.
    m_nDropWidth = widest + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * metrics.horizontalAdvance(' ');
    CRect place = rect;
    if (m_nDropWidth > place.Width())
        place.right = place.left + m_nDropWidth;
    setGeometry(platform::ui::ToQRect(place));
    view()->setMinimumWidth(m_nDropWidth);

    // The first item starting with the cell text is selected, so an empty text matches the first
    // item. With no match, an editable box shows the text itself.
    const int match = findText(text, Qt::MatchStartsWith);
    if (match >= 0)
        setCurrentIndex(match);
    else if (!dropList)
        setEditText(text);
    show();
    // A drop list ignores the first key. m_wndEdit stays null, so the box's own focus-out ends the
    // edit.
    if (dropList) {
        setFocus();
        return;
    }
    m_wndEdit = new CComboEdit(this);
    // setLineEdit installs a new edit field, so an unmatched text is set again into it.
    setLineEdit(m_wndEdit);
    if (match < 0)
        setEditText(text);
    setFocus();

    // Click or Return puts the cursor at the end, and Backspace then also deletes the last
    // character. Page and arrow keys select all. Anything else replaces the selection with that
    // character.
    const bool typed = bTypedChar && nFirstChar > VK_SPACE;
    if (!typed && (nFirstChar == VK_LBUTTON || nFirstChar == VK_RETURN)) {
        m_wndEdit->setCursorPosition(int(text.size()));
    } else if (!typed && nFirstChar == VK_BACK) {
        m_wndEdit->setCursorPosition(int(text.size()));
        m_wndEdit->backspace();
    } else if (!typed && nFirstChar >= VK_PRIOR && nFirstChar <= VK_DOWN) {
        m_wndEdit->selectAll();
    } else {
        m_wndEdit->selectAll();
        m_wndEdit->insert(QString(QChar(char16_t(nFirstChar))));
    }
}

void CInPlaceList::OnKeyDown(UINT nChar, bool ctrl)
{
    if (IsPageOrArrowKey(nChar) && ctrl) {
        // Only Ctrl with an arrow or page key ends the edit here, so plain arrows stay with the
        // box to move through its items.
        m_nEndKey = nChar;
        m_pGrid->setFocus();
    }
}

void CInPlaceList::OnKeyUp(UINT nChar)
{
    // Escape restores the old text first, so the notification carries it.
    if (nChar == VK_ESCAPE)
        setEditText(m_strBefore);
    if (EndsTheList(nChar)) {
        m_nEndKey = nChar;
        m_pGrid->setFocus();
    }
}

void CInPlaceList::keyPressEvent(QKeyEvent* event)
{
    const UINT vk = platform::ui::VirtualKeyFromQtKey(event->key());
    if (IsPageOrArrowKey(vk) && (event->modifiers() & Qt::ControlModifier)) {
        OnKeyDown(vk, true);
        return;
    }
    QComboBox::keyPressEvent(event);
}

void CInPlaceList::keyReleaseEvent(QKeyEvent* event)
{
    const UINT vk = platform::ui::VirtualKeyFromQtKey(event->key());
    if (EndsTheList(vk)) {
        OnKeyUp(vk);
        return;
    }
    QComboBox::keyReleaseEvent(event);
}

void CInPlaceList::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // The drop-down opening takes the focus into the box itself; the edit field ends a drop-down.
    if (event->reason() == Qt::PopupFocusReason || m_wndEdit)
        return;
    EndEdit();
}

void CInPlaceList::EndEdit()
{
    // A second focus-out does nothing, so the grid is told once.
    if (m_bEnded)
        return;
    m_bEnded = true;
    // currentText is the field's text in an editable box and the selected item in a drop list.
    SendEndEdit(m_pGrid, GetSafeHwnd(), platform::ui::GetControlId(this), m_nEditRow, m_nEditCol, currentText(),
                m_nEndKey);
    deleteLater();
}

LRESULT CInPlaceList::OnMessage(UINT, WPARAM, LPARAM)
{
    return 0;
}

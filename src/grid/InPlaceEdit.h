#pragma once
// The text editor over a cell: a child edit of the grid that lives for one edit, reports the end to the grid
// with GridEndEditNotify when it loses the focus, and then closes itself.
#include "grid/GridTypes.h"
#include "platform/Messages.h"
#include "platform/Rect.h"

#include <QLineEdit>

class CGridCtrl;

// Edit-control alignment styles.
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;

// The control id of the grid's editors.
constexpr UINT IDC_GRID_EDITOR = 8;

class CInPlaceEdit : public QLineEdit, public platform::MessageTarget {
public:
    // nFirstChar: VK_LBUTTON when the mouse started the edit, else the key or character; bTypedChar tells a
    // typed character from a key with the same number (Page Up and '!', for example).
    CInPlaceEdit(CGridCtrl* pParent, const CRect& rect, DWORD dwStyle, UINT nID, int row, int col,
                 const QString& text, UINT nFirstChar, bool bTypedChar = false);

    void EndEdit();
    UINT EndKey() const { return m_nEndKey; }
    CRect EditorRect() const { return m_rcEditor; }

protected:
    void OnKeyDown(UINT nChar, QKeyEvent* event);
    // False when the character was refused.
    bool OnChar(UINT nChar, QKeyEvent* event);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Widen();

    CGridCtrl* m_pGrid;
    int m_nEditRow;
    int m_nEditCol;
    QString m_strBefore;
    UINT m_nEndKey = 0;
    BOOL m_bArrowsEnd;
    CRect m_rcEditor;
    bool m_bEnded = false;
};

// Page Up, Page Down and the arrows: the keys that may end an edit and move on.
bool IsPageOrArrowKey(UINT vk);
// True when the character would take two bytes in the system code page (the editors refuse those).
bool IsDoubleByteChar(QChar ch);
// Sends the grid the end of an edit, as the editors do.
void SendEndEdit(CGridCtrl* grid, platform::Hwnd sender, UINT id, int row, int col, const QString& text, UINT key);

#pragma once
// The drop-list editor over a cell of a listed column: a combo box of the column's choices, four rows deep,
// whose edit field (CComboEdit) reports the end of the edit like the text editor does.
#include "grid/GridTypes.h"
#include "platform/Messages.h"
#include "platform/Rect.h"

#include <QComboBox>
#include <QLineEdit>

class CGridCtrl;
class CInPlaceList;

// Combo-box styles: a drop-down with an edit field, or a drop-down list without one.
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr UINT IDC_LIST_EDIT = 1001;

class CComboEdit : public QLineEdit {
public:
    explicit CComboEdit(CInPlaceList* owner);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    CInPlaceList* m_pOwner;
};

class CInPlaceList : public QComboBox, public platform::MessageTarget {
public:
    CInPlaceList(CGridCtrl* pParent, const CRect& rect, DWORD dwStyle, UINT nID, int row, int col,
                 const QStringList& items, const QString& text, UINT nFirstChar, bool bTypedChar = false);

    void EndEdit();
    // Keys the edit field passes on.
    void OnKeyDown(UINT nChar, bool ctrl);
    void OnKeyUp(UINT nChar);
    int DropRows() const { return m_nDropRows; }
    int DropWidth() const { return m_nDropWidth; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CGridCtrl* m_pGrid;
    CComboEdit* m_wndEdit = nullptr;
    int m_nDropRows = 4;
    int m_nDropWidth = 0;
    QString m_strBefore;
    int m_nEditRow;
    int m_nEditCol;
    UINT m_nEndKey = 0;
    BOOL m_bArrowsEnd = FALSE;
    bool m_bEnded = false;
};

#pragma once
// CComboGridCtrl: a grid whose columns may carry a list of allowed texts. A listed column stores only its
// listed texts (any text in the fixed rows) and is edited with a drop list.
#include "grid/GridCtrl.h"

#include <QStringList>

#include <memory>
#include <vector>

struct GridChoiceColumn {
    int nCol = 0;
    std::unique_ptr<QStringList> pChoices;
};

class CComboGridCtrl : public CGridCtrl {
public:
    CComboGridCtrl();

    // A column's allowed texts; a later call for the same column replaces them. FALSE for a fixed column.
    BOOL SetColumnChoices(int nCol, const QStringList& choices);
    int FindChoiceColumn(int nCol) const;
    BOOL SetItemText(int row, int col, const QString& text) override;
    BOOL SetItem(const GridItem* pItem) override;
    BOOL SetItemChoice(int row, int col, int nIndex);
    void SetListStyle(DWORD dwStyle) { m_dwListStyle = dwStyle; }

protected:
    QWidget* CreateInPlaceEditor(const CRect& rect, DWORD dwStyle, UINT nID, int row, int col, const QString& text,
                                 UINT nChar, BOOL bTypedChar) override;

private:
    // The text may go into the cell: not a listed column, a fixed row, or one of the column's texts.
    bool Accepts(int row, int col, const QString& text) const;

    std::vector<GridChoiceColumn> m_aChoiceColumns;
    DWORD m_dwListStyle = 2; // a drop-down with an edit field
};

#pragma once
// An owner-drawn report list with background and text colours per column and per cell, a settable row height and
// the painted gradient header CHeaderCtrlCl. Column widths cannot be dragged; the navigation keys other than
// Page Up do nothing.
#include "controls/lists/HeaderCtrlCl.h"
#include "controls/lists/ListCtrl.h"

#include <optional>
#include <vector>

class CListCtrlCl : public CListCtrl {
public:
    // A colour for a column (row unused) or for one cell.
    struct ColourEntry {
        int row = 0;
        int column = 0;
        COLORREF colour = 0;
    };

    explicit CListCtrlCl(QWidget* parent = nullptr, UINT id = 0);

    // Appends the heading and its alignment code ('0' left, '1' centre, '2' right) to the header, then the column.
    int InsertColumn(int nCol, const QString& heading, int nFormat = LVCFMT_LEFT, int nWidth = -1, int nSubItem = -1);
    void SetRowHeight(int nHeight);
    BOOL SetTextColor(COLORREF colour);
    // One cell keeps a colour of its own: an earlier cell loses its colour.
    void SetItemBkColor(int nCol, int nItem, COLORREF colour);
    void SetItemTextColor(int nCol, int nItem, COLORREF colour);
    // A cell colour for every column of the header.
    void SetRowBkColor(int nItem, COLORREF colour);
    void SetRowTextColor(int nItem, COLORREF colour);
    // An earlier colour for the same column stays first and wins.
    void SetColBkColor(int nCol, COLORREF colour);
    void SetColTextColor(int nCol, COLORREF colour);
    void SetFontHW(int nHeight, int nWidth);

    // The header's look.
    void SetHeaderBkColor(int R, int G, int B, int nGradient);
    void SetHeaderHeight(float factor);
    void SetHeaderFontHW(int nHeight, int nWidth);
    void SetHeaderTextColor(COLORREF colour);
    BOOL ClearHeadings();

    CHeaderCtrlCl& Header() { return m_Header; }
    const CHeaderCtrlCl& Header() const { return m_Header; }
    int GetSetRowHeight() const { return m_nRowHeight; }
    int GetFontHeight() const { return m_nFontHeight; }
    int GetFontWidth() const { return m_nFontWidth; }
    // The colours a cell is drawn with, when set: the first matching entry of each list.
    std::optional<COLORREF> CellBkColour(int nItem, int nCol) const;
    std::optional<COLORREF> CellTextColour(int nItem, int nCol) const;
    std::optional<COLORREF> ColumnBkColour(int nCol) const;
    std::optional<COLORREF> ColumnTextColour(int nCol) const;

protected:
    void PreSubclassWindow() override;
    void DrawItem(DRAWITEMSTRUCT& draw) override;
    void MeasureItem(MEASUREITEMSTRUCT& measure) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnKeyDown(UINT nChar) override;

private:
    void AddRowEntries(std::vector<ColourEntry>& list, int nItem, COLORREF colour);

    CHeaderCtrlCl m_Header;
    int m_nRowHeight = 0;

    // colours
    std::vector<ColourEntry> m_ptrListCol;      // column backgrounds
    std::vector<ColourEntry> m_ptrListItem;     // cell backgrounds
    std::vector<ColourEntry> m_colTextColor;    // column texts
    std::vector<ColourEntry> m_ItemTextColor;   // cell texts
    COLORREF m_color = 0;

    // stored for the owner only
    int m_nFontHeight = 12;
    int m_nFontWidth = 0;
};

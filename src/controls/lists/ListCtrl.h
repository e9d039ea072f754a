#pragma once
// A report list: rows of texts under a column header, one selected row, drawn cell by cell with custom-draw
// stages a derived list can colour, or row by row by the list itself when it has the owner-draw-fixed style.
// Scroll bars show when the columns or rows do not fit, the header scrolling sideways with the cells.
// The header's notices reach OnNotify, and those it leaves go on to the list's parent; keys reach OnKeyDown first.
#include "controls/common/ControlWnd.h"
#include "controls/lists/HeaderCtrl.h"
#include "controls/lists/ListViewTypes.h"

#include <QSize>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QScrollBar;

class CListCtrl : public CControlWnd {
public:
    static constexpr int kLabelIndent = 6; // pixels between a cell's edge and its text

    explicit CListCtrl(QWidget* parent = nullptr, UINT id = 0);
    ~CListCtrl() override;

    CHeaderCtrl* GetHeaderCtrl() const { return m_pHeader; }
    // Puts header in the place of the list's own header control, with its items.
    void ReplaceHeader(CHeaderCtrl& header);

    int InsertColumn(int nCol, const QString& heading, int nFormat = LVCFMT_LEFT, int nWidth = -1, int nSubItem = -1);
    bool GetColumn(int nCol, LVCOLUMN* column) const;

    int GetItemCount() const { return int(m_rows.size()); }
    int InsertItem(int nItem, const QString& text);
    BOOL SetItemText(int nItem, int nSubItem, const QString& text);
    QString GetItemText(int nItem, int nSubItem) const;
    virtual BOOL DeleteItem(int nItem);
    virtual BOOL DeleteAllItems();

    BOOL SetItemState(int nItem, UINT state, UINT mask);
    UINT GetItemState(int nItem, UINT mask) const;
    int GetSelectedItem() const;

    int GetRowHeight() const { return m_nRowHeight; }
    bool GetItemRect(int nItem, CRect* rect) const;
    // The cell's rectangle; LVIR_LABEL leaves out the indent of column 0.
    bool GetSubItemRect(int nItem, int nSubItem, int nArea, CRect& rect) const;
    COLORREF GetBkColor() const;
    // Colours of the empty area, of the cells' background and of their text; the system's until set.
    void SetBkColor(COLORREF color);
    void SetTextBkColor(COLORREF color);
    void SetTextColor(COLORREF color);
    COLORREF GetTextBkColor() const;
    COLORREF GetTextColor() const;
    // LVS_EX_GRIDLINES rules every row and column; rows are always selected whole.
    void SetExtendedStyle(DWORD style);
    DWORD GetExtendedStyle() const { return m_dwListExStyle; }

protected:
    // A notice from the header. TRUE when handled, with *result the answer.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // One stage of drawing a cell; the answer asks for the next finer stage.
    virtual LRESULT OnCustomDraw(NMLVCUSTOMDRAW& draw);
    // Owner-drawn rows: the height of every row, then each row.
    virtual void MeasureItem(MEASUREITEMSTRUCT& measure);
    virtual void DrawItem(DRAWITEMSTRUCT& draw);
    // A key press: moves the selection by the arrow, page and end keys; left and right scroll sideways.
    virtual void OnKeyDown(UINT nChar);

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Places the header and the scroll bars for the list's size, columns and rows.
    void RecalcLayout();
    void MeasureRows();
    int RowsTop() const { return m_nRowsTop; }
    int TotalColumnWidth() const;
    void SetTopRow(int nItem);
    void ScrollSideways(int x);
    int VisibleRows() const;
    int RowAt(int y) const;
    void SelectRow(int nItem);
    void ScrollTo(int nItem);
    void DrawRowCells(QPainter& painter, int nItem, bool notifyCells);
    void DrawGridLines(QPainter& painter) const;

    // rows
    struct Row {
        QStringList texts;
        UINT state = 0;
    };
    std::vector<Row> m_rows;

    // header
    std::unique_ptr<CHeaderCtrl> m_ownHeader;
    CHeaderCtrl* m_pHeader = nullptr;

    std::optional<COLORREF> m_clrBk;
    std::optional<COLORREF> m_clrTextBk;
    std::optional<COLORREF> m_clrText;
    DWORD m_dwListExStyle = 0;

    // cached geometry
    int m_nRowHeight = 0;
    int m_nRowsTop = 0;
    int m_nTopRow = 0;
    int m_nScrollX = 0;   // pixels the columns are scrolled to the left
    QSize m_client;       // the list less its scroll bars
    int m_nHeaderHeight = 0;
    QScrollBar* m_pHScroll = nullptr;
    QScrollBar* m_pVScroll = nullptr;
    int m_nWheelRest = 0; // wheel turn not yet scrolled
};

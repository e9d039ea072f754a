/*
 * Declares the grid widget, a scroll area that paints its own viewport and also takes
 * message-style calls through OnMessage. A grid is built with counts and colours but no window.
 * Create or SubclassWindow gives it one, sets m_bHasWindow and then calls PreSubclassWindow, which
 * derives the default sizes from the font and sizes the scroll bars. The resize, palette and
 * cursor events go to OnSize, OnSysColorChange and OnSetCursor, drag events go to m_dropTarget,
 * and owners hear of changes through NotifyOwner. Row heights and column widths are kept in two
 * vectors, the cells in m_aRows and the selection in maps keyed by DWORD.
 */
#pragma once
// CGridCtrl: a general-purpose cell grid window. A table of cells whose first rows and columns may be fixed
// headers that do not scroll; each cell carries text, a text format, colours, a font, an image index, a state
// word and a user value. The widget paints its own viewport and keeps its own scroll positions in its bars.
#include "grid/CellRecord.h"
#include "grid/GridDropTarget.h"
#include "grid/GridGeometry.h"
#include "platform/Messages.h"
#include "platform/Rect.h"

#include <QAbstractScrollArea>
#include <QPixmap>

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <vector>

class QMenu;
class QMimeData;
class QPrinter;
class CTitleTip;
struct CCmdUI;
struct CDataExchange;
struct CPrintInfo;

namespace grid {
class GridDC;
}

// The images cells may show; no operation of the grid sets one.
using CImageList = std::vector<QPixmap>;

// Window style bits that Create understands.
constexpr DWORD WS_VISIBLE = 0x10000000;
// Only these three bits are tested by Create; any other bit in dwStyle is ignored.
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_TABSTOP = 0x00010000;

// Bar numbers taken by GetScrollPosition, SetScrollPosition and OnScrollBarAction.
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;

// QAbstractScrollArea supplies the viewport and the bars, and MessageTarget's OnMessage is
// overridden to take scroll, key, character, timer, notify and edit-command messages.
class CGridCtrl : public QAbstractScrollArea, public platform::MessageTarget {
public:
    // The counts pass through the setters; the window does not exist until Create or
    // SubclassWindow succeeds.
    explicit CGridCtrl(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
    ~CGridCtrl() override;
    // Creation by run-time class: all counts 0.
    static CGridCtrl* CreateObject();

    // Window.
    BOOL Create(const CRect& rect, QWidget* pParent, UINT nID, DWORD dwStyle = WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    // Takes the place of a dialog placeholder: its parent, geometry, id, border and tab stop.
    BOOL SubclassWindow(QWidget* placeholder);
    // True from a successful Create or SubclassWindow until the destructor runs; OnSetFont,
    // OnSize, SetRedraw and NotifyOwner skip their window work while it is false.
    bool HasWindow() const { return m_bHasWindow; }
    // The control id stored on the widget by Create or SubclassWindow.
    UINT GetDlgCtrlID() const;
    CRect GetClientRect() const;
    static bool RegisterGridClass();

    // Colours (stored only; nothing is redrawn).
    void SetCellTextColor(COLORREF c) { m_clrCellText = c; }
    COLORREF GetCellTextColor() const { return m_clrCellText; }
    void SetCellBackColor(COLORREF c) { m_clrCellBack = c; }
    COLORREF GetCellBackColor() const { return m_clrCellBack; }
    void SetOuterBackColor(COLORREF c) { m_clrOuterBack = c; }
    COLORREF GetOuterBackColor() const { return m_clrOuterBack; }
    void SetFixedTextColor(COLORREF c) { m_clrFixedText = c; }
    COLORREF GetFixedTextColor() const { return m_clrFixedText; }
    void SetFixedBackColor(COLORREF c) { m_clrFixedBack = c; }
    COLORREF GetFixedBackColor() const { return m_clrFixedBack; }
    void SetLinesColor(COLORREF c) { m_clrLines = c; }
    COLORREF GetLinesColor() const { return m_clrLines; }
    void SetLineMode(int mode) { m_nLineMode = mode; }
    int GetLineMode() const { return m_nLineMode; }

    // Flags.
    BOOL IsEditEnabled() const { return m_bEditEnabled; }
    // Besides storing the flag, passes the current cell through SetCurrentCell again.
    void SetEditEnabled(BOOL bEnable);
    BOOL GetRowMode() const { return m_bRowMode; }
    BOOL GetSingleRowMode() const { return m_bSingleRowMode; }
    void SetSingleRowMode(BOOL b) { m_bSingleRowMode = b; }
    void SetRowSizing(BOOL b) { m_bRowSizing = b; }

    // Fonts: the grid's cell font, handed to every cell.
    void SetFont(const QFont& font);
    // The QFont that OnSetFont builds from the cell LOGFONT; it is rebuilt when SetFont runs and
    // when a window is created.
    QFont GetFont() const { return m_fontCells; }

    // Structure (counts include the fixed rows and columns).
    int GetNumRows() const { return m_nRowCount; }
    int GetNumCols() const { return m_nColCount; }
    int GetNumFixedRows() const { return m_nFixedRowCount; }
    int GetNumFixedCols() const { return m_nFixedColCount; }
    BOOL SetNumRows(int n);
    BOOL SetNumCols(int n);
    BOOL SetNumFixedRows(int n);
    BOOL SetNumFixedCols(int n);
    int InsertRow(const QString& heading, int nRow = -1);
    int InsertColumn(const QString& heading, UINT nFormat, int nCol = -1);
    BOOL DeleteRow(int nRow);
    BOOL DeleteColumn(int nCol);
    BOOL DeleteScrollRows();
    BOOL RemoveAllCells();
    CCellRecord* GetCell(int row, int col) const;
    BOOL SetCell(int row, int col, CCellRecord* p);
    virtual CCellRecord* CreateCell(int row, int col);
    virtual void EmptyCell(CCellRecord* p, int row, int col);

    // Widths and heights.
    int GetRowHeight(int row) const;
    int GetColWidth(int col) const;
    BOOL SetRowHeight(int row, int height);
    BOOL SetColWidth(int col, int width);
    int GetFixedRowsHeight() const;
    int GetFixedColsWidth() const;
    int GetTotalHeight() const;
    int GetTotalWidth() const;

    // Items.
    virtual BOOL SetItem(const GridItem* pItem);
    BOOL GetItem(GridItem* pItem) const;
    virtual BOOL SetItemText(int row, int col, const QString& text);
    virtual QString GetItemText(int row, int col) const;
    BOOL SetItemTextCopy(int row, int col, const QString& text);
    QString GetItemTextCopy(int row, int col) const;
    BOOL SetItemData(int row, int col, LPARAM lParam);
    LPARAM GetItemData(int row, int col) const;
    BOOL SetItemImage(int row, int col, int image);
    int GetItemImage(int row, int col) const;
    BOOL SetItemState(int row, int col, UINT state);
    UINT GetItemState(int row, int col) const;
    BOOL SetItemFormat(int row, int col, UINT format);
    UINT GetItemFormat(int row, int col) const;
    BOOL SetItemBackColor(int row, int col, COLORREF c);
    COLORREF GetItemBackColor(int row, int col) const;
    BOOL SetItemTextColor(int row, int col, COLORREF c);
    COLORREF GetItemTextColor(int row, int col) const;
    BOOL SetItemFont(int row, int col, const LOGFONT* lf);
    LOGFONT GetItemFont(int row, int col) const;
    void SetModified(BOOL bModified = TRUE, int row = -1, int col = -1);
    BOOL IsModified(int row = -1, int col = -1) const;

    // Bounds are half-open: in a grid of 5 rows and 3 columns, (4, 2) is valid and (5, 0) or (0,
    // -1) is not.
    BOOL IsValid(int row, int col) const { return row >= 0 && row < m_nRowCount && col >= 0 && col < m_nColCount; }
    BOOL IsValid(const CCellPos& cell) const { return IsValid(cell.row, cell.col); }
    BOOL IsValidSpan(const CCellSpan& span) const;
    // A cell is fixed when it lies in a fixed row or in a fixed column. With one of each, (0, 7)
    // and (7, 0) are fixed and (1, 1) is not. The range is not checked here.
    BOOL IsFixedCell(int row, int col) const { return row < m_nFixedRowCount || col < m_nFixedColCount; }

    // Geometry (client coordinates; rectangles inclusive).
    CCellPos GetScrollOriginCell() const;
    CCellPos CellFromPoint(CPoint pt, BOOL bAllowFixed = FALSE) const;
    CCellSpan GetVisibleScrollSpan(CRect* pRect = nullptr) const;
    CCellSpan GetFullyVisibleScrollSpan() const;
    BOOL GetCellCorner(int row, int col, CPoint* p) const;
    BOOL GetCellCorner(const CCellPos& cell, CPoint* p) const { return GetCellCorner(cell.row, cell.col, p); }
    BOOL GetCellBounds(int row, int col, CRect* p) const;
    BOOL GetCellBounds(const CCellPos& cell, CRect* p) const { return GetCellBounds(cell.row, cell.col, p); }
    BOOL GetCellTextBounds(int row, int col, CRect* p) const;
    BOOL GetCellTextBounds(const CCellPos& cell, CRect* p) const { return GetCellTextBounds(cell.row, cell.col, p); }
    BOOL GetSpanBounds(const CCellSpan& span, CRect* p) const;
    BOOL IsCellVisible(int row, int col) const;
    BOOL IsCellVisible(const CCellPos& cell) const { return IsCellVisible(cell.row, cell.col); }
    BOOL IsOverRowDivider(CPoint pt) const;
    BOOL IsOverColDivider(CPoint pt) const;
    // The span is inclusive; with no rows or no columns its maximum is -1.
    CCellSpan GetWholeSpan() const { return {0, 0, m_nRowCount - 1, m_nColCount - 1}; }

    // Sorting and search.
    using PFNCOMPARE = int (*)(LPARAM item1, LPARAM item2, LPARAM lParamSort);
    BOOL SortByText(int nCol, BOOL bAscending);
    BOOL SortByText(int nCol, BOOL bAscending, int nLow, int nHigh);
    BOOL SortByData(PFNCOMPARE pfnCompare, int nCol, BOOL bAscending, LPARAM lParamSort);
    BOOL SortByData(PFNCOMPARE pfnCompare, int nCol, BOOL bAscending, LPARAM lParamSort, int nLow, int nHigh);
    CCellPos FindNextCell(const CCellPos& start, int nFlags) const;

    // Drawing.
    void SetRedraw(BOOL bAllow, BOOL bResetScrollBars = FALSE);
    BOOL RedrawCell(int row, int col, grid::GridDC* pDC = nullptr);
    BOOL RedrawCell(const CCellPos& cell, grid::GridDC* pDC = nullptr) { return RedrawCell(cell.row, cell.col, pDC); }
    BOOL RedrawRow(int row);
    BOOL RedrawCol(int col);
    BOOL InvalidateCell(const CCellPos& cell);
    BOOL InvalidateSpan(const CCellSpan& span);
    virtual void OnDraw(grid::GridDC& dc);
    void PaintBackground(grid::GridDC& dc);
    virtual BOOL DrawFixedCell(grid::GridDC& dc, int row, int col, CRect rect, BOOL bErase = FALSE);
    virtual BOOL DrawCell(grid::GridDC& dc, int row, int col, CRect rect, BOOL bErase = FALSE);

    // Measuring and sizing to contents.
    virtual CSize MeasureCell(int row, int col, grid::GridDC* pDC = nullptr) const;
    CSize GetTextExtent(const QString& text, BOOL bBold = FALSE) const;
    BOOL FitColumnToText(int col);
    BOOL FitRowToText(int row);
    void FitAllColumns();
    void FitAllRows();
    void FitAllCells();
    void StretchColumnsToClient();
    void StretchRowsToClient();
    void StretchToClient();

    // Scroll bars and scroll positions.
    void UpdateScrollBars();
    int GetScrollPosition(int nBar, BOOL bTrack = FALSE) const;
    void SetScrollPosition(int nBar, int nPos, BOOL bRedraw = TRUE);
    int GetVScrollLimit() const { return m_nVScrollLimit; }
    int GetHScrollLimit() const { return m_nHScrollLimit; }

    // Current cell and selection.
    CCellPos SetCurrentCell(int row, int col);
    CCellPos SetCurrentCell(const CCellPos& cell) { return SetCurrentCell(cell.row, cell.col); }
    CCellPos GetCurrentCell() const { return m_cellCurrent; }
    void SelectCellRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRedraw = FALSE);
    void SelectCellRange(const CCellSpan& span, BOOL bForceRedraw = FALSE);
    void ClearSelection();
    CCellSpan GetSelectedSpan() const;
    // A reference to the live map, so it changes whenever the selection does.
    const std::map<DWORD, CCellPos>& SelectedCells() const { return m_mapSelected; }
    BOOL IsCellEditable(int row, int col) const;
    BOOL IsCellEditable(const CCellPos& cell) const { return IsCellEditable(cell.row, cell.col); }

    // Selection shapes.
    void ExtendSelection(CCellPos cell);
    void SelectAll();
    void SelectColumnsTo(CCellPos cell);
    void SelectRowsTo(CCellPos cell);
    void SelectCellsTo(CCellPos cell);

    // Keyboard and scrolling.
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    UINT OnGetDlgCode() const;
    void OnHScroll(UINT nSBCode);
    void OnVScroll(UINT nSBCode);
    void ScrollToCell(int row, int col);
    void ScrollToCell(const CCellPos& cell) { ScrollToCell(cell.row, cell.col); }
    void OnTimer(UINT nIDEvent);
    void OnCaptureChanged(QWidget* pWnd);
    // A timer id; OnMessage hands WM_TIMER's wParam to OnTimer as the id.
    static constexpr UINT kScrollTimerId = 513;

    // Clipboard (plain text: tab between cells, line feed between rows) and the edit commands.
    virtual void CutSelection();
    // A new data source holding the selection as text (the caller owns it); nullptr when nothing is selected.
    virtual QMimeData* BuildSelectionSource();
    virtual BOOL PasteFromDataObject(CCellPos cell, const QMimeData* pData);
    virtual void OnEditCut();
    virtual void OnEditCopy();
    virtual void OnEditPaste();
    virtual void OnEditSelectAll();
    void OnUpdateEditCut(CCmdUI* pCmdUI) const;
    void OnUpdateEditCopy(CCmdUI* pCmdUI) const;
    void OnUpdateEditPaste(CCmdUI* pCmdUI) const;
    void OnUpdateEditSelectAll(CCmdUI* pCmdUI) const;

    // Drag and drop, grid side.
    DROPEFFECT OnDragEnter(const QMimeData* pData, DWORD dwKeyState, CPoint point);
    DROPEFFECT OnDragOver(const QMimeData* pData, DWORD dwKeyState, CPoint point);
    void OnDragLeave();
    BOOL OnDrop(const QMimeData* pData, DROPEFFECT effect, CPoint point);
    void BeginSelectionDrag();
    BOOL IsDragDropEnabled() const { return m_bDragDropEnabled; }

    // Mouse.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    CCellPos GetMenuCell() const { return m_cellMenu; }
    virtual void OnHeaderRowClick(CCellPos cell);
    virtual void OnHeaderColClick(CCellPos cell);
    // A picture of the current cell for dragging, masked by the cell colour; null when there is none.
    virtual QPixmap MakeDragImage(CPoint* pHotSpot);
    // Null until CreateTitleTip runs with tips enabled, and again once the destructor has reset
    // it.
    CTitleTip* TitleTip() const { return m_wndTitleTip.get(); }

    // In-place editing. nChar is VK_LBUTTON when the mouse started the edit, else the key or character;
    // bTypedChar tells a typed character from a key of the same number.
    virtual void OnEditCell(int row, int col, UINT nChar, BOOL bTypedChar = FALSE);
    virtual void OnEndEditCell(int row, int col, const QString& text);
    // OnMessage calls this for the in-place editor's end-of-edit notice and returns its result.
    LRESULT OnEndInPlaceEdit(const platform::NMHDR* pNotify);

    // Printing and text files.
    using PrinterChooser = std::function<std::unique_ptr<QPrinter>(QWidget* parent)>;
    // How PrintGrid gets its printer: the print dialog unless replaced (tests print to PDF).
    static void SetPrinterChooser(PrinterChooser chooser);
    void PrintGrid();
    virtual void BeginPrinting(grid::GridDC* pDC, CPrintInfo* pInfo);
    virtual void PrintPage(grid::GridDC* pDC, CPrintInfo* pInfo);
    virtual void EndPrinting(grid::GridDC* pDC, CPrintInfo* pInfo);
    virtual void PrintFixedRows(grid::GridDC* pDC, CPrintInfo* pInfo);
    virtual void PrintPageHeader(grid::GridDC* pDC, CPrintInfo* pInfo);
    virtual void PrintPageFooter(grid::GridDC* pDC, CPrintInfo* pInfo);
    int GetPrintPageHeight() const { return m_nPrintPageHeight; }
    BOOL SaveText(const QString& path);
    BOOL LoadText(const QString& path);

    // Sends the owner WM_NOTIFY {header, row, col}; the owner's answer, 0 without window or owner.
    LRESULT NotifyOwner(int row, int col, int code);

    // OnSetCursor reads this mode to choose the divider cursors or to leave the drag cursor alone.
    int GetMouseMode() const { return m_nMouseMode; }
    // The constructor builds this menu with items under ID_GRID_LOAD_PRESET, ID_GRID_SAVE_PRESET
    // and ID_GRID_DELETE_PRESET.
    QMenu* CellMenu() const { return m_mnuCell.get(); }

protected:
    // Handlers of the window's events.
    virtual void PreSubclassWindow();
    // Stores the font, hands it to every cell and recomputes the margin and default sizes; SetFont
    // and PreSubclassWindow both reach it.
    void OnSetFont(const LOGFONT& lf);
    void OnSysColorChange();
    void OnSettingChange();
    void OnSize();
    // Sets the viewport cursor from m_nMouseMode; viewportEvent calls it on every move or entry.
    void OnSetCursor();

    // Returns 1 for a handled edit command, the editor's result for its end-of-edit notice, and 0
    // for everything else.
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Draws straight onto the viewport or through an off-screen image, as m_bBuffered selects.
    void paintEvent(QPaintEvent* event) override;
    // Lets the base class handle the resize, then recomputes the scroll bars through OnSize.
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A palette change on the widget or on the whole application runs OnSysColorChange before the
    // base handler.
    bool viewportEvent(QEvent* event) override;
    // Ignores the offsets and repaints the whole viewport, because cells are placed from the
    // scroll positions at paint time.
    void scrollContentsBy(int dx, int dy) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    virtual QWidget* CreateInPlaceEditor(const CRect& rect, DWORD dwStyle, UINT nID, int row, int col,
                                         const QString& text, UINT nChar, BOOL bTypedChar);

    grid::GridLayout Layout() const;
    void RedrawFixedHeaders(const CCellPos& cell, bool column, bool row);

    friend void DDX_GridCtrl(CDataExchange* pDX, int nIDC, CGridCtrl& rGrid);

    // Colours.
    COLORREF m_clrCellText;
    COLORREF m_clrCellBack;
    COLORREF m_clrOuterBack;
    COLORREF m_clrFixedText;
    COLORREF m_clrFixedBack;
    COLORREF m_clrLines = 0x00C0C0C0;
    // Snapshot of the system colours last seen; a cell, fixed or outer colour that equals its
    // snapshot value is treated as following the system.
    COLORREF m_clrSysText;
    COLORREF m_clrSysWindow;
    COLORREF m_clrSysFace;
    COLORREF m_clrSysShadow;

    // Flags.
    int m_nLineMode = 3;
    BOOL m_bEditEnabled = TRUE;
    BOOL m_bAnyModified = FALSE;
    BOOL m_bDragDropEnabled = FALSE;
    BOOL m_bRowMode = FALSE;
    BOOL m_bSingleRowMode = FALSE;
    // Only SetRedraw switches this; a change from FALSE to TRUE schedules a repaint when a window
    // exists.
    BOOL m_bRedrawOn = TRUE;
    BOOL m_bSelectionEnabled = TRUE;
    BOOL m_bHeaderSort = TRUE;
    BOOL m_bTabMoves = TRUE;
    // TRUE paints through an off-screen image filled with the 3-D face colour; FALSE paints
    // straight to the viewport.
    BOOL m_bBuffered = TRUE;
    // Checked by CreateTitleTip when the window is created.
    BOOL m_bTipsEnabled = TRUE;
    // Owned here and released in the destructor after the title tip and before the cells.
    std::unique_ptr<QMenu> m_mnuCell;

    // Structure.
    int m_nRowCount = 0;
    // The fixed counts are part of the totals: a grid of 10 rows with 1 fixed row scrolls 9 rows.
    int m_nFixedRowCount = 0;
    int m_nColCount = 0;
    int m_nFixedColCount = 0;
    // One entry per row and per column; Create resets every entry to the defaults derived from the
    // font.
    std::vector<int> m_aRowHeights;
    std::vector<int> m_aColWidths;
    // Width of a space in the cell font, added on both sides of the content in the default sizes.
    int m_nCellMargin = 0;
    // Starting values that OnSetFont replaces with sizes taken from the font metrics.
    int m_nDefColWidth = 30;
    int m_nDefRowHeight = 10;
    int m_nVScrollLimit = 0;
    int m_nHScrollLimit = 0;
    // The cell font as a LOGFONT; OnSetFont gives each cell a pointer to this member.
    LOGFONT m_lfCells;
    QFont m_fontPrint;
    QFont m_fontCells;
    const CImageList* m_pImages = nullptr;
    CCellRowArray m_aRows;

    // Mouse and keyboard.
    int m_nMouseMode = 0;
    CPoint m_ptButtonDown;
    CPoint m_ptLastMouse;
    CCellPos m_cellButtonDown;
    CCellPos m_cellSelAnchor;
    CCellPos m_cellMenu;
    // Applied again through SetCurrentCell whenever editing is switched on or off.
    CCellPos m_cellCurrent;
    UINT m_nScrollTimer = 0;
    int m_nScrollPeriod = 25;
    int m_nSizeGrip = 3;
    BOOL m_bRowSizing = TRUE;
    BOOL m_bColSizing = TRUE;
    // Overwritten from QApplication::wheelScrollLines in the constructor and on each setting
    // change.
    int m_nWheelLines = 3;
    // The constructor empties both maps; SelectedCells exposes the current one.
    std::map<DWORD, CCellPos> m_mapSelected;
    std::map<DWORD, CCellPos> m_mapPrevSelected;
    // No OLE to initialise: drag and drop goes through Qt.
    BOOL m_bOleStarted = FALSE;
    CCellPos m_cellDragOver;
    // Create and SubclassWindow register it on the grid; the drag handlers turn Qt events into its
    // calls and turn its effect back into accept or ignore.
    CGridDropTarget m_dropTarget;
    // Created on demand by CreateTitleTip and reset first in the destructor.
    std::unique_ptr<CTitleTip> m_wndTitleTip;

    // Printing.
    CSize m_sizePrintChar;
    int m_nPrintPageHeight = 0;
    CSize m_sizePrintPage;
    CSize m_sizePrintPaper;

    BOOL m_bSortAscending = TRUE;
    int m_nSortColumn = -1;

private:
    template <typename KeyOf, typename Compare>
    BOOL SortRows(int nLow, int nHigh, bool ascending, const KeyOf& keyOf, const Compare& compare);
    void SwapRows(int a, int b);
    void DrawCellText(grid::GridDC& dc, int row, int col, const GridItem& item, CRect rect);

    void ApplyScrollBars();
    void Scroll(int nBar, UINT nSBCode);
    void OnScrollBarAction(int nBar, int action);
    bool IsKeyDown(UINT vk) const;
    void SetCapture();
    void ReleaseCapture();
    void SetPrintWindow(grid::GridDC* pDC, int originX, int originY);
    void PrintGridLines(grid::GridDC* pDC, int row, int col, const CRect& rect, bool firstRow, bool firstCol);
    void CreateTitleTip();

    bool m_bHasWindow = false;
    bool m_bUpdatingBars = false;
    bool m_bHasCapture = false;
    struct LeftPress {
        // Time and position of the previous left press; empty when none has been recorded.
        ulong time;
        QPoint point;
    };
    std::optional<LeftPress> m_lastLeftPress;
    Qt::KeyboardModifiers m_keyModifiers;
};

// Puts the grid in the place of the dialog's control nIDC (once; later passes do nothing). Throws
// std::logic_error when the control cannot be taken over.
void DDX_GridCtrl(CDataExchange* pDX, int nIDC, CGridCtrl& rGrid);

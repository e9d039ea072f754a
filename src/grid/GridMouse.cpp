// The mouse: left press, release and double click, the right press with the cell menu, the wheel, header
// presses and the drag image.
#include "grid/GridCtrl.h"

#include "grid/GridDC.h"
#include "platform/Language.h"
#include "platform/ui/Menus.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SkinnedWindow.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinUi.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

// One wheel notch in angle-delta units; the wheel handler divides by this to count notches.
constexpr int kWheelDelta = 120;

// Only Shift and Control are translated; the callers add the button bit themselves.
UINT KeyFlags(const QInputEvent* event)
{
    UINT flags = 0;
    if (event->modifiers() & Qt::ShiftModifier)
        flags |= grid::MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier)
        flags |= grid::MK_CONTROL;
    return flags;
}

CPoint PointOf(const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

} // namespace

void CGridCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Focus is read before the setFocus below, so a drag can be prepared only when the grid
    // already had focus at the press.
    QWidget* focusBefore = QApplication::focusWidget();
    m_nMouseMode = GMM_SELECTROWS;
    m_ptButtonDown = point;
    m_cellButtonDown = CellFromPoint(point, TRUE);
    // A press on row 0 is dropped here, so only fixed rows after the first ever reach
    // OnHeaderRowClick.
    if (m_cellButtonDown.row == 0)
        return;
    // A press in column 0 acts on column 1 of the same row.
    if (m_cellButtonDown.col == 0)
        m_cellButtonDown.col = 1;
    if (!IsValid(m_cellButtonDown))
        return;
    // Shift keeps the current cell as the selection anchor; otherwise the pressed cell becomes the
    // anchor.
    m_cellSelAnchor = (nFlags & grid::MK_SHIFT) ? m_cellCurrent : m_cellButtonDown;
    setFocus();

    SetCurrentCell(-1, -1);
    SetCurrentCell(m_cellButtonDown);
    // The pressed cell is drawn highlighted, not framed; its read-only and modified bits stay.
    const UINT state = GetItemState(m_cellButtonDown.row, m_cellButtonDown.col);
    SetItemState(m_cellButtonDown.row, m_cellButtonDown.col, (state | GCS_SELECTED) & ~GCS_FOCUSED);
    viewport()->update();

    // With drag-drop on and the grid already focused, a selected pressed cell leaves the press in
    // GMM_PREPAREDRAG with no capture. OnLButtonUp then clears the selection.
    if (m_bDragDropEnabled && focusBefore == this &&
        (GetItemState(m_cellButtonDown.row, m_cellButtonDown.col) & GCS_SELECTED)) {
        m_nMouseMode = GMM_PREPAREDRAG;
        return;
    }
    SetCapture();
    // Control carries the selection from before the press into m_mapPrevSelected; without Control
    // that map is left empty.
    m_mapPrevSelected.clear();
    if (nFlags & grid::MK_CONTROL)
        m_mapPrevSelected = m_mapSelected;

    if (m_cellButtonDown.row < m_nFixedRowCount) {
        OnHeaderRowClick(m_cellButtonDown);
        return;
    }
    // Presses in fixed columns stop here with the capture flag set and the mode still
    // GMM_SELECTROWS from the top of this method.
    if (m_cellButtonDown.col < m_nFixedColCount)
        return;
    m_nMouseMode = m_bRowMode ? GMM_SELECTROWS : GMM_SELECTCELLS;
    ExtendSelection(m_cellButtonDown);
}

void CGridCtrl::OnLButtonUp(UINT, CPoint)
{
    // Only a captured press can have a scroll timer to stop; a timer id of 0 means none is
    // running.
    if (m_bHasCapture) {
        ReleaseCapture();
        if (m_nScrollTimer != 0) {
            KillTimer(m_nScrollTimer);
            m_nScrollTimer = 0;
        }
    }
    // A double click that prepared an edit opens the editor on this release, at the current cell.
    if (m_nMouseMode == GMM_PREPAREEDIT)
        OnEditCell(m_cellCurrent.row, m_cellCurrent.col, VK_LBUTTON);
    else if (m_nMouseMode == GMM_PREPAREDRAG)
        ClearSelection();
    m_nMouseMode = GMM_IDLE;
    viewport()->setCursor(Qt::ArrowCursor);

    // A WM_COMMAND carrying the control id and notification code 0 is posted, not sent, so the
    // owner handles it after this handler returns.
    const platform::Hwnd owner = platform::ui::MessageParentOf(this);
    if (IsValid(m_cellButtonDown) && owner != 0)
        platform::PostMessage(owner, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), LPARAM(GetSafeHwnd()));
}

void CGridCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    CCellPos cell = CellFromPoint(point, TRUE);
    // By the time the double click arrives, the release before it has normally reset the mode to
    // GMM_IDLE; a mode still set blocks it.
    if (!IsValid(cell) || m_nMouseMode != GMM_IDLE)
        return;
    if (m_bEditEnabled) {
        // With editing on, the double click only prepares. It captures and moves the current cell
        // out of the fixed area, and the following release, seeing GMM_PREPAREEDIT, calls
        // OnEditCell.
        if (IsValid(m_cellButtonDown) && m_cellButtonDown.row >= m_nFixedRowCount &&
            m_cellButtonDown.col >= m_nFixedColCount) {
            setFocus();
            SetCapture();
            SetCurrentCell(std::max(cell.row, m_nFixedRowCount), std::max(cell.col, m_nFixedColCount));
            m_nMouseMode = GMM_PREPAREEDIT;
        }
        return;
    }
    cell = CellFromPoint(point, TRUE);
    if (IsValid(cell) && cell.row >= m_nFixedRowCount && cell.col <= m_nFixedColCount) {
        OnEditCell(cell.row, cell.col, VK_LBUTTON);
        m_cellCurrent = m_cellButtonDown;
        // The owner gets NM_DBLCLK only on this path, when editing is off.
        NotifyOwner(cell.row, cell.col, NM_DBLCLK);
    }
}

void CGridCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    m_nMouseMode = GMM_SELECTROWS;
    m_ptButtonDown = point;
    m_cellButtonDown = CellFromPoint(point, TRUE);
    // As with the left button, row 0 is ignored; unlike it, column 0 is not moved to column 1.
    if (m_cellButtonDown.row == 0 || !IsValid(m_cellButtonDown))
        return;
    m_cellSelAnchor = (nFlags & grid::MK_SHIFT) ? m_cellCurrent : m_cellButtonDown;
    setFocus();
    // A right press on the current cell keeps it and prepares an edit. A press elsewhere clears
    // the current cell and extends the selection to the pressed cell.
    if (m_cellButtonDown == m_cellCurrent) {
        m_nMouseMode = GMM_PREPAREEDIT;
    } else {
        SetCurrentCell(-1, -1);
        m_nMouseMode = GMM_SELECTROWS;
        ExtendSelection(m_cellButtonDown);
    }
    const QPoint screen = QCursor::pos();
    // A literal of the grid, not a resource; the menu shows it in the shown script like its other items.
    const QString deleteText = g_nLanguage != 0 ? QString::fromUtf8("删除 机器预置场景(&D)")
                                                : QStringLiteral("Delete Machine Preset(&D)");
    // m_cellMenu keeps the pressed cell while the menu is shown.
    m_cellMenu = m_cellButtonDown;
    platform::ui::ModifyMenu(*m_mnuCell, ID_GRID_DELETE_PRESET, deleteText);
    // The chosen command goes to the grid's message parent, the same window that OnLButtonUp posts
    // to.
    platform::ui::TrackPopupMenu(*m_mnuCell, screen, platform::ui::MessageParentOf(this),
                                 platform::ui::PopupResult::SendCommand);
    // Without a right-button release the mode would wait for the next left press and block the keys.
    m_nMouseMode = GMM_IDLE;
}

BOOL CGridCtrl::OnMouseWheel(UINT, short zDelta, CPoint)
{
    const platform::Hwnd self = GetSafeHwnd();
    // One WM_VSCROLL per step is posted to the grid's own window, so the scrolling runs after this
    // handler rather than inside it.
    const auto post = [self](int times, UINT code) {
        for (int i = 0; i < times; ++i)
            platform::PostMessage(self, WM_VSCROLL, code);
    };
    if (m_nWheelLines == -1) {
        // Worked case: zDelta 240 gives 2 pages and two SB_PAGEUP posts, and -120 gives one
        // SB_PAGEDOWN. A partial notch such as 60 gives 0 and posts nothing.
        const int pages = zDelta / kWheelDelta;
        pages > 0 ? post(pages, SB_PAGEUP) : post(-pages, SB_PAGEDOWN);
    } else {
        // Multiplying before dividing keeps partial notches: with 3 lines per notch, a delta of 40
        // still gives 1 line.
        const int lines = zDelta * m_nWheelLines / kWheelDelta;
        lines > 0 ? post(lines, SB_LINEUP) : post(-lines, SB_LINEDOWN);
    }
    return TRUE;
}

void CGridCtrl::OnHeaderRowClick(CCellPos cell)
{
    if (!IsValid(cell))
        return;
    if (m_bRowMode) {
        if (!m_bHeaderSort)
            return;
        // The wait cursor covers only the sort and the repaint, and it is restored before the
        // return.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Clicking the sorted column again flips its order; any other column starts ascending.
        if (cell.col == m_nSortColumn) {
            m_bSortAscending = !m_bSortAscending;
        } else {
            m_bSortAscending = TRUE;
            m_nSortColumn = cell.col;
        }
        SortByText(m_nSortColumn, m_bSortAscending);
        viewport()->update();
        QApplication::restoreOverrideCursor();
        return;
    }
    // Outside row mode, a header click in a fixed column selects all; elsewhere it selects whole
    // columns.
    m_nMouseMode = cell.col < m_nFixedColCount ? GMM_SELECTALL : GMM_SELECTCOLS;
    ExtendSelection(cell);
}

void CGridCtrl::OnHeaderColClick(CCellPos cell)
{
    if (!IsValid(cell))
        return;
    // A press in the fixed rows selects all; otherwise it selects whole rows.
    m_nMouseMode = cell.row < m_nFixedRowCount ? GMM_SELECTALL : GMM_SELECTROWS;
    ExtendSelection(cell);
}

QPixmap CGridCtrl::MakeDragImage(CPoint* pHotSpot)
{
    CRect rect;
    if (!GetCellBounds(m_cellCurrent, &rect))
        return {};
    // The cell is moved to the origin. Bounds (40,20)-(119,39) give an 80×20 image with the hot
    // spot at (79,19).
    const CRect cell(0, 0, rect.right - rect.left, rect.bottom - rect.top);
    if (pHotSpot)
        *pHotSpot = {cell.right, cell.bottom};
    QImage image(cell.right + 1, cell.bottom + 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        grid::GridDC dc(painter, CRect(0, 0, image.width(), image.height()));
        DrawCell(dc, m_cellCurrent.row, m_cellCurrent.col, cell, TRUE);
    }
    // The cell background is the mask colour.
    QPixmap pixmap = QPixmap::fromImage(image);
    // Any pixel in exactly this colour becomes transparent, wherever it lies in the cell.
    pixmap.setMask(pixmap.createMaskFromColor(platform::ui::ToQColor(m_clrCellBack)));
    return pixmap;
}

void CGridCtrl::SetCapture()
{
    // Capture here is only this flag, which OnLButtonUp and ReleaseCapture test.
    m_bHasCapture = true;
}

void CGridCtrl::ReleaseCapture()
{
    if (!m_bHasCapture)
        return;
    m_bHasCapture = false;
    // OnCaptureChanged runs only when a held capture is actually released, with no new owner.
    OnCaptureChanged(nullptr);
}

void CGridCtrl::mousePressEvent(QMouseEvent* event)
{
    // The second press of a double click arrives as the double click alone, as on the platform.
    const QPoint at = event->position().toPoint();
    // Worked case, with a 400 ms system interval: a left press 200 ms after the last one and 2
    // pixels away counts as the second press, and it is dropped.
    const bool second = event->button() == Qt::LeftButton && m_lastLeftPress &&
                        event->timestamp() - m_lastLeftPress->time <= ulong(QApplication::doubleClickInterval()) &&
                        (at - m_lastLeftPress->point).manhattanLength() <= QApplication::startDragDistance();
    // The stored press is cleared on every press, and a second press stores none, so a third quick
    // press counts as a new first one.
    m_lastLeftPress.reset();
    if (event->button() == Qt::LeftButton && !second)
        m_lastLeftPress = LeftPress{event->timestamp(), at};
    if (second)
        return;
    // m_keyModifiers holds the event's modifiers only while the press handlers run.
    m_keyModifiers = event->modifiers();
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(KeyFlags(event) | grid::MK_LBUTTON, PointOf(event));
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(KeyFlags(event) | grid::MK_RBUTTON, PointOf(event));
    m_keyModifiers = Qt::NoModifier;
}

void CGridCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(KeyFlags(event), PointOf(event));
}

void CGridCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk(KeyFlags(event), PointOf(event));
}

void CGridCtrl::mouseMoveEvent(QMouseEvent*)
{
    // Nothing follows the pointer: no divider hover, no drag start, no title tip, no auto-scroll.
}

void CGridCtrl::wheelEvent(QWheelEvent* event)
{
    const QPoint p = event->position().toPoint();
    // Only the vertical angle delta is passed on, so a purely horizontal wheel movement scrolls
    // nothing.
    OnMouseWheel(KeyFlags(event), short(event->angleDelta().y()), CPoint(p.x(), p.y()));
    event->accept();
}

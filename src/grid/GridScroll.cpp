// Scrolling: the scroll-bar requests of both bars, scrolling a cell into view, the auto-scroll step and the end
// of a capture.
#include "grid/GridCtrl.h"

#include "grid/TitleTip.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/VirtualKeys.h"

#include <QCursor>
#include <QScrollBar>

void CGridCtrl::OnVScroll(UINT nSBCode)
{
    Scroll(SB_VERT, nSBCode);
}

void CGridCtrl::OnHScroll(UINT nSBCode)
{
    Scroll(SB_HORZ, nSBCode);
}

// Handles one scroll-bar code for either bar. Everything the cases need is read once before the
// bar moves, so pos, origin and the extents describe the view as it was. Each case compares
// against them after SetScrollPosition to choose between shifting the pixels already drawn and
// repainting.
void CGridCtrl::Scroll(int nBar, UINT nSBCode)
{
    // Using a bar gives the grid focus, and any title tip is hidden because the cells under it are
    // about to move.
    if (!hasFocus())
        setFocus();
    if (m_wndTitleTip)
        m_wndTitleTip->Hide();
    const bool vertical = nBar == SB_VERT;
    const int pos = GetScrollPosition(nBar);
    const CCellPos origin = GetScrollOriginCell();
    const int originIndex = vertical ? origin.row : origin.col;
    const int fixedCount = vertical ? m_nFixedRowCount : m_nFixedColCount;
    const int fixedExtent = vertical ? GetFixedRowsHeight() : GetFixedColsWidth();
    // The limit is the scrollable content size less one, or 0 when all of it fits, as
    // ApplyScrollBars sets it.
    const int limit = vertical ? m_nVScrollLimit : m_nHScrollLimit;
    const CRect client = GetClientRect();
    const int clientExtent = vertical ? client.Height() : client.Width();
    const auto sizeOf = [&](int i) { return vertical ? GetRowHeight(i) : GetColWidth(i); };
    // The part of the client that scrolls: everything past the fixed rows (or columns).
    const QRect moving = vertical ? QRect(0, fixedExtent, client.Width(), std::max(0, client.Height() - fixedExtent))
                                  : QRect(fixedExtent, 0, std::max(0, client.Width() - fixedExtent), client.Height());
    // Moves what is shown by the distance the bar moved; the uncovered strip is repainted.
    const auto shift = [&](int step) {
        // moved is the distance the bar really went. It differs from step when the bar clamps: a
        // 20-pixel row at pos 100 with a highest position of 110 moves only 10, so the strip is
        // repainted rather than shifted by 20.
        const int moved = GetScrollPosition(nBar) - pos;
        if (moved == step)
            vertical ? viewport()->scroll(0, -step, moving) : viewport()->scroll(-step, 0, moving);
        else
            viewport()->update(moving);
    };

    switch (nSBCode) {
    case SB_LINEDOWN:
        if (pos < limit) {
            // One line down is the size of the first scrolled row or column shown, so a 25-pixel
            // origin row raises pos by 25 and the next row lines up at the edge.
            const int step = sizeOf(originIndex);
            SetScrollPosition(nBar, pos + step);
            if (GetScrollPosition(nBar) == pos)
                return; // the bar stops at its highest position
            shift(step);
        }
        break;
    case SB_LINEUP:
        // This needs a scrollable row or column before the origin. The step is that one's size, so
        // it comes back into view whole, and the position never goes below 0.
        if (pos > 0 && originIndex > fixedCount) {
            const int step = sizeOf(originIndex - 1);
            SetScrollPosition(nBar, std::max(0, pos - step));
            shift(-step);
        }
        break;
    case SB_PAGEDOWN:
        if (pos < limit) {
            // A page is the scrolling part of the client: a 400-pixel client with 30 pixels of
            // fixed rows raises pos by 370, capped at the limit. The distance is not a whole
            // number of lines, so the strip is repainted.
            SetScrollPosition(nBar, std::min(limit, pos + clientExtent - fixedExtent));
            viewport()->update(moving);
        }
        break;
    case SB_PAGEUP:
        if (pos > 0) {
            SetScrollPosition(nBar, std::max(0, pos - (clientExtent - fixedExtent)));
            viewport()->update(moving);
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        // The tracked slider position is committed as the value. The view is repainted only when
        // the drag changes which cell leads it, so a drag inside one row draws nothing.
        SetScrollPosition(nBar, GetScrollPosition(nBar, TRUE));
        if (GetScrollOriginCell() != origin)
            viewport()->update(moving);
        break;
    case SB_TOP:
        if (pos > 0) {
            SetScrollPosition(nBar, 0);
            // Top and bottom repaint the whole viewport rather than just the moving strip.
            viewport()->update();
        }
        break;
    case SB_BOTTOM:
        if (pos < limit) {
            // Qt clamps this value to the bar's maximum, which is the limit less the page plus
            // one.
            SetScrollPosition(nBar, limit);
            viewport()->update();
        }
        break;
    // Other codes, such as the end of a scroll, change nothing.
    default:
        break;
    }
}

// Turns a slider action of either bar into the matching scroll-bar code and runs it through
// Scroll; an action with no matching code is dropped.
void CGridCtrl::OnScrollBarAction(int nBar, int action)
{
    QScrollBar* bar = nBar == SB_VERT ? verticalScrollBar() : horizontalScrollBar();
    UINT code = SB_ENDSCROLL;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
    case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
    case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
    case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
    case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
    case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
    case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
    default: return;
    }
    // The bar has moved its slider already; our handler decides where it goes.
    if (code != SB_THUMBTRACK)
        bar->setSliderPosition(bar->value());
    // Resetting the slider to value() lets Scroll start from where the bar stood before the
    // action. A thumb drag keeps its slider, because Scroll reads it as the tracked position.
    Scroll(nBar, code);
}

// Brings a cell into view by line steps, sending one scroll message for each column or row the
// cell lies beyond the visible span. For example, column 12 with column 9 last shown sends three
// right steps, and a negative count sends none. The span is read once, before any step.
void CGridCtrl::ScrollToCell(int row, int col)
{
    const CCellSpan shown = GetVisibleScrollSpan();
    const platform::Hwnd self = GetSafeHwnd();
    const auto repeat = [self](int times, UINT message, UINT code) {
        for (int i = 0; i < times; ++i)
            platform::SendMessage(self, message, code);
    };
    repeat(col - shown.GetMaxCol(), WM_HSCROLL, SB_LINERIGHT);
    repeat(shown.GetMinCol() - col, WM_HSCROLL, SB_LINELEFT);
    repeat(row - shown.GetMaxRow(), WM_VSCROLL, SB_LINEDOWN);
    repeat(shown.GetMinRow() - row, WM_VSCROLL, SB_LINEUP);
    CRect rect;
    if (!GetCellBounds(row, col, &rect))
        return;
    // A cell that is only partly shown at the right or bottom edge gets one more step; a cell with
    // no bounds stops the method before this point.
    const CRect client = GetClientRect();
    if (rect.right >= client.right)
        platform::SendMessage(self, WM_HSCROLL, SB_LINERIGHT);
    if (rect.bottom >= client.bottom)
        platform::SendMessage(self, WM_VSCROLL, SB_LINEDOWN);
}

// Runs the auto-scroll step of a drag on each tick of the scroll timer and ignores other timers.
// The cursor is taken in viewport coordinates.
void CGridCtrl::OnTimer(UINT nIDEvent)
{
    if (nIDEvent != kScrollTimerId)
        return;
    const QPoint cursor = viewport()->mapFromGlobal(QCursor::pos());
    const CRect client = GetClientRect();
    const int fixedHeight = GetFixedRowsHeight();
    const int fixedWidth = GetFixedColsWidth();
    const platform::Hwnd self = GetSafeHwnd();
    // The clamped coordinates keep the point probed for a cell inside the client along the other
    // axis.
    const int x = std::clamp(cursor.x(), client.left, client.right);
    const int y = std::clamp(cursor.y(), client.top, client.bottom);
    // Below the client, the Down key moves the view and the selection grows to the cell at the
    // bottom edge. Over or above the fixed rows, the view moves up and the selection grows to the
    // first row under them, one pixel inside. Both axes can act on one tick, so a diagonal drag
    // scrolls both ways.
    if (cursor.y() > client.bottom) {
        platform::SendMessage(self, WM_KEYDOWN, VK_DOWN);
        ExtendSelection(CellFromPoint({x, client.bottom}, TRUE));
    } else if (cursor.y() < fixedHeight) {
        platform::SendMessage(self, WM_KEYDOWN, VK_UP);
        ExtendSelection(CellFromPoint({x, fixedHeight + 1}, TRUE));
    }
    if (cursor.x() > client.right) {
        platform::SendMessage(self, WM_KEYDOWN, VK_RIGHT);
        ExtendSelection(CellFromPoint({client.right, y}, TRUE));
    } else if (cursor.x() < fixedWidth) {
        platform::SendMessage(self, WM_KEYDOWN, VK_LEFT);
        ExtendSelection(CellFromPoint({fixedWidth + 1, y}, TRUE));
    }
}

// Capture passing to the grid itself changes nothing. Capture passing elsewhere stops the
// auto-scroll timer, zeroing its id so it is not killed twice, and ends a drag; the selection
// mouse modes are left as they are.
void CGridCtrl::OnCaptureChanged(QWidget* pWnd)
{
    if (pWnd == this)
        return;
    if (m_nScrollTimer != 0) {
        KillTimer(m_nScrollTimer);
        m_nScrollTimer = 0;
    }
    if (m_nMouseMode == GMM_DRAGGING)
        m_nMouseMode = GMM_IDLE;
}

// The keyboard and scrolling: key moves with their wraps and edges, pages, Home and End, Tab, Delete; scrolling
// a cell into view; the wheel.
#include "GridTestSupport.h"

#include "platform/ui/VirtualKeys.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWheelEvent>

using grid_test::GridHost;
using grid_test::Notice;

namespace {

// 12 x 5 with one fixed row and column, rows of 20 and columns of 50 pixels, in a client of 200 x 100.
struct KeyGrid {
    // Rows total 240 pixels and columns 250, more than the 200 x 100 client, so both directions
    // scroll.
    KeyGrid()
    {
        grid_test::Place(grid, host, CRect(0, 0, 200, 100));
        for (int row = 0; row < 12; ++row)
            grid.SetRowHeight(row, 20);
        for (int col = 0; col < 5; ++col)
            grid.SetColWidth(col, 50);
        // Called after the sizes are set so that the scroll limits match them.
        grid.UpdateScrollBars();
        // With editing off, moving to a cell selects it, which the key cases check.
        grid.SetEditEnabled(FALSE);
    }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&grid, Qt::Key(key), modifiers);
    }

    GridHost host;
    CGridCtrl grid{12, 5, 1, 1};
};

} // namespace

TEST(GridKeyboard, KeysMoveTheCurrentCellWithTheirWrapsAndEdges)
{
    struct Case {
        const char* what;
        CCellPos start;
        int key;
        Qt::KeyboardModifiers modifiers;
        CCellPos want;
    };
    const Case cases[] = {
        {"down", {3, 2}, Qt::Key_Down, {}, {4, 2}},
        {"down from the last row wraps to row 1", {11, 2}, Qt::Key_Down, {}, {1, 2}},
        {"up from the first non-fixed row wraps to the last", {1, 2}, Qt::Key_Up, {}, {11, 2}},
        {"right", {3, 1}, Qt::Key_Right, {}, {3, 2}},
        {"right stops at the last column", {3, 4}, Qt::Key_Right, {}, {3, 4}},
        {"left stops at the first non-fixed column", {3, 1}, Qt::Key_Left, {}, {3, 1}},
        {"home keeps the column", {7, 3}, Qt::Key_Home, {}, {1, 3}},
        {"end", {2, 3}, Qt::Key_End, {}, {11, 3}},
        {"tab", {4, 2}, Qt::Key_Tab, {}, {4, 3}},
        {"tab wraps to the next row", {4, 4}, Qt::Key_Tab, {}, {5, 1}},
        {"tab on the last cell goes to row 1", {11, 4}, Qt::Key_Tab, {}, {1, 1}},
        {"shift+tab wraps to the previous row", {5, 1}, Qt::Key_Backtab, Qt::ShiftModifier, {4, 4}},
        {"shift+tab on the first cell stays", {1, 1}, Qt::Key_Backtab, Qt::ShiftModifier, {1, 1}},
        {"page down on the last page goes to the last row", {9, 2}, Qt::Key_PageDown, {}, {11, 2}},
        {"page up on the first page goes to the first row", {3, 2}, Qt::Key_PageUp, {}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyGrid k;
        // Page down is tested on the last page, so the view is scrolled to the bottom first.
        if (c.key == Qt::Key_PageDown)
            k.grid.SetScrollPosition(SB_VERT, k.grid.GetVScrollLimit());
        k.grid.SetCurrentCell(c.start);
        // Clearing here leaves only the notices sent by the key press.
        k.host.notices.clear();
        k.Press(c.key, c.modifiers);
        EXPECT_EQ(k.grid.GetCurrentCell(), c.want);
        if (c.want == c.start) {
            // A key that leaves the current cell where it was sends no notice.
            EXPECT_TRUE(k.host.notices.empty());
            continue;
        }
        // A key move leaves the old cell with -100 but sends no -101, and selects the new cell.
        EXPECT_EQ(k.host.notices, (std::vector<Notice>{{GCN_LEAVECELL, c.start.row, c.start.col}}));
        EXPECT_EQ(k.grid.GetItemState(c.want.row, c.want.col), UINT(GCS_SELECTED));
    }
}

TEST(GridKeyboard, MovingPastTheBottomEdgeScrollsTheCellIntoView)
{
    KeyGrid k;
    k.grid.SetCurrentCell(3, 1);
    // If the client is 100 pixels high, rows 1 to 4 fill y 20 to 99 under the fixed row. The moves
    // to rows 5, 6 and 7 then each have to scroll.
    for (int i = 0; i < 4; ++i) {
        k.Press(Qt::Key_Down);
        EXPECT_TRUE(k.grid.IsCellVisible(k.grid.GetCurrentCell())) << k.grid.GetCurrentCell().row;
    }
    EXPECT_GT(k.grid.GetScrollOriginCell().row, 1);
}

TEST(GridKeyboard, PageDownMovesByTheRowsScrolled)
{
    KeyGrid k;
    k.grid.SetCurrentCell(2, 1);
    const int before = k.grid.GetScrollOriginCell().row;
    k.Press(Qt::Key_PageDown);
    const int moved = k.grid.GetScrollOriginCell().row - before;
    EXPECT_GT(moved, 0);
    // The current cell moves down by the same number of rows as the scroll origin did.
    EXPECT_EQ(k.grid.GetCurrentCell(), CCellPos(2 + moved, 1));
    for (int i = 0; i < 6; ++i)
        k.Press(Qt::Key_PageDown);
    // Further presses stop at the last row, 11.
    EXPECT_EQ(k.grid.GetCurrentCell(), CCellPos(11, 1));
}

TEST(GridKeyboard, DeleteClearsEvenWithEditingOffButNeverAReadOnlyCell)
{
    KeyGrid k;
    k.grid.SetItemText(2, 2, "text");
    k.grid.SetCurrentCell(2, 2);
    k.host.notices.clear();
    // Delete clears the cell even though KeyGrid turned editing off.
    k.Press(Qt::Key_Delete);
    EXPECT_EQ(k.grid.GetItemText(2, 2), "");
    EXPECT_TRUE(k.grid.IsModified(2, 2));
    EXPECT_EQ(k.host.notices, (std::vector<Notice>{{GCN_CELLCLEARED, 2, 2}}));

    k.grid.SetItemText(3, 2, "kept");
    k.grid.SetItemState(3, 2, GCS_READONLY);
    k.grid.SetCurrentCell(3, 2);
    k.host.notices.clear();
    k.Press(Qt::Key_Delete);
    EXPECT_EQ(k.grid.GetItemText(3, 2), "kept");
    // A read-only cell keeps its text, and no notice is sent.
    EXPECT_TRUE(k.host.notices.empty());
}

TEST(GridKeyboard, ScrollToCellBringsACellPastTheRightEdgeWhollyIntoView)
{
    KeyGrid k;
    ASSERT_FALSE(k.grid.IsCellVisible(2, 4));
    k.grid.ScrollToCell(2, 4);
    CRect bounds;
    ASSERT_TRUE(k.grid.GetCellBounds(2, 4, &bounds));
    // Before scrolling, column 4 spans x 200 to 249, wholly past the client's right edge.
    EXPECT_LT(bounds.right, k.grid.GetClientRect().right) << "not cut off";
    EXPECT_EQ(k.grid.GetVisibleScrollSpan().GetMaxCol(), 4);
    k.grid.ScrollToCell(1, 0);
    // Asking for fixed column 0 scrolls back to the first scrolled row and column.
    EXPECT_EQ(k.grid.GetScrollOriginCell(), CCellPos(1, 1)) << "a fixed cell scrolls back to the start";
}

TEST(GridKeyboard, AWheelNotchPostsThreeLineScrolls)
{
    KeyGrid k;
    // An angle delta of -120 is one notch towards the user, which scrolls down.
    QWheelEvent down(QPointF(60, 30), k.grid.viewport()->mapToGlobal(QPointF(60, 30)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(k.grid.viewport(), &down);
    // The event is sent directly, but the scrolls it causes are posted, so nothing moves until the
    // event queue is processed.
    EXPECT_EQ(k.grid.GetScrollOriginCell().row, 1) << "posted, not sent";
    QApplication::processEvents();
    // Three line steps of one 20-pixel row each move the origin from row 1 to row 4.
    EXPECT_EQ(k.grid.GetScrollOriginCell().row, 4);
}

TEST(GridKeyboard, LineStepsStopWhereTheBarStops)
{
    KeyGrid k;
    for (int i = 0; i < 20; ++i)
        platform::SendMessage(k.grid.GetSafeHwnd(), WM_VSCROLL, SB_LINEDOWN);
    const int limit = k.grid.GetScrollPosition(SB_VERT);
    // If the client is 100 pixels high, the limit is 240 - 100 = 140.
    EXPECT_EQ(limit, k.grid.GetTotalHeight() - k.grid.GetClientRect().Height());
    // The division rounds up: at 140 the origin is 1 + 159 / 20 = 8.
    EXPECT_EQ(k.grid.GetScrollOriginCell().row, 1 + (limit + 19) / 20) << "the first row not wholly above";
    for (int i = 0; i < 20; ++i)
        platform::SendMessage(k.grid.GetSafeHwnd(), WM_VSCROLL, SB_LINEUP);
    // Line steps upward stop at 0.
    EXPECT_EQ(k.grid.GetScrollPosition(SB_VERT), 0);
}

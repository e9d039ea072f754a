// Where cells lie: the point tests, spans, corners, visibility, dividers and the scroll origin; the row sorts and
// the search by state.
#include "GridTestSupport.h"

#include "grid/GridGeometry.h"

#include <gtest/gtest.h>

using namespace grid;

namespace {

// Row heights 20 (fixed), 10, 10, 10; column widths 30 (fixed), 40, 40, 40; a client of 100 x 35.
const int kHeights[] = {20, 10, 10, 10};
// The totals are 50 pixels high and 150 wide, so the grid overhangs the 100 x 35 client in both
// directions.
const int kWidths[] = {30, 40, 40, 40};

// The layout holds spans over the static arrays, so it stays valid after Sample returns. vPos and
// hPos are scroll offsets in pixels.
GridLayout Sample(int vPos = 0, int hPos = 0)
{
    GridLayout g;
    g.rowHeights = kHeights;
    g.colWidths = kWidths;
    g.fixedRows = 1;
    g.fixedCols = 1;
    g.vScrollPos = vPos;
    g.hScrollPos = hPos;
    g.clientWidth = 100;
    g.clientHeight = 35;
    return g;
}

} // namespace

TEST(GridGeometry, CellFromPointUsesStrictEndsAndTheFixedFlag)
{
    struct Case {
        CPoint pt;
        bool allowFixed;
        int hPos;
        CCellPos want;
    };
    // Column 1 covers x 30 to 69 and row 1 covers y 20 to 29, both ends inclusive. The last row
    // ends at y 49, so y 50 gives row -1 while the column is still found, and x -1 lies before
    // column 0. With hPos 40, column 1 has scrolled out, so x 30 falls in column 2.
    const Case cases[] = {
        {{29, 19}, true, 0, {0, 0}},    // last pixel of the fixed corner
        {{29, 19}, false, 0, {-1, -1}}, // fixed area refused
        {{30, 20}, false, 0, {1, 1}},   // first pixel after both fixed ends
        {{69, 29}, false, 0, {1, 1}},   // last pixel of column 1 and of row 1
        {{70, 30}, false, 0, {2, 2}},
        {{149, 49}, false, 0, {3, 3}},
        {{149, 50}, false, 0, {-1, 3}}, // rows run out below
        {{150, 25}, false, 0, {1, -1}}, // past the last column
        {{-1, 25}, true, 0, {1, -1}},
        {{30, 25}, false, 40, {1, 2}},  // scrolled one column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pt.x << "," << c.pt.y);
        EXPECT_EQ(CellFromPoint(Sample(0, c.hPos), c.pt, c.allowFixed), c.want);
    }
}

TEST(GridGeometry, ScrollOriginFollowsThePositionsAndStopsAtTheLastIndex)
{
    struct Case {
        int vPos, hPos;
        CCellPos want;
    };
    // The origin is the first scrolled row whose offset from the top of row 1 is at least the
    // position. Rows start at offsets 0, 10 and 20, so positions 5 and 10 give row 2 and 11 gives
    // row 3. Columns start at 0, 40 and 80 and work the same way. A position past the content
    // stops at index 3.
    const Case cases[] = {{0, 0, {1, 1}}, {5, 1, {2, 2}}, {10, 40, {2, 2}}, {11, 41, {3, 3}}, {500, 500, {3, 3}}};
    for (const Case& c : cases)
        EXPECT_EQ(ScrollOriginCell(Sample(c.vPos, c.hPos)), c.want) << c.vPos << "," << c.hPos;

    GridLayout onlyFixed = Sample();
    onlyFixed.rowHeights = std::span<const int>(kHeights, 1);
    // With only the fixed row, the answer is 1, one past the last row.
    EXPECT_EQ(ScrollOriginCell(onlyFixed).row, 1) << "no non-fixed row: the fixed count";
}

TEST(GridGeometry, SpansCornersAndBounds)
{
    CRect extent;
    // Column 2 spans x 70 to 109 and row 2 spans y 30 to 39. Both are cut by the client, so they
    // count as visible but not as fully visible.
    EXPECT_EQ(VisibleScrollSpan(Sample(), &extent), CCellSpan(1, 1, 2, 2));
    EXPECT_EQ(extent, CRect(0, 0, 100, 35)) << "cut to the client";
    EXPECT_EQ(FullyVisibleScrollSpan(Sample()), CCellSpan(1, 1, 1, 1));

    CRect bounds;
    ASSERT_TRUE(CellBounds(Sample(), 2, 2, &bounds));
    EXPECT_EQ(bounds, CRect(70, 30, 109, 39)) << "inclusive: right = left + width - 1";
    CRect span;
    ASSERT_TRUE(SpanBounds(Sample(), CCellSpan(2, 2, 2, 2), &span));
    EXPECT_EQ(span, bounds);
    ASSERT_TRUE(SpanBounds(Sample(), CCellSpan(0, 0, 3, 3), &span));
    // The whole grid is 150 x 50 pixels, with inclusive ends at 149 and 49.
    EXPECT_EQ(span, CRect(0, 0, 149, 49));

    // At vPos 10, row 1 lies wholly above the scrolled area, so it has no bounds.
    EXPECT_FALSE(CellBounds(Sample(10, 0), 1, 1, &bounds)) << "scrolled out above";
    ASSERT_TRUE(CellBounds(Sample(10, 0), 0, 1, &bounds)) << "fixed rows never scroll out";
    // Row 4 does not exist in a four-row grid.
    EXPECT_FALSE(CellBounds(Sample(), 4, 0, &bounds));

    EXPECT_TRUE(CellVisible(Sample(), 2, 2));
    EXPECT_FALSE(CellVisible(Sample(), 2, 3)) << "its left edge 110 lies past the client";
    EXPECT_FALSE(CellVisible(Sample(), 3, 1)) << "its top edge 40 lies past the client";
    EXPECT_FALSE(CellVisible(Sample(10, 0), 1, 1));
}

TEST(GridGeometry, DividersLieWithinTheGripOfAnEdgeInTheFixedArea)
{
    struct Case {
        CPoint pt;
        bool row, col;
    };
    // A row divider is found over the fixed columns (x below 30) near a row's top or bottom edge,
    // and a point at x 40 finds none. A column divider is found over the fixed row (y below 20)
    // near a column's edges. Row 1's edges are at y 20 and 30, column 1's are at x 30 and 70, and
    // the grip passed is 3.
    const Case cases[] = {
        {{5, 2}, false, false},  // row 0 has no divider above it
        {{5, 22}, true, false},  // two pixels below the top of row 1
        {{5, 25}, false, false}, // the middle of row 1
        {{5, 28}, true, false},  // two pixels above the bottom of row 1
        {{40, 22}, false, false}, // right of the fixed columns: no row divider
        {{32, 5}, false, true},  // two pixels right of the left edge of column 1
        {{50, 5}, false, false},
        {{68, 5}, false, true},
        {{2, 5}, false, false},  // column 0 has no divider before it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pt.x << "," << c.pt.y);
        EXPECT_EQ(OverRowDivider(Sample(), c.pt, 3), c.row);
        EXPECT_EQ(OverColDivider(Sample(), c.pt, 3), c.col);
    }
}

TEST(GridGeometry, ScrollLimitsAreZeroWhenTheContentFitsAndTheOriginFollowsTheBars)
{
    grid_test::GridHost host;
    // Default sizes for 3 x 3 cells fit in 300 x 200, so neither bar can scroll.
    CGridCtrl fits(3, 3, 1, 1);
    grid_test::Place(fits, host, CRect(0, 0, 300, 200));
    EXPECT_EQ(fits.GetVScrollLimit(), 0);
    EXPECT_EQ(fits.GetHScrollLimit(), 0);

    CGridCtrl tall(40, 3, 1, 1);
    grid_test::Place(tall, host, CRect(0, 0, 200, 100));
    for (int row = 0; row < 40; ++row)
        tall.SetRowHeight(row, 10);
    for (int col = 0; col < 3; ++col)
        tall.SetColWidth(col, 30);
    tall.UpdateScrollBars();
    // For instance, if the client is 100 pixels high, page is 90 and content is 390. The limit is
    // then 389 and the largest position is 300.
    const int page = tall.GetClientRect().Height() - tall.GetFixedRowsHeight();
    const int content = tall.GetTotalHeight() - tall.GetFixedRowsHeight();
    EXPECT_EQ(tall.GetVScrollLimit(), content - 1);
    tall.SetScrollPosition(SB_VERT, 1000000);
    EXPECT_EQ(tall.GetScrollPosition(SB_VERT), content - page) << "limit - page + 1";
    tall.SetScrollPosition(SB_VERT, 25);
    // Rows 1 to 4 start at offsets 0, 10, 20 and 30 from the first scrolled row, and 30 is the
    // first that is at least 25.
    EXPECT_EQ(tall.GetScrollOriginCell(), CCellPos(1 + 3, 1)) << "rows of 10 pixels: 30 > 25";
    CPoint corner;
    // Row 2 is scrolled out above. Row 4, as the origin, is drawn straight below the fixed row at
    // y 10, not at 10 + 30 - 25, and x 30 is just past the fixed column.
    EXPECT_FALSE(tall.GetCellCorner(2, 1, &corner));
    ASSERT_TRUE(tall.GetCellCorner(4, 1, &corner));
    EXPECT_EQ(corner, CPoint(30, 10));
}

TEST(GridSort, SortByTextIsCaseSensitiveMovesHeightsAndNeverSwapsEqualTexts)
{
    CGridCtrl grid(6, 2, 1, 0);
    const char* texts[] = {"head", "b", "B", "a", "b", "A"};
    for (int row = 0; row < 6; ++row) {
        grid.SetItemText(row, 0, texts[row]);
        // Column 1 holds each row's original index, so the checks can tell where each row went.
        grid.SetItemData(row, 1, row);
        grid.SetRowHeight(row, 10 + row);
    }
    ASSERT_TRUE(grid.SortByText(0, TRUE));
    QStringList order;
    for (int row = 0; row < 6; ++row)
        order << grid.GetItemText(row, 0);
    // The comparison is case-sensitive in code-point order, so capitals come first. Row 0 is fixed
    // and stays on top.
    EXPECT_EQ(order, QStringList({"head", "A", "B", "a", "b", "b"}));
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(grid.GetRowHeight(row), 10 + grid.GetItemData(row, 1)) << "heights move with their rows";

    ASSERT_TRUE(grid.SortByText(0, FALSE));
    // Descending order puts the lower-case "b" rows first and "A" last.
    EXPECT_EQ(grid.GetItemText(1, 0), "b");
    EXPECT_EQ(grid.GetItemText(5, 0), "A");

    // All texts equal: no row moves.
    CGridCtrl same(5, 2);
    for (int row = 0; row < 5; ++row) {
        same.SetItemText(row, 0, "x");
        same.SetItemData(row, 1, row);
    }
    // With every text equal, each data value must still be in its own row after the sort.
    ASSERT_TRUE(same.SortByText(0, TRUE, 0, -1));
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(same.GetItemData(row, 1), row);
    EXPECT_FALSE(same.SortByText(2, TRUE, 0, -1)) << "no such column";
    EXPECT_FALSE(same.SortByText(0, TRUE, 3, 3)) << "an empty range";
}

TEST(GridSort, SortByDataUsesTheCallback)
{
    CGridCtrl grid(5, 1, 1, 0);
    const LPARAM values[] = {0, 30, 10, 40, 20};
    for (int row = 0; row < 5; ++row)
        grid.SetItemData(row, 0, values[row]);
    // Returning b - a sorts larger values first, so 30, 10, 40, 20 in rows 1 to 4 become 40, 30,
    // 20, 10. Fixed row 0 keeps its 0.
    const auto descending = [](LPARAM a, LPARAM b, LPARAM) { return int(b - a); };
    ASSERT_TRUE(grid.SortByData(descending, 0, TRUE, 0));
    EXPECT_EQ(grid.GetItemData(1, 0), 40);
    EXPECT_EQ(grid.GetItemData(4, 0), 10);
}

TEST(GridSearch, FindNextCellByDirection)
{
    CGridCtrl grid(5, 5, 1, 1);
    grid.SetItemState(1, 3, GCS_MODIFIED);
    grid.SetItemState(3, 1, GCS_READONLY);
    grid.SetItemState(3, 2, GCS_SELECTED);
    grid.SetItemState(4, 4, GCS_DROPTARGET);
    struct Case {
        CCellPos start;
        int flags;
        CCellPos want;
    };
    const int all = GCS_MODIFIED | GCS_READONLY | GCS_SELECTED | GCS_DROPTARGET;
    // The marked cells are (1,3), (3,1), (3,2) and (4,4). With no start cell, the search finds
    // (1,3) first, and from there (3,1). Searching below and to the right of (2,1) skips (3,1),
    // which sits in column 1 itself. Only cells whose state matches the flags count, so (3,2) is
    // passed over when looking left for a read-only cell from (3,4).
    const Case cases[] = {
        {{-1, -1}, all | GNI_BELOW | GNI_TOLEFT | GNI_TORIGHT, {1, 3}},
        {{1, 3}, all | GNI_BELOW | GNI_TOLEFT | GNI_TORIGHT, {3, 1}},
        {{2, 1}, all | GNI_BELOW | GNI_TORIGHT, {3, 2}},           // block below and to the right of column 1
        {{4, 2}, GCS_SELECTED | GNI_ABOVE, {3, 2}},
        {{0, 4}, GCS_DROPTARGET | GNI_BELOW, {4, 4}},
        {{3, 4}, GCS_READONLY | GNI_TOLEFT, {3, 1}},
        {{1, 1}, GCS_MODIFIED | GNI_TORIGHT, {1, 3}},
        {{1, 1}, GCS_READONLY | GNI_TORIGHT, {-1, -1}},            // state not asked for in that row
        {{1, 1}, all, {-1, -1}},                                    // no direction
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.row << "," << c.start.col << " flags " << c.flags);
        EXPECT_EQ(grid.FindNextCell(c.start, c.flags), c.want);
    }
}

TEST(GridMeasure, StretchSpreadsTheDifferenceAndStopsAtZero)
{
    grid_test::GridHost host;
    CGridCtrl grid(1, 3);
    grid_test::Place(grid, host, CRect(0, 0, 101, 50));
    for (int col = 0; col < 3; ++col)
        grid.SetColWidth(col, 35 + col);
    // The seven extra pixels split into two per column, and the remainder of one comes off column
    // 0.
    grid.StretchColumnsToClient(); // 36 * 3 = 108 - 1: 7 too wide
    EXPECT_EQ(grid.GetColWidth(0), 35 - 2 - 1);
    EXPECT_EQ(grid.GetColWidth(1), 36 - 2);
    EXPECT_EQ(grid.GetColWidth(2), 37 - 2);

    grid.SetColWidth(0, 300);
    grid.SetColWidth(1, 0);
    grid.SetColWidth(2, 3);
    grid.StretchColumnsToClient(); // 202 too wide: -67 each, one more off the first
    EXPECT_EQ(grid.GetColWidth(0), 300 - 67 - 1);
    EXPECT_EQ(grid.GetColWidth(1), 0) << "never below zero";
    // Column 2 would drop to 3 - 67 but stops at 0, and the shortfall is not passed on to the
    // others. The widths therefore end at 232 in total against the 101-pixel client.
    EXPECT_EQ(grid.GetColWidth(2), 0);
}

TEST(GridMeasure, MeasuringUsesTheBoldFormForHeadingsAndFixedCells)
{
    CGridCtrl grid(2, 2, 1, 1);
    QFont font("Arial");
    font.setPixelSize(14);
    grid.SetFont(font);
    QFont bold = font;
    bold.setWeight(QFont::DemiBold);
    const QFontMetrics plain(font);
    const QFontMetrics heavy(bold);
    // As these expectations show, the grid's margin is the width of a space in the plain font.
    const int margin = plain.horizontalAdvance(' ');
    const CSize heading = grid.GetTextExtent("Heading", TRUE);
    EXPECT_EQ(heading, CSize(heavy.horizontalAdvance("Heading") + 2 * margin, heavy.height() + 2 * margin));

    grid.SetItemText(0, 1, "Fixed");
    grid.SetItemText(1, 1, "Fixed");
    // MeasureCell adds four margins across and two down. Fixed row 0 is measured in the DemiBold
    // form and row 1 in the plain font.
    EXPECT_EQ(grid.MeasureCell(0, 1), CSize(heavy.horizontalAdvance("Fixed") + 4 * margin, heavy.height() + 2 * margin));
    EXPECT_EQ(grid.MeasureCell(1, 1), CSize(plain.horizontalAdvance("Fixed") + 4 * margin, plain.height() + 2 * margin));
    ASSERT_TRUE(grid.FitColumnToText(1));
    // The column takes the measured width of the bold fixed cell.
    EXPECT_EQ(grid.GetColWidth(1), grid.MeasureCell(0, 1).cx);
}

// Report list scrolling: the bars show where the columns or rows do not fit, and the header and cells move
// together when the user scrolls.
#include "../ControlTestSupport.h"

#include "controls/lists/ListCtrl.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStyle>

#include <stdexcept>

using namespace controls_test;

namespace {

// A 300 x 180 list of the columns and rows given, shown.
struct ScrolledList {
    RecordingPage page;
    CListCtrl list{&page};

    // The list is 300 pixels wide, so three 100-pixel columns fit and four do not.
    ScrolledList(int columns, int columnWidth, int rows)
    {
        page.resize(320, 200);
        list.setGeometry(0, 0, 300, 180);
        for (int i = 0; i < columns; ++i)
            list.InsertColumn(i, QStringLiteral("C%1").arg(i), LVCFMT_LEFT, columnWidth);
        for (int i = 0; i < rows; ++i)
            list.InsertItem(i, QStringLiteral("Row %1").arg(i));
        page.show();
    }
    // Finds a bar among the list's child widgets by its orientation, and throws if none has that
    // orientation.
    QScrollBar& Bar(Qt::Orientation orientation)
    {
        for (QScrollBar* bar : list.findChildren<QScrollBar*>())
            if (bar->orientation() == orientation)
                return *bar;
        throw std::logic_error("no bar");
    }
    // The style's scroll bar thickness. Clicks on a track are placed Extent() + 4 pixels from the
    // bar's far end.
    int Extent() { return list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list); }
    CRect Cell(int item, int column)
    {
        CRect r;
        EXPECT_TRUE(list.GetSubItemRect(item, column, LVIR_BOUNDS, r));
        return r;
    }
};

TEST(ListCtrlScroll, BarsShowWhereTheContentDoesNotFit)
{
    struct Case {
        const char* what;
        int columns, columnWidth, rows;
        bool horizontal, vertical;
    };
    // In the last case, one 295-pixel column fits the 300-pixel width alone. The 40 rows bring a
    // vertical bar, which narrows the view below 295 pixels, so a horizontal bar appears as well.
    const Case cases[] = {
        {"fits", 2, 100, 3, false, false},
        {"wide", 4, 100, 3, true, false},
        {"tall", 2, 100, 40, false, true},
        {"wide and tall", 4, 100, 40, true, true},
        {"fits only beside no vertical bar", 1, 295, 40, true, true},
    };
    for (const Case& c : cases) {
        ScrolledList f(c.columns, c.columnWidth, c.rows);
        EXPECT_EQ(f.Bar(Qt::Horizontal).isVisible(), c.horizontal) << c.what;
        EXPECT_EQ(f.Bar(Qt::Vertical).isVisible(), c.vertical) << c.what;
        // Each visible bar runs along the list's own bottom or right edge.
        if (c.horizontal) {
            EXPECT_EQ(f.Bar(Qt::Horizontal).geometry().bottom(), f.list.height() - 1) << c.what;
        }
        if (c.vertical) {
            EXPECT_EQ(f.Bar(Qt::Vertical).geometry().right(), f.list.width() - 1) << c.what;
        }
    }
}

TEST(ListCtrlScroll, HeaderAndCellsScrollSidewaysTogether)
{
    ScrolledList f(4, 100, 3); // 400 pixels of columns in 300
    CListCtrl& list = f.list;
    QScrollBar& bar = f.Bar(Qt::Horizontal);
    // The range counts pixels: 400 − 300 = 100.
    ASSERT_EQ(bar.maximum(), 100);

    // A click on the bar's track right of its handle scrolls by a page, here to the end.
    Click(bar, {bar.width() - f.Extent() - 4, bar.height() / 2});
    ASSERT_EQ(bar.value(), 100);
    // At value 100, column 3 moves from 300..400 to 200..300, so it ends at the list width of 300.
    EXPECT_EQ(f.Cell(0, 3).right, list.width()) << "the last column ends at the list's edge";
    CRect heading;
    list.GetHeaderCtrl()->GetItemRect(3, &heading);
    EXPECT_EQ(list.GetHeaderCtrl()->mapTo(&list, QPoint(heading.left, 0)).x(), f.Cell(0, 3).left)
        << "the heading stays over its cells";

    // Row 1 is clicked where column 3 now shows, not where it was laid out.
    Click(list, {f.Cell(1, 3).left + 5, f.Cell(1, 3).top + 3});
    EXPECT_EQ(list.GetSelectedItem(), 1) << "rows are hit where they show";
    // The Left key scrolls 20 pixels: 100 to 80, which puts column 0 at −80.
    Key(list, Qt::Key_Left);
    EXPECT_EQ(bar.value(), 80);
    EXPECT_EQ(f.Cell(0, 0).left, -80);
    Key(list, Qt::Key_Home);
    EXPECT_EQ(bar.value(), 80) << "Home moves the selection, not the columns";
}

TEST(ListCtrlScroll, TheVerticalBarFollowsTheTopRow)
{
    ScrolledList f(2, 100, 40);
    CListCtrl& list = f.list;
    QScrollBar& bar = f.Bar(Qt::Vertical);
    const int row = list.GetRowHeight();
    const int top = f.Cell(0, 0).top;

    // The vertical bar counts rows, so one notch of three rows gives a value of 3.
    Wheel(list, -120);
    EXPECT_EQ(bar.value(), 3);
    Click(bar, {bar.width() / 2, bar.height() - f.Extent() - 4});
    EXPECT_GT(bar.value(), 3) << "a click on the track pages down";
    // Each step of the bar moves the cells up by one row height.
    EXPECT_EQ(f.Cell(0, 0).top, top - bar.value() * row);

    Click(list, {5, top + 1});
    // End after a click on row 0 selects the last row and scrolls it into view at the bar's
    // maximum.
    Key(list, Qt::Key_End);
    EXPECT_EQ(bar.value(), bar.maximum()) << "the selection is scrolled into view";
    CRect last;
    list.GetItemRect(39, &last);
    EXPECT_LE(last.bottom, list.height());
}

TEST(ListCtrlScroll, AColumnDraggedWiderBringsTheBar)
{
    // Two 100-pixel columns in 300 pixels: no horizontal bar.
    ScrolledList f(2, 100, 3);
    ASSERT_FALSE(f.Bar(Qt::Horizontal).isVisible());
    CHeaderCtrl& header = *f.list.GetHeaderCtrl();
    // The drag pulls column 1's divider from 200 to 320, widening it from 100 to 220. The columns
    // now total 320 pixels, and the 20-pixel overflow becomes the bar's maximum.
    Press(header, {200, 5});
    Move(header, {320, 5}, Qt::LeftButton);
    Release(header, {320, 5});
    ASSERT_EQ(header.GetItemWidth(1), 220);
    EXPECT_TRUE(f.Bar(Qt::Horizontal).isVisible());
    EXPECT_EQ(f.Bar(Qt::Horizontal).maximum(), 20);
}

} // namespace

// The output page's keyboard rings: the target of each key from each kind of edit in both EQ modes, and Tab
// driven through the page's key filter from the last gain edit to the delay and on to the view's level edit.
#include "OutputPageFixture.h"

#include "platform/ui/ControlId.h"

#include <QApplication>
#include <QKeyEvent>

using namespace output_test;
using namespace controls_test;

namespace {

// Presses Tab through the page's key filter, not the widget, and reads the focused control's id.
class OutputNavigationTest : public OutputPageFixture {
protected:
    void PressTab()
    {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        page->PreTranslateMessage(&tab);
        // Flushed because the filter posts the navigation instead of moving the focus at once.
        Flush();
    }
    UINT FocusedId() const { return platform::ui::GetControlId(QApplication::focusWidget()); }
};

} // namespace

// A plain test with no fixture: NavigationTarget is static and is checked without a page.
TEST(OutputNavigationTable, EachKeyFromEachEditLandsWhereTheRingSays)
{
    constexpr int N = COutputDlg::kNavNext, P = COutputDlg::kNavPrevious, C = COutputDlg::kNavCommit;
    struct Case {
        UINT from;
        bool geq;
        int direction;
        UINT to;
        // -1 means no label or graph to mark; clear and inView default to false.
        int label = -1, graph = -1;
        bool clear = false, inView = false;
    };
    // Trace: from 1004 in P.EQ, Next goes to 1005 with graph 32, and Previous goes to the view's
    // 2812 with the band focus cleared; a target of 0 means no move, as for Next from 5207 in G.EQ
    // or Commit from 2817.
    const Case cases[] = {
        {1004, false, N, 1005, -1, 32},
        {1005, true, N, 2827, -1, -1, true},
        {2827, false, N, 5200},
        {2827, true, N, 5000},
        {2817, false, N, 2812, -1, -1, false, true},
        {4002, true, N, 1004, -1, 31},
        {4011, false, N, 4012},
        {4012, true, N, 5000, 0},
        {5199, false, N, 5200, 0},
        {5207, false, N, 5208, 8},
        {5230, false, N, 4500, 0},
        {4529, false, N, 4530, 30},
        {4530, false, N, 5000, 0},
        {4999, true, N, 5000, 0},
        {5012, true, N, 5013, 13},
        {5030, false, N, 2817},
        {5030, true, N, 2817},
        {5207, true, N, 0}, // no frequency edits in G.EQ
        {1004, false, P, 2812, -1, -1, true, true},
        {1005, true, P, 1004, -1, 31},
        {2827, false, P, 1005},
        {2817, true, P, 5030, 30},
        {4010, false, P, 1005, -1, 32},
        {4012, false, P, 4011},
        {5200, false, P, 2827},
        {5215, false, P, 5214, 14},
        {4500, false, P, 5230, 30},
        {4501, false, P, 4500, 0},
        {5000, false, P, 4530, 30},
        {5000, true, P, 2827},
        {5030, true, P, 5029, 29},
        {5203, false, C, 4503, 3},
        {4503, false, C, 5003, 3},
        {5003, false, C, 5204, 4},
        {5030, false, C, 2817},
        {2817, false, C, 0},
        {2807, false, C, 0},
        {1004, false, C, 1005, -1, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << (c.geq ? " G.EQ" : " P.EQ") << " direction " << c.direction);
        const NavTarget t = COutputDlg::NavigationTarget(c.from, c.direction, c.geq);
        EXPECT_EQ(t.id, c.to);
        EXPECT_EQ(t.label, c.label);
        EXPECT_EQ(t.graph, c.graph);
        EXPECT_EQ(t.clearBandFocus, c.clear);
        EXPECT_EQ(t.inView, c.inView);
    }
}

TEST_F(OutputNavigationTest, TabFromTheLastGainEditReachesTheDelayThenTheViewsLevelEdit)
{
    // Band 30's gain is 5030, the last gain edit; Tab moves from it to 2817, matching the table's
    // Next from 5030.
    page->Band(30).gain.setFocus();
    Flush();
    ASSERT_EQ(FocusedId(), 5030u);
    PressTab();
    EXPECT_EQ(FocusedId(), 2817u);
    // The calls are cleared so that only the second Tab's effect is checked: the focus leaves the
    // page through the view, to 2812, matching the table's inView entry from 2817.
    view.calls.clear();
    PressTab();
    EXPECT_EQ(view.calls, std::vector<std::string>{"FocusOutputPageEdit(2812)"});
}

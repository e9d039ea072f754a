// The EQ graph under synthetic pointer input: picking, dragging through the filters' rules, cursors, and the band
// notice that timer 3 posts, driven tick by tick.
#include "controls/graph/GraphTestSupport.h"

#include "controls/common/ControlMessages.h"
#include "model/filters/ValueTables.h"

#include <cmath>

using namespace controls_test;
using namespace graph_test;

namespace {

constexpr int kOutputCode = 768;

// The gain a band-handle drag leaves for a plot row: limited to +-12 dB and snapped to 0.1 dB.
double DraggedGain(int plotY, int height)
{
    const double db = std::clamp(PosToGain(plotY, height), -12.0, 12.0);
    return std::floor((db + 20) * 10 + 0.5) * 0.1 - 20;
}

} // namespace

class GraphMouseTest : public GraphTest {
protected:
    GraphMouseTest()
    {
        ShowOutput(0);
        // The test drives timer 3 itself.
        graph.KillTimer(CFStatic::kNoticeTimer);
        // As the output page does once it has loaded the band's controls.
        page.onNotice = [this](const Notice& n) {
            if (n.message == WM_CURVE_BAND_CHANGED)
                graph.m_bReleased = FALSE;
        };
    }
    void Tick()
    {
        platform::SendMessage(graph.GetSafeHwnd(), WM_TIMER, CFStatic::kNoticeTimer, 0);
        Flush();
    }
    void Drag(QPoint from, QPoint to)
    {
        Move(graph, from);
        Press(graph, from);
        Move(graph, to, Qt::LeftButton);
        Release(graph, to);
    }
    Qt::CursorShape Cursor() const { return graph.cursor().shape(); }
};

TEST_F(GraphMouseTest, DraggingABandHandleSetsItsGainAndTellsThePageOnceAtTheNextTick)
{
    g_bRecordChanges = 1;
    CFilter& band = *Out(0).GetFilter(17);
    const QPoint c = Centre(band.m_rcHandle);
    Move(graph, c);
    ASSERT_EQ(graph.m_pSelBand, &band);
    EXPECT_EQ(graph.ReportedBand(), 17);
    EXPECT_EQ(Cursor(), Qt::SizeAllCursor);

    const QPoint to = c + QPoint(0, -75);
    Press(graph, c);
    Move(graph, to, Qt::LeftButton);
    Release(graph, to);

    const CRect p = graph.PlotRect();
    EXPECT_DOUBLE_EQ(band.GetGain(), DraggedGain(to.y() - p.top, p.Height()));
    EXPECT_GT(band.GetGain(), 5.0);
    EXPECT_EQ(band.GetFreq(), PosToFreq(c.x() - p.left, p.Width())) << "the pointer's column";
    EXPECT_TRUE(band.IsPending());
    EXPECT_NEAR(Centre(band.m_rcHandle).y(), to.y(), 7) << "the handle follows the pointer, snapped to whole dB";

    Flush();
    EXPECT_EQ(page.Count(WM_CURVE_BAND_CHANGED), 0) << "nothing before the tick";
    Tick();
    ASSERT_EQ(page.Count(WM_CURVE_BAND_CHANGED), 1);
    EXPECT_EQ(page.notices.back().wParam, 17u);
    EXPECT_EQ(page.notices.back().lParam, kOutputCode + 0);
    Tick();
    EXPECT_EQ(page.Count(WM_CURVE_BAND_CHANGED), 1) << "the page cleared the release";
}

TEST_F(GraphMouseTest, DragsKeepTheBandsLimits)
{
    const CRect p = graph.PlotRect();
    CFilter& band = *Out(0).GetFilter(17);
    // Far above the plot: +12 dB; the handle goes along, while the pointer outside it is no hover and the arrow.
    const QPoint c = Centre(band.m_rcHandle);
    Move(graph, c);
    Press(graph, c);
    Move(graph, QPoint(c.x(), p.top - 60), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(band.GetGain(), 12.0);
    EXPECT_FALSE(graph.IsHover());
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
    Release(graph, QPoint(c.x(), p.top - 60));
    // A band stays selected when the pointer leaves its handle.
    Move(graph, QPoint(c.x() + 100, p.bottom - 30));
    EXPECT_EQ(graph.m_pSelBand, &band);

    // A marker dragged far out widens the band to 3 octaves; across the centre it narrows to 0.05.
    graph.Refresh(17);
    Drag(Centre(band.m_rcBwRight), QPoint(p.right - 2, Centre(band.m_rcBwRight).y()));
    EXPECT_NEAR(band.GetBw(), 3.0, 1e-9);
    graph.Refresh(17);
    Move(graph, Centre(band.m_rcBwLeft));
    EXPECT_EQ(Cursor(), Qt::SizeHorCursor);
    Drag(Centre(band.m_rcBwLeft), Centre(band.m_rcHandle) + QPoint(40, 0));
    EXPECT_NEAR(band.GetBw(), 0.05, 1e-9);

    // A graphic-EQ band moves only up and down, under the north-south cursor.
    CFilter& compact = *Out(0).GetFilter(5);
    compact.SetCompactLabel(TRUE);
    const int hz = compact.GetFreq();
    Move(graph, Centre(compact.m_rcHandle));
    ASSERT_EQ(graph.m_pSelBand, &compact);
    EXPECT_EQ(Cursor(), Qt::SizeVerCursor);
    Drag(Centre(compact.m_rcHandle), Centre(compact.m_rcHandle) + QPoint(60, 50));
    EXPECT_EQ(compact.GetFreq(), hz);
    EXPECT_LT(compact.GetGain(), -3.0);
}

TEST_F(GraphMouseTest, CrossoverHandlesStopAtTheirPartnerAndLetGoWhenLeft)
{
    CFilter& hpf = *Out(0).GetHPF();
    CFilter& lpf = *Out(0).GetLPF();
    hpf.SetFreq(100, FALSE);
    lpf.SetFreq(5000, FALSE);
    graph.Refresh(-1);

    Move(graph, Centre(hpf.m_rcHandle));
    ASSERT_EQ(graph.m_pSelBand, &hpf);
    EXPECT_EQ(graph.ReportedBand(), 31);
    EXPECT_EQ(Cursor(), Qt::SizeHorCursor);
    Move(graph, Centre(hpf.m_rcHandle) + QPoint(0, 40));
    EXPECT_EQ(graph.m_pSelBand, nullptr) << "left without a drag";
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);

    const QPoint far(graph.PlotRect().right - 5, Centre(hpf.m_rcHandle).y());
    Drag(Centre(hpf.m_rcHandle), far);
    EXPECT_EQ(hpf.GetFreq(), 5000) << "stops at the low-pass";
    Drag(Centre(lpf.m_rcHandle), QPoint(graph.PlotRect().left + 5, Centre(lpf.m_rcHandle).y()));
    EXPECT_EQ(lpf.GetFreq(), 5000) << "stops at the high-pass";
}

TEST_F(GraphMouseTest, AReleaseIsReportedOnceEvenToAPageThatDoesNotClearIt)
{
    page.onNotice = nullptr; // a page that never clears the release (one busy with a question)
    Click(graph, QPoint(graph.PlotRect().left + 3, graph.PlotRect().top + 3));
    EXPECT_TRUE(graph.m_bReleased);
    Tick();
    Tick();
    Tick();
    ASSERT_EQ(page.Count(WM_CURVE_BAND_CHANGED), 1);
    EXPECT_EQ(page.notices.back().wParam, 0u) << "no band reported yet";
    EXPECT_TRUE(graph.m_bReleased) << "kept for the page";
    Click(graph, QPoint(graph.PlotRect().left + 3, graph.PlotRect().top + 3));
    Tick();
    Tick();
    EXPECT_EQ(page.Count(WM_CURVE_BAND_CHANGED), 2) << "the next release";

    // Without a page nothing is posted and the change waits.
    graph.SetNotifyWnd(nullptr);
    CFilter& band = *Out(0).GetFilter(17);
    Drag(Centre(band.m_rcHandle), Centre(band.m_rcHandle) + QPoint(0, -30));
    Tick();
    EXPECT_TRUE(graph.IsChanged());
    EXPECT_EQ(page.Count(WM_CURVE_BAND_CHANGED), 2);
}

TEST_F(GraphMouseTest, PointerMovesThatChangeNothingPostNothing)
{
    for (int x = graph.PlotRect().left; x < graph.PlotRect().right; x += 7)
        Move(graph, QPoint(x, graph.PlotRect().top + 40));
    Wheel(graph, 120);
    Tick();
    EXPECT_EQ(page.Count(WM_CURVE_BAND_CHANGED), 0);
    EXPECT_FALSE(graph.IsChanged());
}

TEST_F(GraphMouseTest, TheMusicGraphPicksOnlyItsFirstFifteenBands)
{
    ShowMusic(1);
    graph.KillTimer(CFStatic::kNoticeTimer);
    Move(graph, Centre(Band(16).m_rcHandle));
    EXPECT_EQ(graph.m_pSelBand, nullptr);
    Move(graph, Centre(Band(3).m_rcHandle));
    EXPECT_EQ(graph.m_pSelBand, &Band(3));
    graph.Refresh(-1);
    Tick();
    EXPECT_EQ(page.Count(WM_CURVE_BAND_CHANGED), 0);
    Click(graph, Centre(Band(3).m_rcHandle));
    Tick();
    ASSERT_EQ(page.Count(WM_CURVE_BAND_CHANGED), 1);
    EXPECT_EQ(page.notices.back().lParam, 1) << "a music input's channel code is its index";
}

TEST_F(GraphMouseTest, AChannelOutsideItsRouteIsIgnored)
{
    graph.Refresh(17);
    graph.SelectOutputChannel(12);
    graph.SelectMusicChannel(-1);
    EXPECT_EQ(graph.ChannelCode(), 768);
    EXPECT_EQ(graph.m_pSelBand, Out(0).GetFilter(17));
    graph.Refresh(40); // beyond the set: nothing selected, nothing read
    EXPECT_EQ(graph.m_pSelBand, Out(0).GetFilter(17));
}

TEST_F(GraphMouseTest, ADisabledGraphLosesItsSelectionAndTakesNoDrag)
{
    CFilter& band = *Out(0).GetFilter(17);
    graph.Refresh(17);
    graph.EnableGraph(FALSE);
    EXPECT_EQ(graph.m_pSelBand, nullptr);
    const double before = band.GetGain();
    Drag(Centre(band.m_rcHandle), Centre(band.m_rcHandle) + QPoint(0, -30));
    EXPECT_EQ(band.GetGain(), before);
}

TEST_F(GraphMouseTest, LosingTheFocusIsReported)
{
    ShowActive(page);
    Press(graph, QPoint(60, 60));
    Release(graph, QPoint(60, 60));
    ASSERT_TRUE(graph.hasFocus());
    graph.clearFocus();
    Flush();
    EXPECT_EQ(page.Count(WM_CURVE_KILLFOCUS), 1);
}

/*
 * Exercises CFilter's on-graph geometry and mouse drags on a 600 x 240 plot. It checks where a
 * band or crossover handle, its label and its bandwidth markers land, how the response polyline is
 * laid out, and how dragging a handle or marker changes frequency, gain and bandwidth within their
 * limits. Band and Crossover build a filter and lay it out with SetCurveRect. Drags begin with
 * BeginHandleDrag or BeginBwMarkerDrag, and each drag call returns whether anything changed.
 * ControlX and ControlY turn a frequency or gain into the control coordinates the rectangles are
 * stored in.
 */
#include "model/document/Archive.h"
#include "model/filters/Filter.h"
#include "model/filters/FilterHandles.h"
#include "model/filters/FilterSlider.h"
#include "model/records/RecordFlags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A synthetic plot of 600 x 240 pixels; in control coordinates it spans x 40..640 and y 10..250.
constexpr int kW = 600, kH = 240;
const CRect kPlot(0, 0, kW, kH);

// Plot positions from FreqToPos and GainToPos, shifted by the plot's offset inside the control.
int ControlX(double hz) { return FreqToPos(hz, kW) + kPlotLeft; }
int ControlY(double db) { return GainToPos(db, kH) + kPlotTop; }

// Records, in order, each frequency and position a filter sends to its slider.
class RecordingSlider : public FilterSlider {
public:
    void SetFrequency(int hz) override { frequencies.push_back(hz); }
    void SetPos(int pos) override { positions.push_back(pos); }
    std::vector<int> frequencies, positions;
};

struct Band {
    CFilter f;
    // Gain index 200 is 0 dB, and each index step is 0.1 dB: 260 gives +6 dB, 320 gives +12 and 80
    // gives -12, as the tests below bear out.
    Band(int type, int hz, int gainIndex, int item = 5)
    {
        f.SetType(type);
        f.SetItemIndex(item);
        f.SetFreq(hz, FALSE);
        f.SetGainIndex(gainIndex);
        f.SetCurveRect(kPlot);
    }
    // Grabs the handle at its centre and moves the pointer to p.
    int DragTo(CPoint p)
    {
        f.BeginHandleDrag(f.m_rcHandle.CenterPoint());
        return f.DragBandHandle(p);
    }
};

struct Crossover {
    CFilter f;
    Crossover(int type, int hz, int kind)
    {
        f.SetType(type);
        // A crossover is a non-band filter, and its drag kind picks how the drag is limited. The
        // drag is begun at once, so DragCrossover can be called directly.
        f.SetIsBand(FALSE);
        f.SetDragKind(kind);
        f.SetFreq(hz, FALSE);
        f.SetCurveRect(kPlot);
        f.BeginHandleDrag(f.m_rcHandle.CenterPoint());
    }
};

} // namespace

TEST(FilterHandles, BandHandleSitsOnTheZeroLineWhenFlat)
{
    Band zero(CFilter::kPeq, 1000, 200);
    EXPECT_EQ(zero.f.m_rcHandle.CenterPoint(), CPoint(ControlX(1000), ControlY(0)));
    EXPECT_EQ(zero.f.m_rcHandle.Width(), 16);

    Band off(CFilter::kPeq, 1000, 260);
    EXPECT_EQ(off.f.m_rcHandle.CenterPoint().y, ControlY(6));
    off.f.SetBandOff(TRUE);
    EXPECT_EQ(off.f.m_rcHandle.CenterPoint().y, ControlY(0)) << "a flat band sits on 0 dB whatever its gain";
}

TEST(FilterHandles, BandHandleStaysInsideThePlot)
{
    Band top(CFilter::kPeq, 40000, 320);
    // At 40000 Hz and +12 dB, the 16-pixel handle is clamped into the top-right corner: left 600 -
    // 16 + 40 = 624, right 640, top 10.
    EXPECT_EQ(top.f.m_rcHandle, CRect(kW - 16 + 40, 0 + 10, kW + 40, 16 + 10));
    // Item 3 at 20 Hz and -12 dB has its handle centred on the plot's left edge (32 = 40 - 8),
    // with its bottom resting on the plot bottom at 250.
    Band low(CFilter::kPeq, 20, 80, 3);
    EXPECT_EQ(low.f.m_rcHandle.left, -8 + 40) << "low bands may hang over the left edge";
    EXPECT_EQ(low.f.m_rcHandle.bottom, kH + 10);
    Band highItem(CFilter::kPeq, 20, 200, 9);
    EXPECT_EQ(highItem.f.m_rcHandle.left, 40) << "items 9 and up stay inside";
}

TEST(FilterHandles, LabelsAndMarkers)
{
    Band mid(CFilter::kPeq, 1000, 260);
    const CRect& h = mid.f.m_rcHandle;
    // The label is the handle widened by 80 pixels on each side and moved 25 down. A compact label
    // widens by only 25.
    EXPECT_EQ(mid.f.m_rcLabel, CRect(h.left - 80, h.top + 25, h.right + 80, h.bottom + 25));
    mid.f.SetCompactLabel(TRUE);
    EXPECT_EQ(mid.f.m_rcLabel, CRect(h.left - 25, h.top + 25, h.right + 25, h.bottom + 25));

    Band right(CFilter::kPeq, 20000, 260);
    // At 20000 Hz the 160-pixel label is pulled back inside the plot's right edge at 640. A low
    // shelf near the left edge instead starts at its handle and reaches 90 past it.
    EXPECT_EQ(right.f.m_rcLabel.right, kW + 40);
    EXPECT_EQ(right.f.m_rcLabel.left, kW + 40 - 160);
    Band left(CFilter::kLowShelf, 25, 260);
    EXPECT_EQ(left.f.m_rcLabel.left, left.f.m_rcHandle.left);
    EXPECT_EQ(left.f.m_rcLabel.right, left.f.m_rcHandle.right + 90);

    // Near the plot bottom the label goes above the handle.
    Band bottom(CFilter::kPeq, 1000, 80);
    // -12 dB puts the handle within 15 pixels of the plot bottom, the case that moves the label
    // above.
    ASSERT_GE(bottom.f.m_rcHandle.bottom, kH - 15);
    EXPECT_EQ(bottom.f.m_rcLabel.top, bottom.f.m_rcHandle.top - 25);
    EXPECT_EQ(bottom.f.m_rcLabel.bottom, bottom.f.m_rcHandle.bottom - 25);

    // Markers: below the centre for a boost, at the band edges (the upper one 10 pixels further right).
    const CPoint c = mid.f.m_rcHandle.CenterPoint();
    // Half the band's octave span as a ratio: with 0.57 octaves the edges are at 1000 / 2^0.285
    // and 1000 * 2^0.285 Hz.
    const double half = std::pow(2.0, 0.57 / 2);
    // The x offsets of 50 and 30 are the plot's 40 plus and minus 10. The markers sit 10 pixels
    // below the handle centre for a boost and 10 above it for a cut.
    EXPECT_EQ(mid.f.m_rcBwRight.CenterPoint(), CPoint(FreqToPos(int(1000 * half), kW) + 50, c.y + 10));
    EXPECT_EQ(mid.f.m_rcBwLeft.CenterPoint(), CPoint(FreqToPos(1000 / half, kW) + 30, c.y + 10));
    EXPECT_EQ(mid.f.m_rcBwLeft.Width(), 8);
    Band cut(CFilter::kPeq, 1000, 140);
    EXPECT_EQ(cut.f.m_rcBwLeft.CenterPoint().y, cut.f.m_rcHandle.CenterPoint().y - 10);
}

// A bandwidth code from a device (up to 0xFFFF) or a bandwidth from a file (up to 1e6 octaves) puts the upper
// marker beyond any int and, at 0 Hz, makes it no number at all: the markers stay far off the graph instead.
TEST(FilterHandles, MarkersOfAnyBandwidthStayFarOffTheGraph)
{
    Band device(CFilter::kPeq, 1000, 260);
    // 0xFFFF as a bandwidth index pushes the right marker past the plot's right edge (640) and the
    // left marker past the control's left edge.
    device.f.SetBwIndex(0xFFFF);
    EXPECT_GT(device.f.m_rcBwRight.left, kW + kPlotLeft);
    EXPECT_LT(device.f.m_rcBwLeft.right, 0);

    for (const double bw : {1e6, -1e6}) {
        SCOPED_TRACE(bw);
        for (const int hz : {0, 1000}) {
            // A filter record is written field by field so its bandwidth double can lie far out of
            // range. The load must neither fail nor clamp it.
            CArchive out;
            for (int v : {int(CFilter::kPeq), hz, hz})
                out.WriteI32(v);
            out.WriteDouble(6.0);
            out.WriteI32(0);
            out.WriteI32(0);
            out.WriteDouble(bw);
            for (int v : {0, 0, 5})
                out.WriteI32(v);
            Band file(CFilter::kPeq, 1000, 260);
            CArchive in(out.Data());
            file.f.Serialize(in);
            ASSERT_FALSE(in.Failed());
            EXPECT_EQ(file.f.GetBw(), bw);
            // One edge lies at 0 Hz (the axis start), the other far beyond the right end of the plot.
            if (hz != 0) {
                EXPECT_GT(std::max(file.f.m_rcBwLeft.left, file.f.m_rcBwRight.left), kW + kPlotLeft);
            }
        }
    }
}

TEST(FilterHandles, CrossoverHandlesSitAtTheirOwnHeights)
{
    Crossover hpf(CFilter::kHighPass, 1000, 0);
    // A high-pass handle is centred on its frequency with its top on the -7 dB line. A low-pass
    // handle uses -10 dB.
    EXPECT_EQ(hpf.f.m_rcHandle, CRect(ControlX(1000) - 8, ControlY(-7), ControlX(1000) + 8, ControlY(-7) + 16));
    EXPECT_EQ(hpf.f.m_rcLabel.bottom, hpf.f.m_rcHandle.bottom + 25);
    Crossover lpf(CFilter::kLowPass, 40000, 12);
    EXPECT_EQ(lpf.f.m_rcHandle.top, ControlY(-10));
    // At 40000 Hz the low-pass handle hangs 8 pixels past the right edge. Its label is clamped to
    // end at 640, with a width of 66.
    EXPECT_EQ(lpf.f.m_rcHandle.right, kW + 8 + 40);
    EXPECT_EQ(lpf.f.m_rcLabel, CRect(kW + 40 - 66, lpf.f.m_rcHandle.top - 15, kW + 40, lpf.f.m_rcHandle.bottom + 20));
}

TEST(FilterHandles, PolylineFollowsTheResponse)
{
    Band b(CFilter::kPeq, 1000, 300);
    EXPECT_EQ(b.f.m_ptCurve.front(), CPoint(40, ControlY(0)));
    EXPECT_EQ(b.f.m_ptCurve.back(), CPoint(kW + 40, ControlY(0)));
    // Point 125 is checked against display frequency 124, so curve indices run one ahead of
    // g_dDisplayFreq. With gain index 300, that point lies at +10 dB.
    EXPECT_EQ(b.f.m_ptCurve[125], CPoint(ControlX(g_dDisplayFreq[124]), ControlY(10.0)));
}

TEST(FilterHandles, BandDragKeepsTheGainWithin12dBOnTenthSteps)
{
    RecordingSlider slider;
    Band b(CFilter::kPeq, 1000, 200);
    b.f.SetSlider(&slider);
    // The y values run from far above the control to far below it. Each result must be a
    // tenth-of-a-dB step within ±12 dB, and the slider must be sent the matching gain index.
    for (int y : {-500, 0, 37, 121, 200, 250, 400, 9999}) {
        b.DragTo(CPoint(ControlX(500), y));
        const double g = b.f.GetGain();
        EXPECT_GE(g, -12.0);
        EXPECT_LE(g, 12.0);
        EXPECT_NEAR(g * 10, std::round(g * 10), 1e-9) << y;
        EXPECT_EQ(slider.positions.back(), b.f.GetGainIndex());
    }
    EXPECT_EQ(b.DragTo(CPoint(ControlX(500), 9999)), 0) << "no change at the bottom";
    EXPECT_DOUBLE_EQ(b.f.GetGain(), -12.0);
}

TEST(FilterHandles, DragAboveThePlotAlwaysReportsAChange)
{
    // g_bRecordChanges is global, so it is cleared again at the end of the test.
    g_bRecordChanges = 1;
    Band b(CFilter::kPeq, 1000, 200);
    EXPECT_EQ(b.DragTo(CPoint(ControlX(1000), -40)), 1);
    EXPECT_DOUBLE_EQ(b.f.GetGain(), 12.0);
    // After StepSentFreq, a second drag to the same clamped +12 dB still returns 1 and leaves the
    // filter pending.
    b.f.StepSentFreq(0);
    EXPECT_EQ(b.DragTo(CPoint(b.f.m_rcHandle.CenterPoint().x, -40)), 1);
    EXPECT_TRUE(b.f.IsPending());
    g_bRecordChanges = 0;
}

TEST(FilterHandles, DragToTheCentreLineSwitchesTheBandOff)
{
    Band b(CFilter::kPeq, 1000, 260);
    // kH / 2 + 10 is the plot's vertical centre in control coordinates. The frequency lands on the
    // pixel-rounded value of 2000 Hz.
    b.DragTo(CPoint(ControlX(2000), kH / 2 + 10));
    EXPECT_TRUE(b.f.IsOff());
    EXPECT_EQ(b.f.GetFreq(), PosToFreq(FreqToPos(2000, kW), kW));
}

TEST(FilterHandles, ShelvesStayOnTheirSideOf2000Hz)
{
    Band lo(CFilter::kLowShelf, 500, 260);
    // A low shelf dragged to 8000 Hz stops at 2000. A high shelf dragged down to 100 Hz also stops
    // at 2000, its sent frequency included.
    lo.DragTo(CPoint(ControlX(8000), ControlY(6)));
    EXPECT_EQ(lo.f.GetFreq(), 2000);
    Band hi(CFilter::kHighShelf, 5000, 260);
    hi.DragTo(CPoint(ControlX(100), ControlY(6)));
    EXPECT_EQ(hi.f.GetFreq(), 2000);
    EXPECT_EQ(hi.f.GetSentFreq(), 2000);
}

TEST(FilterHandles, GraphicEqBandMovesOnlyVertically)
{
    Band b(CFilter::kPeq, 1000, 200);
    // With a compact label, horizontal movement is ignored: the frequency stays at 1000 while the
    // gain follows the pointer to +5 dB.
    b.f.SetCompactLabel(TRUE);
    EXPECT_EQ(b.DragTo(CPoint(ControlX(8000), ControlY(5))), 1);
    EXPECT_EQ(b.f.GetFreq(), 1000);
    EXPECT_DOUBLE_EQ(b.f.GetGain(), 5.0);
}

TEST(FilterHandles, CrossoverHalvesIgnoreBandDrags)
{
    Crossover hpf(CFilter::kHighPass, 1000, 0);
    EXPECT_EQ(hpf.f.DragBandHandle(CPoint(100, 100)), 0);
    EXPECT_EQ(hpf.f.GetFreq(), 1000);
}

TEST(FilterHandles, BandwidthMarkerDragClampsToTheTable)
{
    Band b(CFilter::kPeq, 1000, 260);
    // The grab flag picks which marker DragBwMarker moves. It is set by hand here and cleared
    // after each part.
    b.f.m_bBwLeftGrabbed = 1;
    b.f.BeginBwMarkerDrag(b.f.m_rcBwLeft.CenterPoint().x);
    EXPECT_EQ(b.f.DragBwMarker(CPoint(ControlX(3000), 0)), 1);
    EXPECT_EQ(b.f.GetBwIndex(), 0) << "across the centre";
    b.f.DragBwMarker(CPoint(0, 0));
    EXPECT_EQ(b.f.GetBwIndex(), 295) << "far out";
    // The left marker at 500 Hz around a 1000 Hz centre gives one octave on each side, about 2
    // octaves in all. The right marker at 2000 Hz gives the same.
    b.f.DragBwMarker(CPoint(ControlX(500), 0));
    EXPECT_NEAR(b.f.GetBw(), 2.0, 0.06);
    b.f.m_bBwLeftGrabbed = 0;

    b.f.m_bBwRightGrabbed = 1;
    b.f.DragBwMarker(CPoint(ControlX(2000), 0));
    EXPECT_NEAR(b.f.GetBw(), 2.0, 0.06);
    b.f.m_bBwRightGrabbed = 0;
    EXPECT_EQ(b.f.DragBwMarker(CPoint(0, 0)), 1) << "no marker grabbed: nothing changes";
    EXPECT_NEAR(b.f.GetBw(), 2.0, 0.06);
}

TEST(FilterHandles, DefaultCrossoverDragStopsAtItsPartner)
{
    Crossover hpf(CFilter::kHighPass, 1000, 0);
    // Pushed to 8000 Hz, the high-pass stops at its 5000 Hz partner. Pushed off the left, it
    // resets to 20 Hz, where its response is flat.
    EXPECT_EQ(hpf.f.DragCrossover(CPoint(ControlX(8000), 100), 5000), 1);
    EXPECT_EQ(hpf.f.GetFreq(), 5000);
    EXPECT_EQ(hpf.f.DragCrossover(CPoint(-100, 100), 5000), 1);
    EXPECT_EQ(hpf.f.GetFreq(), 20);
    for (double v : hpf.f.GetResponse())
        ASSERT_EQ(v, 0.0) << "a 20 Hz high-pass is flat";
    EXPECT_EQ(hpf.f.DragCrossover(CPoint(10000, 100), 20000), 1);
    EXPECT_EQ(hpf.f.GetFreq(), 20000);

    // The low-pass mirrors this: it stops at its partner from above and goes to 40000 Hz past the
    // right edge. A repeat drag to the same place then reports no change.
    Crossover lpf(CFilter::kLowPass, 5000, 12);
    EXPECT_EQ(lpf.f.DragCrossover(CPoint(ControlX(300), 100), 1000), 1);
    EXPECT_EQ(lpf.f.GetFreq(), 1000);
    EXPECT_EQ(lpf.f.DragCrossover(CPoint(10000, 100), 1000), 1);
    EXPECT_EQ(lpf.f.GetFreq(), 40000);
    for (double v : lpf.f.GetResponse())
        ASSERT_EQ(v, 0.0) << "a 40000 Hz low-pass is flat";
    EXPECT_EQ(lpf.f.DragCrossover(CPoint(10000, 100), 1000), 0) << "same frequency";

    Band band(CFilter::kPeq, 1000, 200);
    EXPECT_EQ(band.f.DragCrossover(CPoint(100, 100), 1000), 0);
}

TEST(FilterHandles, OutputHighPassKinds)
{
    // Kind 11 (tweeter): the right edge parks the high-pass at 40000 Hz even above its low-pass.
    Crossover tweeter(CFilter::kHighPass, 2000, kDragKindTweeter);
    // ControlX(40000) + 50 lies past the plot's right edge. Five pixels short of that edge, the
    // partner limit applies again.
    EXPECT_EQ(tweeter.f.DragCrossover(CPoint(ControlX(40000) + 50, 100), 8000), 1);
    EXPECT_EQ(tweeter.f.GetFreq(), 40000);
    EXPECT_EQ(tweeter.f.DragCrossover(CPoint(kW + 40 - 5, 100), 8000), 1);
    EXPECT_EQ(tweeter.f.GetFreq(), 8000) << "short of the edge it stops at the low-pass";

    // Kind 10: the right edge stops at the low-pass; the left edge has no 20 Hz reset.
    Crossover ten(CFilter::kHighPass, 2000, kDragKindNoLeftReset);
    // A far-right drag stops at the 8000 Hz partner. A far-left drag still reaches 20 Hz, but a
    // second drag there reports no change, unlike the default kind below.
    EXPECT_EQ(ten.f.DragCrossover(CPoint(kW + 200, 100), 8000), 1);
    EXPECT_EQ(ten.f.GetFreq(), 8000);
    EXPECT_EQ(ten.f.DragCrossover(CPoint(-50, 100), 8000), 1);
    EXPECT_EQ(ten.f.GetFreq(), 20);
    EXPECT_EQ(ten.f.DragCrossover(CPoint(-50, 100), 8000), 0) << "already there";

    // The default kind always reports its 20 Hz reset.
    Crossover plain(CFilter::kHighPass, 20, 0);
    EXPECT_EQ(plain.f.DragCrossover(CPoint(-50, 100), 8000), 1);

    // Kind 9: the right edge is limited to the plot and then to the partner.
    Crossover nine(CFilter::kHighPass, 100, kDragKindWidthLimited);
    // With the partner at 40000 Hz, the right edge is the limit. A partner of 300 Hz then stops a
    // drag to 500 Hz at 300.
    EXPECT_EQ(nine.f.DragCrossover(CPoint(kW + 200, 100), 40000), 1);
    EXPECT_EQ(nine.f.GetFreq(), 40000);
    EXPECT_EQ(nine.f.DragCrossover(CPoint(ControlX(500), 100), 300), 1);
    EXPECT_EQ(nine.f.GetFreq(), 300);
}

// What the EQ graph draws, probed pixel by pixel against the model's own positions: grid, curves, selection,
// labels and the output plot's picture.
#include "controls/graph/GraphTestSupport.h"

#include "controls/graph/GraphText.h"
#include "model/filters/ValueTables.h"
#include "model/records/CurveColours.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SkinService.h"
#include "res/GraphColors.h"

#include <QFontMetrics>

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

using namespace controls_test;
using namespace graph_test;
using res::GraphColors;

namespace {

bool Near(const QColor& a, const QColor& b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= tolerance;
}

int CountNear(const QImage& image, const QRect& area, const QColor& color, int tolerance = 24)
{
    int n = 0;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            n += Near(image.pixelColor(x, y), color, tolerance);
    return n;
}

// The mean row of the pixels in column x that show the colour, or -1 when none does.
double RowOfColor(const QImage& image, int x, const QColor& color, int top, int bottom)
{
    double sum = 0;
    int n = 0;
    for (int y = top; y < bottom; ++y)
        if (Near(image.pixelColor(x, y), color, 60)) {
            sum += y;
            ++n;
        }
    return n ? sum / n : -1;
}

// The first and last column in area with ink of the colour.
std::pair<int, int> InkColumns(const QImage& image, const QRect& area, const QColor& color)
{
    int first = INT_MAX;
    int last = INT_MIN;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Near(image.pixelColor(x, y), color, 60)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// The box of the selected band's description as drawn: the ink of its colour in the plot outside every band's
// number and the selected band's bandwidth markers.
QRect DescriptionInk(const QImage& shot, const CFStatic& graph, const QColor& color)
{
    std::vector<QRect> elsewhere;
    for (int i = 0; i < graph.ShownEQ()->GetSize(); ++i) {
        const CFilter& band = *graph.ShownEQ()->GetAt(i);
        elsewhere.push_back(platform::ui::ToQRect(band.m_rcHandle).adjusted(-2, -2, 2, 2));
    }
    if (const CFilter* selected = graph.m_pSelBand)
        for (const CRect& marker : {selected->m_rcBwLeft, selected->m_rcBwRight})
            elsewhere.push_back(platform::ui::ToQRect(marker).adjusted(-1, -1, 1, 1));
    QRect ink;
    const QRect plot = platform::ui::ToQRect(graph.PlotRect());
    for (int y = plot.top(); y <= plot.bottom(); ++y)
        for (int x = plot.left(); x <= plot.right(); ++x)
            if (Near(shot.pixelColor(x, y), color, 60) &&
                std::none_of(elsewhere.begin(), elsewhere.end(), [&](const QRect& r) { return r.contains(x, y); }))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

TEST_F(GraphTest, BeforeAChannelIsChosenOnlyTheEmptyGridShows)
{
    graph.InitLayout();
    const QImage shot = Shot();
    const CRect p = graph.PlotRect();
    EXPECT_EQ(shot.pixelColor(p.left, p.top + 50), GraphColors::Label()) << "white border";
    EXPECT_EQ(shot.pixelColor(graph.GridX(1), p.top + 5), GraphColors::Scale());
    EXPECT_EQ(shot.pixelColor(graph.GridX(1) + 1, p.top + 5), GraphColors::MusicPlot());
    // Rows at twelfths of the height.
    const int firstRow = p.top + p.Height() / 12;
    EXPECT_EQ(shot.pixelColor(p.left + 5, firstRow), GraphColors::Scale());
    EXPECT_EQ(shot.pixelColor(p.left + 5, firstRow + 1), GraphColors::MusicPlot());
    EXPECT_EQ(CountNear(shot, Q(p), GraphColors::Selected(), 60), 0);
}

TEST_F(GraphTest, GridLinesStandAtTheAxisPositionsOfTheirFrequencies)
{
    const struct {
        const char* name;
        int mode;
        int lastLine; // output plots add 20 kHz
        QColor fill;
    } cases[] = {{"music", CFStatic::kModeMusic, 26, GraphColors::MusicPlot()},
                 {"output", CFStatic::kModeOutput, 27, GraphColors::Backdrop()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.mode == CFStatic::kModeOutput ? ShowOutput(0) : ShowMusic(0);
        const QImage shot = Shot();
        const CRect p = graph.PlotRect();
        const int y = p.top + 5; // above the first row, clear of curves and labels
        for (int i = 1; i <= 27; ++i) {
            const int x = FreqToPos(i < 27 ? g_nGridFrequencies[std::size_t(i)] : 20000, p.Width()) + p.left;
            EXPECT_EQ(graph.GridX(i), x);
            EXPECT_EQ(shot.pixelColor(x, y), i <= c.lastLine ? GraphColors::Scale() : c.fill) << "line " << i;
        }
        EXPECT_EQ(shot.pixelColor(graph.GridX(5) + 2, y), c.fill);
        // Rows every 3 dB: eighths of the height.
        const int row = p.top + int(p.Height() / 8.0 * 3);
        EXPECT_EQ(shot.pixelColor(p.left + 3, row), GraphColors::Scale());
        EXPECT_EQ(shot.pixelColor(p.left + 3, row - 1), c.fill);
    }
}

TEST_F(GraphTest, CurvesRunThroughTheRecordsPointsAtTheBandsFrequencies)
{
    Out(0).GetFilter(17)->SetGainIndex(260); // +6 dB at 1 kHz
    Out(3).GetFilter(10)->SetGainIndex(120); // -8 dB at 200 Hz
    g_bShowLine[3] = 1;
    ShowOutput(0);
    const QImage shot = Shot();
    const CRect p = graph.PlotRect();

    // The record's point at the band's frequency, and the drawn curve beside the band's label.
    const struct {
        const char* name;
        const CKTV_OutData& record;
        double hz;
        double db;
        double drawnHz;
    } probes[] = {{"shown, peak", Out(0), 1000, 6.0, 1150},
                  {"shown, flat", Out(0), 45, 0.0, 45},
                  {"other, dip", Out(3), 200, -8.0, 230}};
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.name);
        const QPointF pt = probe.record.m_ptEqCurveF[std::size_t(NearestFreqIndex(probe.hz))];
        EXPECT_NEAR(pt.y(), GainToPosF(probe.db, p.Height()) + p.top, 1.0) << "the record's point";
        const QPointF drawn = probe.record.m_ptEqCurveF[std::size_t(NearestFreqIndex(probe.drawnHz))];
        const double row = RowOfColor(shot, int(std::lround(drawn.x())), probe.record.GetCurveColor(), p.top, p.bottom);
        EXPECT_NEAR(row, drawn.y(), 2.0) << "the drawn curve";
    }

    // The shown output's own switch adds nothing: it has its curve already.
    g_bShowLine[0] = 1;
    EXPECT_EQ(Shot(), shot);
}

TEST_F(GraphTest, TheSelectedBandIsShadedMarkedAndLabelledInRed)
{
    CFilter& peak = *Out(0).GetFilter(17);
    peak.SetGainIndex(300); // +10 dB, its area well clear of the zero line
    ShowOutput(0);
    graph.Refresh(17);
    ASSERT_EQ(graph.m_pSelBand, &peak);
    EXPECT_EQ(graph.ReportedBand(), 17);
    QImage shot = Shot();
    EXPECT_GT(CountNear(shot, Q(peak.m_rcHandle), GraphColors::Selected()), 0) << "label 18 in red";
    EXPECT_GT(CountNear(shot, Q(peak.m_rcLabel), GraphColors::Selected()), 10) << "description";
    EXPECT_EQ(shot.pixelColor(peak.m_rcBwLeft.left, peak.m_rcBwLeft.top + 3), GraphColors::Selected()) << "marker";
    EXPECT_EQ(shot.pixelColor(peak.m_rcBwLeft.left + 3, peak.m_rcBwLeft.top + 3), GraphColors::OutputBandArea());
    const CFilter& other = *Out(0).GetFilter(5);
    EXPECT_GT(CountNear(shot, Q(other.m_rcHandle), GraphColors::Label(), 60), 0) << "other labels white";
    EXPECT_EQ(CountNear(shot, Q(other.m_rcHandle), GraphColors::Selected()), 0);
    // Under the peak, between the curve and the zero line: the band's area.
    const int x = peak.m_rcHandle.CenterPoint().x + 20;
    EXPECT_EQ(shot.pixelColor(x, graph.PlotRect().top + graph.PlotRect().Height() / 2 - 12), GraphColors::OutputBandArea());

    // The high-pass: "H" red and its description, no bandwidth markers.
    graph.Refresh(31);
    CFilter& hpf = *Out(0).GetHPF();
    ASSERT_EQ(graph.m_pSelBand, &hpf);
    shot = Shot();
    EXPECT_GT(CountNear(shot, Q(hpf.m_rcHandle), GraphColors::Selected()), 0);
    EXPECT_NE(shot.pixelColor(peak.m_rcBwLeft.left, peak.m_rcBwLeft.top + 3), GraphColors::Selected());

    // Another channel: no selection, nothing red.
    graph.SelectOutputChannel(1);
    EXPECT_EQ(graph.m_pSelBand, nullptr);
    EXPECT_EQ(CountNear(Shot(), Q(graph.PlotRect()), GraphColors::Selected(), 60), 0);
}

TEST_F(GraphTest, LabelsOfBandsAtTheAxisEndsHugTheInside)
{
    ShowOutput(0);
    CFilter& low = *Out(0).GetFilter(0);
    ASSERT_EQ(low.GetFreq(), 20);
    low.SetGainIndex(260);
    CFilter& high = *Out(0).GetFilter(8); // a one-digit label
    high.SetFreq(40000, FALSE);
    high.SetGainIndex(140);
    graph.Refresh(-1);
    const QImage shot = Shot();
    // At 20 Hz the label ends at its square's right edge; at 40 kHz it starts at the left one.
    const auto [lowLeft, lowRight] = InkColumns(shot, Q(low.m_rcHandle), GraphColors::Label());
    EXPECT_GE(lowRight, low.m_rcHandle.right - 3);
    const auto [highLeft, highRight] = InkColumns(shot, Q(high.m_rcHandle), GraphColors::Label());
    EXPECT_LE(highLeft, high.m_rcHandle.left + 2);
    EXPECT_LT(highRight, high.m_rcHandle.right - 3);
}

// The selected band's description is wider than its box next to either end of the axis: it shows whole, inside
// the plot, and over its own band at the high end.
TEST_F(GraphTest, TheSelectedBandsDescriptionShowsWholeAtEitherEndOfTheAxis)
{
    CFilter& low = *Out(0).GetFilter(0);
    ASSERT_EQ(low.GetFreq(), 20);
    low.SetGainIndex(300);
    CFilter& high = *Out(0).GetFilter(30);
    high.SetFreq(40000, FALSE);
    high.SetGainIndex(300);
    ShowOutput(0);
    const QRect plot = Q(graph.PlotRect());
    for (int bandIndex : {0, 30}) {
        SCOPED_TRACE(bandIndex);
        CFilter& band = *Out(0).GetFilter(bandIndex);
        graph.Refresh(bandIndex);
        const QImage shot = Shot();
        const int textWidth = QFontMetrics(graph.font()).horizontalAdvance(band.GetLabelText());
        const QRect rows = Q(band.m_rcLabel).adjusted(0, 0, 0, -4);
        const auto [first, last] = InkColumns(shot, QRect(plot.left(), rows.top(), plot.width(), rows.height()),
                                              GraphColors::Selected());
        EXPECT_GT(first, plot.left()) << "the first letter is not cut by the plot's edge";
        EXPECT_LT(last, plot.right());
        EXPECT_GE(last - first + 3, textWidth * 9 / 10) << "the whole text shows";
    }
}

TEST_F(GraphTest, ScaleLabelsKeepClearOfThePlotAndInsideTheFrame)
{
    ShowOutput(0);
    ASSERT_EQ(Out(0).GetFilter(0)->GetFreq(), 20) << "band 1's label sits just inside the plot on the 0 dB row";
    const QImage shot = Shot();
    const CRect p = graph.PlotRect();
    const QFontMetrics metrics(GraphDefaultFont());
    // "0dB" ends a clear gap before the plot's edge, so it does not run into band 1's label.
    const QRect zeroRow(0, 4 * (p.Height() / 8) + 3, p.left, metrics.height());
    const auto [zeroLeft, zeroRight] = InkColumns(shot, zeroRow, GraphColors::Scale());
    EXPECT_GE(zeroLeft, 0);
    EXPECT_GT(p.left - zeroRight, 8);
    // "40K" inside the right edge and as wide as "20K", which stands well inside: nothing of it is cut.
    const int split = graph.GridX(27) + 20;
    const auto [twentyLeft, twentyRight] =
        InkColumns(shot, QRect(split - 80, p.bottom, 80, metrics.height()), GraphColors::Scale());
    const auto [fortyLeft, fortyRight] =
        InkColumns(shot, QRect(split, p.bottom, shot.width() - split, metrics.height()), GraphColors::Scale());
    EXPECT_LT(fortyRight, shot.width() - 2);
    EXPECT_NEAR(fortyRight - fortyLeft, twentyRight - twentyLeft, 1);
}

TEST_F(GraphTest, TheOutputPlotShowsItsPictureAtItsCorner)
{
    ShowOutput(0);
    const QImage shot = Shot();
    const QImage picture = platform::ui::LoadSkin(1268).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(565, 74));
    const QPoint at(258, 103);
    const CRect p = graph.PlotRect();
    auto onGrid = [&](int x, int y) {
        for (int i = 1; i <= 27; ++i)
            if (graph.GridX(i) == x)
                return true;
        for (int i = 1; i <= 8; ++i)
            if (p.top + int(p.Height() / 8.0 * i) == y)
                return true;
        return false;
    };
    int compared = 0;
    for (int dy : {0, 1, 5, 20, 30, 73})
        for (int dx : {0, 1, 100, 280, 400, 563, 564}) {
            const QPoint s = at + QPoint(dx, dy);
            if (onGrid(s.x(), s.y()))
                continue;
            ++compared;
            EXPECT_EQ(shot.pixelColor(s), picture.pixelColor(dx, dy)) << dx << "," << dy;
        }
    EXPECT_GT(compared, 30);
    EXPECT_EQ(shot.pixelColor(at + QPoint(-1, 10)), GraphColors::Backdrop()) << "nothing left of it";
    EXPECT_EQ(shot.pixelColor(at + QPoint(10, -1)), GraphColors::Backdrop()) << "nothing above it";
    EXPECT_NE(picture.pixelColor(0, 0), QColor(GraphColors::Backdrop())) << "the corner is told apart";

    ShowMusic(0);
    EXPECT_EQ(Shot().pixelColor(at + QPoint(1, 1)), GraphColors::MusicPlot()) << "music plots have no picture";
}

TEST_F(GraphTest, MusicGraphLabelsTheFirstFifteenBandsInTheFirstEditMode)
{
    ShowMusic(0);
    const CFilter& sixteenth = Band(16); // 800 Hz, clear of the first fifteen
    const CFilter& first = Band(0);
    EXPECT_EQ(CountNear(Shot(), Q(sixteenth.m_rcHandle), GraphColors::Label(), 60), 0);
    EXPECT_GT(CountNear(Shot(), Q(first.m_rcHandle), GraphColors::Label(), 60), 0);
    g_nEditMode = 2;
    graph.Refresh(-1);
    EXPECT_GT(CountNear(Shot(), Q(sixteenth.m_rcHandle), GraphColors::Label(), 60), 0);
}

TEST_F(GraphTest, OutputPlotIsDrawnOnlyInTheEditModes)
{
    g_nEditMode = 0;
    ShowOutput(0);
    const QImage shot = Shot();
    const CRect p = graph.PlotRect();
    EXPECT_EQ(shot.pixelColor(graph.GridX(3), p.top + 5), GraphColors::Backdrop()) << "no grid";
    g_nEditMode = 2;
    graph.Refresh(-1);
    EXPECT_EQ(Shot().pixelColor(graph.GridX(3), p.top + 5), GraphColors::Scale());
}

TEST_F(GraphTest, EffectAndMicrophoneGraphsDrawTheBandToSelectWithoutKeepingIt)
{
    graph.AttachData(&tree, CFStatic::kModeEffect);
    tree.GetEffectData()->SetCurveRect(graph.PlotRect());
    tree.GetMicInData(0)->GetEQ().SetCurveRect(graph.PlotRect());
    const CRect p = graph.PlotRect();
    const struct {
        const char* name;
        std::function<void()> select;
        int channelCode;
        COLORREF recordColor;
    } cases[] = {{"effect", [this] { graph.SelectEffect(); }, 0, tree.GetEffectData()->GetColor()},
                 {"microphone", [this] { graph.SelectMicChannel(0); }, 256, tree.GetMicInData(0)->GetColor()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.select();
        EXPECT_EQ(graph.ChannelCode(), c.channelCode);
        Band(1).SetGainIndex(280);
        graph.Refresh(1);
        EXPECT_EQ(graph.m_pSelBand, nullptr);
        const QImage shot = Shot();
        EXPECT_EQ(shot.pixelColor(p.left, p.top + 50), GraphColors::RecordBorder());
        const int firstRow = p.top + p.Height() / 12;
        EXPECT_EQ(shot.pixelColor(p.left + 5, firstRow), GraphColors::Scale()) << "rows at twelfths";
        const int textWidth = QFontMetrics(graph.font()).horizontalAdvance(Band(1).GetLabelText());
        EXPECT_GE(DescriptionInk(shot, graph, GraphColors::Label()).width(), textWidth * 9 / 10) << "white description";
        const CRect& marker = Band(1).m_rcBwLeft;
        EXPECT_EQ(shot.pixelColor(marker.left, marker.top + 3), platform::ui::ToQColor(c.recordColor));
    }
}

// The selected band's description stands where nothing else is drawn: its place under the band when that is free,
// else the nearest free one. A band raised to the top between raised neighbours, with another output's curve
// beside it, has numbers, markers and its own peak right under it; so has a cut band near the bottom.
TEST_F(GraphTest, TheSelectedBandsDescriptionCoversNoNumberMarkerOrCurve)
{
    Out(0).GetFilter(5)->SetGainIndex(300); // 63 Hz, +10 dB
    Out(0).GetFilter(6)->SetGainIndex(320); // 80 Hz, +12 dB: "80Hz 7.588Q 12.0dB"
    Out(0).GetFilter(7)->SetGainIndex(290); // 100 Hz, +9 dB
    Out(0).GetFilter(20)->SetGainIndex(85);  // 2 kHz, -11.5 dB
    Out(0).GetFilter(21)->SetGainIndex(110); // 2.5 kHz, -9 dB
    Out(2).GetFilter(8)->SetGainIndex(310);
    g_bShowLine[2] = 1;
    ShowOutput(0);
    const QRect plot = Q(graph.PlotRect());
    const QColor curves[] = {Out(0).GetCurveColor(), Out(2).GetCurveColor()};
    for (int index : {6, 20, 31, 12}) {
        SCOPED_TRACE(index);
        graph.Refresh(index);
        CFilter& band = *graph.m_pSelBand;
        const QImage shot = Shot();
        const QRect ink = DescriptionInk(shot, graph, GraphColors::Selected());
        const int textWidth = QFontMetrics(graph.font()).horizontalAdvance(band.GetLabelText());
        ASSERT_GE(ink.width(), textWidth * 9 / 10) << "the whole description shows";
        EXPECT_TRUE(plot.adjusted(1, 1, -1, -1).contains(ink));
        for (int i = 0; i < graph.ShownEQ()->GetSize(); ++i)
            EXPECT_FALSE(ink.intersects(Q(Band(i).m_rcHandle))) << "number of band " << i + 1;
        if (band.GetType() == CFilter::kPeq)
            for (const CRect& marker : {band.m_rcBwLeft, band.m_rcBwRight})
                EXPECT_FALSE(ink.intersects(Q(marker))) << "bandwidth marker";
        for (const QColor& curve : curves)
            EXPECT_EQ(CountNear(shot, ink, curve, 60), 0) << "a curve through the text";
        if (index == 12) {
            // Nothing in the way of a band on the zero line: the description stays centred under it.
            EXPECT_NEAR(ink.center().x(), Centre(band.m_rcHandle).x(), 3);
            EXPECT_NEAR(ink.top(), band.m_rcLabel.top, 4);
        }
    }
}

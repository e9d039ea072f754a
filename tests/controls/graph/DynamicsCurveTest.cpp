/*
 * Tests a dynamics plot control that draws a frame, grid, scale labels and, once an output is
 * chosen, a dashed unity guide and that output's limiter data. SetUp sizes the plot, lays it out,
 * sets the level scale mode, attaches the data tree and shows the page in that order. Each test
 * then selects outputs or edits limiter values and probes pixels of a captured picture.
 */
#include "../ControlTestSupport.h"

#include "controls/graph/COM_EXT_LIMStatic.h"
#include "model/records/CurveColours.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "res/GraphColors.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace controls_test;

namespace {

struct DynamicsFixture : ::testing::Test {
    CKTV_Data tree;
    PaintedPage page;
    CCOM_EXT_LIMStatic plot{&page, 2513};

    void SetUp() override
    {
        page.resize(220, 220);
        plot.setGeometry(10, 10, 200, 200);
        plot.InitLayout();
        // Without this mode the plot paints nothing, as OtherScaleModesPaintNothing checks on a
        // plot that skips this call.
        plot.SetScaleMode(CCOM_EXT_LIMStatic::kLevelScaleMode);
        plot.AttachData(&tree);
        page.show();
    }

    QImage Shot() { return Picture(plot); }

    // Pixels along the unity line, from -30 dB to +12 dB, that show the guide.
    int GuidePixels(const QImage& image)
    {
        const CRect& r = plot.PlotRect();
        const QPointF a(r.left, r.bottom);
        const QPointF b(r.right, r.top);
        int hits = 0;
        // Samples 80 points from 10% to 89% of the way along the diagonal from bottom-left to
        // top-right. Each point counts once if any pixel in its 3x3 box is near the guide colour,
        // so the result runs from 0 to 80.
        for (int i = 10; i < 90; ++i) {
            const QPointF p = a + (b - a) * (i / 100.0);
            hits += ShareOf(image, QRect(p.toPoint() - QPoint(1, 1), QSize(3, 3)), res::GraphColors::DynamicsGuide(), 90) > 0;
        }
        return hits;
    }
};

} // namespace

TEST_F(DynamicsFixture, ShowsScaleLabelsAndGridBeforeAnOutputIsChosen)
{
    const CRect& p = plot.PlotRect();
    EXPECT_EQ(p.left, 20);
    EXPECT_EQ(p.top, 5);
    EXPECT_EQ(p.right, 190);
    EXPECT_EQ(p.bottom, 185);
    // The plot rect is 170 by 180 pixels and each axis spans 420 steps.
    EXPECT_DOUBLE_EQ(plot.StepY(), 180.0 / 420);
    EXPECT_DOUBLE_EQ(plot.StepX(), 170.0 / 420);

    const QImage image = Shot();
    EXPECT_EQ(image.pixelColor(p.left, p.top + 40), res::GraphColors::RecordBorder()) << "frame";
    // The 0 dB row lies 120 steps below the top: int(180 / 420 * 120) = 51, so row 56; the 0 dB
    // column is 20 + int(170 / 420 * 300) = 141.
    const int zeroDbRow = p.top + int(plot.StepY() * 120);
    const int zeroDbColumn = p.left + int(plot.StepX() * 300);
    EXPECT_EQ(image.pixelColor(p.left + 30, zeroDbRow), res::GraphColors::DynamicsGrid()) << "0 dB output";
    EXPECT_EQ(image.pixelColor(zeroDbColumn, p.bottom - 20), res::GraphColors::DynamicsGrid()) << "0 dB input";
    EXPECT_EQ(image.pixelColor(p.left + 30, zeroDbRow + 3), res::GraphColors::DynamicsPlot());
    EXPECT_GT(ShareOf(image, QRect(0, 0, p.left, p.bottom), res::GraphColors::DynamicsLabel(), 120), 0.01)
        << "output labels down the left";
    EXPECT_GT(ShareOf(image, QRect(p.left, p.bottom, p.Width(), 15), res::GraphColors::DynamicsLabel(), 120), 0.01)
        << "input labels under the plot";
    EXPECT_EQ(GuidePixels(image), 0) << "no guide without an output";
}

TEST_F(DynamicsFixture, AnOutputBringsItsDynamicsItemColourAndGuide)
{
    CKTV_OutData& out = *tree.GetOutData(2);
    out.SetLimitAttack(37, FALSE);
    out.SetLimitRelease(4, FALSE);
    plot.SelectOutput(2);
    EXPECT_EQ(plot.ShownOutput(), &out);
    // The shown block must equal the output's own 8 limiter bytes; the attack set above lands in
    // byte 2 and the release in byte 4.
    std::array<BYTE, 8> expected{};
    out.GetLimiterBlock(expected.data());
    EXPECT_EQ(plot.DynamicsBlock(), expected);
    EXPECT_EQ(plot.DynamicsBlock()[2], 37);
    EXPECT_EQ(plot.CurveColor(), g_clrOut[2]);
    EXPECT_EQ(plot.GuideStart(), QPointF(20, 183));
    EXPECT_GT(GuidePixels(Shot()), 40) << "the dashed unity line";

    out.SetLimitRelease(5, FALSE);
    plot.Refresh();
    EXPECT_EQ(plot.DynamicsBlock()[4], 5) << "read again on refresh";

    plot.SelectOutput(9);
    EXPECT_EQ(plot.ShownOutput(), tree.GetOutData(9));
    // A plot that has never coloured a curve reports opaque black for these outputs.
    EXPECT_EQ(plot.CurveColor(), g_clrOut[2]) << "outputs 9-12 keep the colour shown before";
    CCOM_EXT_LIMStatic fresh;
    fresh.AttachData(&tree);
    fresh.SelectOutput(11);
    EXPECT_EQ(fresh.CurveColor(), QColor(0, 0, 0, 255));

    plot.SelectOutput(12);
    // Selecting 12 clears the shown output, so the guide disappears too.
    EXPECT_EQ(plot.ShownOutput(), nullptr) << "no such output: nothing is shown";
    EXPECT_EQ(GuidePixels(Shot()), 0);
}

TEST_F(DynamicsFixture, OtherScaleModesPaintNothing)
{
    // Hidden so that only the idle plot, which never gets a scale mode, is captured over the page.
    plot.hide();
    CCOM_EXT_LIMStatic idle(&page);
    idle.setGeometry(10, 10, 200, 200);
    idle.InitLayout();
    idle.AttachData(&tree);
    idle.SelectOutput(0);
    idle.show();
    const QImage image = OnPage(page, idle);
    EXPECT_GT(ShareOf(image, image.rect(), page.fill, 0), 0.99) << "the page shows through";
}

TEST_F(DynamicsFixture, Render)
{
    plot.SelectOutput(0);
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    const QImage image = Shot();
    EXPECT_TRUE(image.scaled(image.size() * 2).save(QDir(VRQA_ARTIFACT_DIR).filePath("dynamics_plot.png")));
}

/*
 * Checks CGradientProgressCtrl and CMyMemDC. The position and range rules and the percentage text
 * are checked directly. GradientBands computes the coloured bands and where the background starts,
 * and the hosted-bar tests paint the control on a shown page and compare its pixels with those
 * bands. One test sets the position from a worker thread before painting. The last test shows that
 * CMyMemDC buffers drawing until it is destroyed.
 */
#include "../ControlTestSupport.h"

#include "controls/progress/GradientBands.h"
#include "controls/progress/GradientProgressCtrl.h"
#include "controls/progress/MyMemDC.h"
#include "platform/ui/QtConvert.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <thread>

using namespace controls_test;
using platform::ui::ToQColor;

namespace {

struct HostedBar {
    RecordingPage page;
    CGradientProgressCtrl* bar = new CGradientProgressCtrl(&page, 1414);
    explicit HostedBar(int width = 255, int height = 12)
    {
        bar->setGeometry(10, 10, width, height);
        page.show();
    }
    QImage Shown()
    {
        QCoreApplication::processEvents(); // the posted repaint request
        return Picture(*bar);
    }
};

} // namespace

TEST(GradientProgress, PositionAndRange)
{
    CGradientProgressCtrl bar;
    EXPECT_EQ(bar.GetPos(), 0);
    EXPECT_EQ(bar.GetUpper(), 100);
    bar.SetPos(150);
    EXPECT_EQ(bar.GetPos(), 100) << "above the range: the upper bound";
    bar.SetPos(-5);
    EXPECT_EQ(bar.GetPos(), -5) << "below the range: stored as given";
    bar.SetPos(45);
    // Changing the range sets the position back to 0.
    bar.SetRange(0, 110);
    EXPECT_EQ(bar.GetPos(), 0);
    EXPECT_EQ(bar.GetUpper(), 110);
}

TEST(GradientProgress, PercentTextIsWholeAtTheEndAndTwoDecimalsBelow)
{
    // At the upper bound the text has no decimals. Below it there are two: 1 of 0..3 is 33.33.
    EXPECT_EQ(CGradientProgressCtrl::PercentText(0, 100, 100), "100 %");
    EXPECT_EQ(CGradientProgressCtrl::PercentText(0, 100, 45), "45.00 %");
    EXPECT_EQ(CGradientProgressCtrl::PercentText(0, 3, 1), "33.33 %");
    // (20 − 10) / (30 − 10) = 50 %.
    EXPECT_EQ(CGradientProgressCtrl::PercentText(10, 30, 20), "50.00 %") << "the percentage uses the range";
}

TEST(GradientProgress, DefaultColoursGiveOnePixelBandsFromRedToBlue)
{
    const CGradientProgressCtrl bar;
    // The default colours over 255 pixels at full position: one band per pixel, and -1 means no
    // background part.
    const GradientFill full = GradientBands(bar.GetStartColor(), bar.GetEndColor(), 255, 255);
    ASSERT_EQ(full.bands.size(), 255u);
    EXPECT_EQ(full.backgroundFrom, -1);
    for (size_t i = 0; i < full.bands.size(); ++i) {
        EXPECT_EQ(full.bands[i].from, int(i));
        EXPECT_EQ(full.bands[i].to, int(i) + 1);
    }
    // As COLORREF values these are red, 0x0000FF, and RGB(1, 0, 254) for the last band.
    EXPECT_EQ(full.bands.front().color, 0x0000FFu);
    EXPECT_EQ(full.bands.back().color, 0xFE0001u) << "one step short of the end colour";
}

TEST(GradientProgress, BandsStopAtTheFirstBandPastThePosition)
{
    // Colours one step apart in each channel: four steps over 100 pixels, bands of 25.
    const GradientFill part = GradientBands(RGB(10, 10, 10), RGB(14, 12, 10), 100, 30);
    ASSERT_EQ(part.bands.size(), 2u) << "the filled part grows in whole bands";
    EXPECT_EQ(part.bands[1].to, 50);
    EXPECT_EQ(part.backgroundFrom, 50);
    EXPECT_EQ(part.bands[1].color, RGB(11, 10, 10));

    // Equal colours step over the start colour's own channels; black steps 255 times.
    const GradientFill equal = GradientBands(RGB(0, 0, 4), RGB(0, 0, 4), 8, 8);
    ASSERT_EQ(equal.bands.size(), 4u);
    EXPECT_EQ(equal.bands[3].color, RGB(0, 0, 7));
    EXPECT_EQ(GradientBands(0, 0, 255, 255).bands.size(), 255u);
}

TEST(GradientProgress, DrawsTheBandsOnTheControlAndTheBackgroundBeyond)
{
    HostedBar h;
    // Full position on a 255-pixel bar: pixel x has band x's colour, red 255 − x and blue x.
    h.bar->SetPos(100);
    const QImage full = h.Shown();
    for (int x : {0, 100, 254})
        EXPECT_EQ(full.pixelColor(x, 6), ToQColor(RGB(255 - x, 0, x))) << x;

    h.bar->SetPos(50); // extent 127: bands up to and including the one that passes it
    const QImage half = h.Shown();
    EXPECT_EQ(half.pixelColor(127, 6), ToQColor(RGB(128, 0, 127)));
    EXPECT_EQ(half.pixelColor(128, 6), ToQColor(h.bar->GetBkColor()));
    EXPECT_EQ(half.pixelColor(254, 0), ToQColor(h.bar->GetBkColor()));
}

TEST(GradientProgress, AnEmptyOrOutOfRangeBarShowsOnlyTheBackground)
{
    HostedBar h(120);
    // A grey background, so an empty bar is recognisable as one colour over the whole image.
    h.bar->SetBkColor(0x808080);
    for (int pos : {0, -5}) {
        h.bar->SetPos(pos);
        const QImage image = h.Shown();
        EXPECT_EQ(ShareOf(image, image.rect(), QColor(0x80, 0x80, 0x80), 0), 1.0) << pos;
    }
    h.bar->SetPos(60);
    // The new range puts the position back to 0, so the 60 set before it is not drawn.
    h.bar->SetRange(0, 110);
    const QImage reset = h.Shown();
    EXPECT_EQ(ShareOf(reset, reset.rect(), QColor(0x80, 0x80, 0x80), 0), 1.0) << "a new range empties the bar";
}

TEST(GradientProgress, VerticalBarsFillDownwardsAndAZeroUpperBoundDividesNothing)
{
    HostedBar h(12, 255);
    // With PBS_VERTICAL the bands run from the top: red at y 0, the last band at y 254.
    h.bar->ModifyStyle(0, PBS_VERTICAL);
    h.bar->SetPos(100);
    const QImage vertical = h.Shown();
    EXPECT_EQ(vertical.pixelColor(6, 0), ToQColor(0x0000FF));
    EXPECT_EQ(vertical.pixelColor(6, 254), ToQColor(0xFE0001));

    // Range −10..0 with position 0 has an upper bound of zero. At most the first band is drawn,
    // and pixel 100 shows the background.
    h.bar->SetRange(-10, 0);
    h.bar->SetPos(0);
    const QImage zeroUpper = h.Shown();
    EXPECT_EQ(zeroUpper.pixelColor(6, 100), ToQColor(h.bar->GetBkColor())) << "no division by zero: nothing beyond the first band";
}

TEST(GradientProgress, PercentageIsWrittenOverTheMiddle)
{
    HostedBar h(200, 24);
    h.bar->SetShowPercent(TRUE);
    h.bar->SetPos(100);
    const QImage image = h.Shown();
    // Counts dark pixels in the middle 60 columns, where the centred text falls.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 70; x < 130; ++x)
            dark += image.pixelColor(x, y).lightness() < 40;
    EXPECT_GT(dark, 10) << "black text over the gradient";
}

TEST(GradientProgress, AWorkerMovesTheBarWithoutTouchingTheWindow)
{
    HostedBar h;
    h.bar->SetRange(0, 1000);
    // The worker only calls SetPos, GetPos and GetUpper. The picture is taken after join, on the
    // test thread, once Shown has processed the posted repaint.
    std::thread worker([bar = h.bar] {
        for (int i = 1; i <= 1000; ++i) {
            bar->SetPos(i);
            (void)bar->GetPos();
            (void)bar->GetUpper();
        }
    });
    worker.join();
    EXPECT_EQ(h.bar->GetPos(), 1000);
    const QImage image = h.Shown();
    EXPECT_EQ(image.pixelColor(254, 6), ToQColor(0xFE0001)) << "the GUI thread painted the last position";
}

TEST(MyMemDC, DrawsOffScreenInTheTargetsCoordinatesAndCopiesOnce)
{
    QImage target(40, 30, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter painter(&target);
        painter.setClipRect(QRect(10, 10, 20, 10));
        // The painter's clip rect, 20 × 10 at 10,10, becomes the buffer's rect. Drawing through
        // operator-> goes to the buffer, in the target's coordinates.
        CMyMemDC memDC(painter);
        EXPECT_TRUE(memDC.IsOffScreen());
        EXPECT_EQ(memDC.Rect(), QRect(10, 10, 20, 10));
        memDC->fillRect(QRect(10, 10, 5, 5), Qt::red);
        EXPECT_EQ(target.pixelColor(12, 12), QColor(Qt::white)) << "nothing reaches the target before the end";
    }
    // The buffer is copied when memDC leaves scope: the red square appears, and pixel 5,5 outside
    // the clip stays white.
    EXPECT_EQ(target.pixelColor(12, 12), QColor(Qt::red));
    EXPECT_EQ(target.pixelColor(5, 5), QColor(Qt::white));
}

// What the fader draws: the lit part of the channel, the thumb face of each state, see-through keys.
#include "../ControlTestSupport.h"

#include "controls/faders/BitmapSlider.h"
#include "controls/faders/KeyedImage.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SkinService.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace controls_test;

namespace {

// The fader's own picture over a panel of a known colour.
QImage Picture(CBitmapSlider& fader, QColor under = QColor(0x20, 0x80, 0x20))
{
    // The image is filled with the panel colour before rendering, so any pixel the fader leaves
    // transparent shows that colour.
    QImage image(fader.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(under);
    fader.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage Skin(UINT id)
{
    // Converted to the same format as Picture(), so that QImage equality and pixelColor compare
    // like with like.
    return platform::ui::LoadSkin(id).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool SameArea(const QImage& picture, QPoint at, const QImage& face)
{
    // Pixel-for-pixel equality over the face-sized rectangle at "at", so any offset or blending of
    // the face fails it.
    return picture.copy(QRect(at, face.size())) == face;
}

struct LookFixture : ::testing::Test {
    RecordingPage page;
    CBitmapSlider fader{&page, 7};

    void SetUp() override
    {
        // Channel images 1386 and 1387, the thumb pair, a 0..60 range and margins; position 30
        // puts the thumb halfway down the travel.
        fader.SetBitmapChannel(1386, 1387);
        fader.SetBitmapThumb(611, 613);
        fader.SetRange(0, 60);
        fader.SetMargin(9, 5, 3, 3);
        fader.SetRawPos(30);
    }
    // Top-left corner of the thumb face at position 30, as the fader's own geometry computes it.
    QPoint ThumbAt() const { return {fader.Geometry().ThumbX(30), fader.Geometry().ThumbY(30)}; }
};

} // namespace

TEST_F(LookFixture, ChannelIsLitFromItsStartToTheThumbCentre)
{
    const QImage picture = Picture(fader);
    const int split = fader.Geometry().Pos2Pixel(30);
    const QImage lit = Skin(1387);
    const QImage plain = Skin(1386);
    // Row 3 lies above the thumb centre of position 30, so it must come from image 1387; row 120
    // lies below it, so it must come from 1386.
    EXPECT_EQ(picture.pixelColor(15, 3), lit.pixelColor(15, 3));
    EXPECT_EQ(picture.pixelColor(15, 120), plain.pixelColor(15, 120));
    // This guards the next check, which means something only where the two channel images differ.
    EXPECT_NE(lit.pixelColor(15, split - 10), plain.pixelColor(15, split - 10)) << "the two images differ there";
    EXPECT_EQ(picture.pixelColor(15, split - 10), lit.pixelColor(15, split - 10));
    EXPECT_TRUE(SameArea(picture, ThumbAt(), Skin(611)));
}

TEST_F(LookFixture, ThumbFaceFollowsFocusHoverAndEnabledState)
{
    fader.SetHighlight(TRUE);
    EXPECT_TRUE(SameArea(Picture(fader), ThumbAt(), Skin(613))) << "highlighted: the active thumb";
    fader.SetHighlight(FALSE);
    Enter(fader);
    // 13 x 13 is the size of the thumb face.
    const QImage hovered = Picture(fader).copy(QRect(ThumbAt(), QSize(13, 13)));
    EXPECT_NE(hovered, Skin(611)) << "a lighter thumb under the pointer";
    Leave(fader);

    // With a disabled thumb image set, the disabled fader draws that face and takes its whole
    // channel from the plain image.
    fader.SetBitmapThumbDisabled(612);
    fader.Enable(FALSE);
    const QImage disabled = Picture(fader);
    EXPECT_TRUE(SameArea(disabled, ThumbAt(), Skin(612)));
    EXPECT_EQ(disabled.pixelColor(15, 3), Skin(1386).pixelColor(15, 3)) << "no lit part while disabled";

    // Switched to horizontal with its normal thumb cleared, the fader still draws the disabled
    // face at Pos2Pixel(30) less 6 (half of 13, truncated) and at y 5, the top margin.
    fader.SetVertical(FALSE);
    fader.SetBitmapThumb(0);
    EXPECT_TRUE(SameArea(Picture(fader), QPoint(fader.Geometry().Pos2Pixel(30) - 6, 5), Skin(612)))
        << "a disabled horizontal fader shows its disabled thumb where the thumb would stand";
}

TEST(FaderLook, ColourKeysMakeThumbCornersSeeThrough)
{
    const QImage thumb = Skin(611);
    // kKeyFromPixel at 0,0 takes the key colour from the corner pixel, so the corner turns fully
    // transparent while the centre keeps full alpha.
    const QImage keyed = ApplyColourKey(thumb, kKeyFromPixel, 0, 0);
    EXPECT_EQ(keyed.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(keyed.pixelColor(6, 6).alpha(), 255);
    // An explicit colour, here the centre's own, keys out the centre instead.
    const QImage byColour = ApplyColourKey(thumb, platform::ui::FromQColor(thumb.pixelColor(6, 6)), 50, 50);
    EXPECT_EQ(byColour.pixelColor(6, 6).alpha(), 0);
    // 99,99 lies outside the 13 x 13 thumb and lands on its last pixel, 12,12.
    EXPECT_EQ(KeyColour(thumb, kKeyFromPixel, 99, 99), thumb.pixelColor(12, 12)) << "a key pixel outside is clamped";

    RecordingPage page;
    CBitmapSlider fader(&page, 8);
    fader.SetBitmapChannel(1386);
    ASSERT_TRUE(fader.SetBitmapThumb(611, 613, TRUE, kKeyFromPixel, 0, 0));
    fader.SetRange(0, 60);
    const QImage picture = Picture(fader);
    const QPoint corner(fader.Geometry().ThumbX(0), fader.Geometry().ThumbY(0));
    EXPECT_EQ(picture.pixelColor(corner), Skin(1386).pixelColor(corner)) << "the channel shows through";

    // The corner check repeats after a reload with other arguments; it passes only if the keyed
    // corner stays transparent.
    EXPECT_TRUE(fader.SetBitmapThumb(611, 0, FALSE));
    EXPECT_EQ(Picture(fader).pixelColor(corner), Skin(1386).pixelColor(corner))
        << "the same thumb again changes nothing, its transparency included";
}

TEST(FaderLook, WithoutAChannelTheThumbMovesOverThePanel)
{
    RecordingPage page;
    CBitmapSlider fader(&page, 9);
    // Without a channel image, the 20 x 100 client size sets the travel, and the thumb is drawn
    // straight over the panel colour.
    fader.resize(20, 100);
    fader.SetBitmapThumb(611, 613);
    fader.SetRange(0, 10);
    EXPECT_EQ(fader.Geometry().channelHeight, 100) << "the client size stands in for the channel";
    const QColor under(0x20, 0x80, 0x20);
    fader.SetRawPos(0);
    const QPoint first(fader.Geometry().ThumbX(0), fader.Geometry().ThumbY(0));
    EXPECT_TRUE(SameArea(Picture(fader, under), first, Skin(611)));
    fader.SetRawPos(10);
    const QImage moved = Picture(fader, under);
    // Moving from 0 to 10 must repaint the old spot; its point 6,6 is the middle of the 13 px
    // face.
    EXPECT_EQ(moved.pixelColor(first + QPoint(6, 6)), under) << "the old place shows the panel again";
    EXPECT_TRUE(SameArea(moved, QPoint(fader.Geometry().ThumbX(10), fader.Geometry().ThumbY(10)), Skin(611)));
}

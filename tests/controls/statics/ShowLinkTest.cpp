/*
 * Checks a status caption that blinks between light 0xFAFAFA and red text, and that draws its text
 * centred in a field narrowed on the right by kRightInset.
 */
#include "../ControlTestSupport.h"

#include "controls/statics/Show_Link.h"
#include "res/SkinTable.h"

#include <gtest/gtest.h>

using namespace controls_test;

TEST(ShowLink, BlinksLightThenRedAndStopsLight)
{
    RecordingPage page;
    CShow_Link caption(&page);
    caption.setGeometry(0, 0, 200, 20);
    caption.SetText("Not connected devices");
    // Blinking starts on the light colour, and each wait below allows up to 2.5 seconds for the
    // next switch.
    caption.StartBlink();
    EXPECT_EQ(caption.DrawnTextColor(), 0xFAFAFAu);
    ASSERT_TRUE(WaitUntil([&] { return caption.DrawnTextColor() == 0x0000FFu; }, std::chrono::milliseconds(2500)));
    ASSERT_TRUE(WaitUntil([&] { return caption.DrawnTextColor() == 0xFAFAFAu; }, std::chrono::milliseconds(2500)));
    // A second StartBlink while already blinking keeps the alternation going.
    caption.StartBlink();
    ASSERT_TRUE(WaitUntil([&] { return caption.DrawnTextColor() == 0x0000FFu; }, std::chrono::milliseconds(2500)));
    caption.StopBlink();
    EXPECT_EQ(caption.DrawnTextColor(), 0xFAFAFAu) << "stopping returns to the light text at once";
}

TEST(ShowLink, CaptionIsCentredInTheFieldLessTheRightInset)
{
    RecordingPage page;
    CShow_Link caption(&page);
    caption.setGeometry(0, 0, 200, 20);
    caption.SetText("IIIIIIII");
    page.show();
    const QImage image = Picture(caption);
    EXPECT_EQ(image.pixelColor(1, 1), res::SkinColors::StatusField());
    // Scans the whole picture for bright pixels (lightness above 200) to find the text's left and
    // right ends. The middle of that span must lie within 2 pixels of the middle of the 200-pixel
    // field less the inset.
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() > 200) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0);
    EXPECT_NEAR((left + right) / 2.0, (200 - CShow_Link::kRightInset) / 2.0, 2.0);
}

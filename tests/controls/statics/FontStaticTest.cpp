/*
 * Checks a text static that turns style flags into an alignment, paints see-through until it gets
 * a background, blinks its text colour on a timer, and, once bound to a dialog item, formats
 * numbers and posts click notices. The tests drive it only through its public setters and read
 * back what it would draw.
 */
#include "../ControlTestSupport.h"

#include "controls/common/DrawText.h"
#include "controls/statics/FontStatic.h"
#include "controls/statics/StaticStyle.h"
#include "platform/ui/ControlId.h"

#include <gtest/gtest.h>

#include <QLabel>

using namespace controls_test;

TEST(FontStatic, TextStyleTakesTheAlignmentOnlyWithANewColour)
{
    CFontStatic text;
    text.SetStyleFlags(0x40);
    EXPECT_EQ(text.Alignment(), DT_LEFT);
    // SetTextStyle reapplies the flags only when the colour differs from the current one. Passing
    // the current colour keeps the left alignment, even though 0x80 would otherwise change it.
    text.SetTextStyle("unused", 20, text.GetTextColor(), 0x80);
    EXPECT_EQ(text.Alignment(), DT_LEFT) << "same colour: flags ignored";
    EXPECT_EQ(text.GetFontHeight(), 20) << "the height is taken anyway";
    text.SetTextStyle("unused", 20, RGB(0, 0, 255), 1);
    EXPECT_EQ(text.Alignment(), DT_CENTER) << "new colour, no alignment bit: centred";
    EXPECT_EQ(text.GetTextColor(), RGB(0, 0, 255));

    struct Case {
        DWORD flags;
        UINT alignment;
    };
    // As the cases show, 0x80 with 0x20 gives centre, 0x80 with 0x40 gives right, 0x40 alone gives
    // left, and no bits give centre.
    for (const Case c : {Case{0x20 | 0x80, DT_CENTER}, Case{0x80 | 0x40, DT_RIGHT}, Case{0x40, DT_LEFT}, Case{0, DT_CENTER}}) {
        text.SetStyleFlags(c.flags);
        EXPECT_EQ(text.Alignment(), c.alignment) << c.flags;
    }
}

TEST(FontStatic, ShowsTheParentBehindItsTextUntilGivenABackground)
{
    PaintedPage page;
    CFontStatic text(&page);
    text.setGeometry(10, 10, 120, 24);
    text.SetText("Limiter");
    page.show();
    const QImage seeThrough = OnPage(page, text);
    // Without a background colour, more than 70% of the control's area shows the page fill, and a
    // few dark pixels are the default black text.
    EXPECT_GT(ShareOf(seeThrough, seeThrough.rect(), page.fill), 0.7);
    EXPECT_GT(ShareOf(seeThrough, seeThrough.rect(), Qt::black, 60), 0.01) << "black text by default";

    text.SetBkColor(RGB(0xFF, 0xFF, 0xFF));
    const QImage filled = OnPage(page, text);
    EXPECT_EQ(ShareOf(filled, filled.rect(), page.fill), 0.0);
}

TEST(FontStatic, BlinksBetweenLightAndRed)
{
    RecordingPage page;
    CFontStatic text(&page);
    text.SetTextColor(RGB(0, 0x80, 0));
    text.StartBlink();
    EXPECT_EQ(text.DrawnTextColor(), 0x0000FFu) << "red first";
    // The blink alternates between red and 0xFAFAFA, and up to 2.5 seconds is allowed for the
    // first switch.
    ASSERT_TRUE(WaitUntil([&] { return text.DrawnTextColor() == 0xFAFAFAu; }, std::chrono::milliseconds(2500)));
    text.StopBlink();
    // StopBlink puts back the colour set before blinking, not either of the blink colours.
    EXPECT_EQ(text.DrawnTextColor(), RGB(0, 0x80, 0));
}

TEST(FontStatic, ShowsNumbersAndReportsClicksOnceBoundToATemplateItem)
{
    RecordingPage page;
    auto* label = new QLabel("x", &page);
    platform::ui::SetControlId(label, 1702);
    label->setGeometry(0, 0, 80, 20);
    CFontStatic text;
    // SubclassDlgItem finds the label with control id 1702 on the page and takes it over, so
    // notices carry that id.
    ASSERT_TRUE(text.SubclassDlgItem(1702, &page));
    text.SetNumberFormat(0, 0, 20, " dB");
    text.SetValue(26);
    // With these format arguments, the value 26 shows as 26 minus 20, giving "6 dB".
    EXPECT_EQ(text.GetWindowText(), "6 dB");
    Click(text);
    ASSERT_EQ(page.Count(WM_COMMAND), 1);
    EXPECT_EQ(page.notices[0].wParam, MAKEWPARAM(1702, STN_CLICKED));
}

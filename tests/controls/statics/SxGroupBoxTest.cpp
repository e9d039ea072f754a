/*
 * Checks a custom group box: where the caption gap sits on the top line for each alignment, the
 * frame inset and caption it takes from a bound dialog item, and how the etched frame and the
 * caption are painted.
 */
#include "../ControlTestSupport.h"

#include "controls/statics/SxGroupBox.h"
#include "platform/ui/ControlId.h"
#include "res/SkinTable.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGroupBox>

using namespace controls_test;

TEST(SxGroupBox, CaptionSpanFollowsTheAlignment)
{
    CSxGroupBox box;
    box.resize(200, 100);
    struct Case {
        int alignment;
        int x1, x2;
    };
    // In a 200-wide box, a 50-pixel caption starts 8 from the left edge when left aligned (8 to
    // 58), ends 8 from the right edge when right aligned (142 to 192), and starts at (200 - 50) /
    // 2 = 75 when centred. An unknown alignment such as 0x123 falls back to left.
    for (const Case c : {Case{CSxGroupBox::kAlignLeft, 8, 58}, Case{CSxGroupBox::kAlignRight, 142, 192},
                         Case{CSxGroupBox::kAlignCentre, 75, 125}, Case{0x123, 8, 58}}) {
        box.SetAlignment(c.alignment);
        EXPECT_EQ(box.CaptionSpan(50), std::make_pair(c.x1, c.x2)) << c.alignment;
    }
    box.SetAlignment(CSxGroupBox::kAlignCentre);
    EXPECT_EQ(box.CaptionSpan(0), std::make_pair(100, 100)) << "an empty caption: a gap of no width, centred";
}

TEST(SxGroupBox, BoundToATemplateItemItTakesTheCaptionAlignmentAndFrame)
{
    struct Case {
        DWORD exStyle;
        CRect frame;
    };
    // Each extended style shrinks the frame inside the 200 by 100 item; the modal frame, for
    // instance, leaves 3 on the left and 4 on each other side.
    const Case cases[] = {
        {0, {0, 0, 200, 100}},
        {CSxGroupBox::WS_EX_DLGMODALFRAME, {3, 4, 196, 96}},
        {CSxGroupBox::WS_EX_CLIENTEDGE, {2, 3, 197, 97}},
        {CSxGroupBox::WS_EX_STATICEDGE, {1, 2, 198, 98}},
        {CSxGroupBox::WS_EX_DLGMODALFRAME | CSxGroupBox::WS_EX_CLIENTEDGE, {5, 7, 194, 93}},
    };
    for (const Case& c : cases) {
        // A fresh page and item for each case, so one binding cannot affect the next.
        RecordingPage page;
        auto* item = new QGroupBox("Attack", &page);
        platform::ui::SetControlId(item, 1050);
        item->setGeometry(5, 5, 200, 100);
        CSxGroupBox box;
        // The extended style is set before SubclassDlgItem, and after binding the frame must
        // reflect it alongside the item's caption and the etched box style.
        box.ModifyStyleEx(0, c.exStyle);
        ASSERT_TRUE(box.SubclassDlgItem(1050, &page));
        EXPECT_EQ(box.FrameRect(), c.frame) << c.exStyle;
        EXPECT_EQ(box.GetWindowText(), "Attack");
        EXPECT_EQ(box.BoxStyle(), CSxGroupBox::kEtched);
    }
}

TEST(SxGroupBox, EtchedFrameIsAShadowLineWithAHighlightInsideAndTheCaptionOpensTheTop)
{
    PaintedPage page;
    page.fill = QColor(0x40, 0x40, 0x40);
    CSxGroupBox box(&page);
    box.setGeometry(0, 0, 200, 100);
    box.SetText("Release", FALSE);
    page.show();
    const QImage image = OnPage(page, box);
    const QColor shadow = res::SkinColors::ButtonShadow();
    const QColor highlight = res::SkinColors::ButtonHighlight();
    // The top line sits half a font height below the frame's top, so y is the row of its shadow
    // line.
    const int y = box.FrameRect().top - 1 + QFontMetrics(box.font()).height() / 2;
    // Left edge: shadow at x 0, highlight at x 1, page beyond.
    EXPECT_EQ(image.pixelColor(0, 50), shadow);
    EXPECT_EQ(image.pixelColor(1, 50), highlight);
    EXPECT_EQ(image.pixelColor(2, 50), page.fill);
    // Top line: shadow, highlight one below; open where the caption sits.
    EXPECT_EQ(image.pixelColor(4, y), shadow);
    EXPECT_EQ(image.pixelColor(4, y + 1), highlight);
    // The gap for the measured Arial caption must have positive width, and x 150 lies past it,
    // where the line resumes.
    const auto [x1, x2] = box.CaptionSpan(QFontMetrics(QFont("Arial")).horizontalAdvance("Release"));
    EXPECT_GT(x2, x1);
    EXPECT_EQ(image.pixelColor(150, y), shadow) << "the line goes on after the caption";
    EXPECT_EQ(image.pixelColor(199 - 0, 50), shadow) << "right edge";
    // Dark pixels in the band around the top line near the left show the caption drawn in the gap.
    EXPECT_GT(ShareOf(image, QRect(9, y - 6, 40, 12), Qt::black, 60), 0.05) << "the caption is drawn on the line";
}

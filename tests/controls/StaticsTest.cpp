/*
 * Tests the static-text controls by pixels, colours and recorded notices. StaticTextFormat turns
 * window styles into draw-text flags. CFontStatic covers alignment flags, transparency, blinking,
 * number text and clicks; CTransparentStatic covers repainting and text set from another thread;
 * CHyLink covers hover and opening its text. CShow_Link covers blinking and caption centring, and
 * CSxGroupBox covers caption span, frame insets and etched drawing. PaintedPage gives a known page
 * colour, and OnPage reads back what the page shows under a child.
 */
#include "ControlTestSupport.h"

#include "controls/common/DrawText.h"
#include "controls/statics/FontStatic.h"
#include "controls/statics/HyLink.h"
#include "controls/statics/Show_Link.h"
#include "controls/statics/StaticStyle.h"
#include "controls/statics/SxGroupBox.h"
#include "controls/statics/TransparentStatic.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/ShellOpen.h"
#include "res/SkinTable.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPainter>

#include <thread>

using namespace controls_test;
using platform::ui::ToQColor;

namespace {

// A page painted in a colour of its own, so that a transparent control shows it.
class PaintedPage : public RecordingPage {
public:
    // Public so a test can change the colour before showing the page and compare pixels against
    // it.
    QColor fill = QColor(0x30, 0x80, 0x30);

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), fill); }
};

// The pixels of a child as the page shows them.
QImage OnPage(QWidget& page, QWidget& child)
{
    // Grabs the page over the child's rectangle rather than the child alone, so anything the child
    // leaves unpainted shows the page colour. The RGB32 conversion gives every image one format
    // for pixel comparisons.
    return page.grab(child.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(StaticStyle, StylesBecomeTextFormats)
{
    struct Case {
        DWORD style;
        UINT format;
    };
    // SS_LEFT adds no alignment flag, only word breaking. SS_CENTERIMAGE makes the text
    // single-line and vertically centred with no word break, and each ellipsis style replaces word
    // breaking with DT_WORD_ELLIPSIS plus its own ellipsis flags.
    const Case cases[] = {
        {SS_LEFT, DT_WORDBREAK},
        {SS_CENTER, DT_CENTER | DT_WORDBREAK},
        {SS_RIGHT, DT_RIGHT | DT_WORDBREAK},
        {SS_CENTERIMAGE, DT_VCENTER | DT_SINGLELINE},
        {SS_NOPREFIX, DT_NOPREFIX | DT_WORDBREAK},
        {SS_ENDELLIPSIS, DT_WORD_ELLIPSIS | DT_END_ELLIPSIS},
        {SS_PATHELLIPSIS, DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS},
        {SS_WORDELLIPSIS, DT_WORD_ELLIPSIS | DT_END_ELLIPSIS | DT_PATH_ELLIPSIS},
        {SS_CENTER | SS_CENTERIMAGE, DT_CENTER | DT_VCENTER | DT_SINGLELINE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StaticTextFormat(c.style), c.format) << std::hex << c.style;
}

TEST(FontStatic, TextStyleTakesTheAlignmentOnlyWithANewColour)
{
    CFontStatic text;
    text.SetStyleFlags(0x40);
    EXPECT_EQ(text.Alignment(), DT_LEFT);
    // The colour passed is the current one, so the alignment flags are ignored while the height of
    // 20 still applies.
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
    // 0x40 alone gives left and 0x80 with 0x40 gives right. 0x20 with 0x80 gives centre, and no
    // flags also gives centre.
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
    // Colours are COLORREF, so 0x0000FF is red. The blink starts red, turns light within 2.5
    // seconds, and stopping restores the colour that was set.
    EXPECT_EQ(text.DrawnTextColor(), 0x0000FFu) << "red first";
    ASSERT_TRUE(WaitUntil([&] { return text.DrawnTextColor() == 0xFAFAFAu; }, std::chrono::milliseconds(2500)));
    text.StopBlink();
    EXPECT_EQ(text.DrawnTextColor(), RGB(0, 0x80, 0));
}

TEST(FontStatic, ShowsNumbersAndReportsClicksOnceBoundToATemplateItem)
{
    RecordingPage page;
    auto* label = new QLabel("x", &page);
    platform::ui::SetControlId(label, 1702);
    label->setGeometry(0, 0, 80, 20);
    CFontStatic text;
    ASSERT_TRUE(text.SubclassDlgItem(1702, &page));
    // With this format the value 26 shows as "6 dB".
    text.SetNumberFormat(0, 0, 20, " dB");
    text.SetValue(26);
    EXPECT_EQ(text.GetWindowText(), "6 dB");
    Click(text);
    ASSERT_EQ(page.Count(WM_COMMAND), 1);
    // A click is reported to the parent as WM_COMMAND carrying the control id and STN_CLICKED.
    EXPECT_EQ(page.notices[0].wParam, MAKEWPARAM(1702, STN_CLICKED));
}

TEST(TransparentStatic, ANewTextRepaintsTheParentAndTheSameTextChangesNothing)
{
    PaintedPage page;
    CTransparentStatic status(&page);
    status.setGeometry(10, 10, 160, 20);
    status.SetTextColor(RGB(0xFF, 0xFF, 0xFF));
    page.show();
    status.SetText("Erasing the chip");
    const QImage first = OnPage(page, status);
    EXPECT_GT(ShareOf(first, first.rect(), Qt::white, 60), 0.01);
    EXPECT_GT(ShareOf(first, first.rect(), page.fill), 0.6) << "transparent: the page shows through";

    status.SetText("Done");
    const QImage second = OnPage(page, status);
    // The right half (x 80 to 160) held the longer old text. It can only lose every white pixel if
    // the page underneath is repainted there.
    EXPECT_EQ(ShareOf(second.copy(80, 0, 80, 20), QRect(0, 0, 80, 20), Qt::white, 60), 0.0)
        << "no trace of the longer old text";

    status.SetWindowText("changed behind its back");
    // SetText compares with its stored text, not with the window text. An equal text therefore
    // leaves the window text as it was.
    status.SetText("Done");
    EXPECT_EQ(status.GetWindowText(), "changed behind its back") << "an equal text does not touch the window";
}

TEST(TransparentStatic, TextsFromAWorkerReachTheWindowOnTheGuiThread)
{
    RecordingPage page;
    CTransparentStatic status(&page);
    // 200 texts are set from a thread other than the GUI thread.
    std::thread worker([&status] {
        for (int i = 0; i < 200; ++i)
            status.SetText(QString("step %1").arg(i));
    });
    worker.join();
    // The stored text reflects the last call at once. The window text arrives later, once the GUI
    // thread handles the events, which is why the test waits for it.
    EXPECT_EQ(status.GetText(), "step 199");
    ASSERT_TRUE(WaitUntil([&] { return status.GetWindowText() == "step 199"; }));
}

TEST(HyLink, TurnsRedUnderThePointerAndOpensItsTextWhenClicked)
{
    std::vector<QString> opened;
    // Clicks are recorded instead of opened. The previous opener is kept so it can be put back at
    // the end.
    const auto saved = platform::ui::SetShellOpener([&opened](const QString& t) {
        opened.push_back(t);
        return true;
    });
    RecordingPage page;
    CHyLink link(&page);
    link.setGeometry(0, 0, 150, 22);
    link.SetWindowText("not even an address");
    page.show();
    EXPECT_EQ(link.DrawnTextColor(), platform::ui::FromQColor(res::SkinColors::Text()));
    Move(link, {5, 5});
    EXPECT_TRUE(link.IsHovering());
    EXPECT_EQ(link.DrawnTextColor(), 0x0000FFu);
    Move(link, {200, 5});
    EXPECT_FALSE(link.IsHovering());
    Move(link, {5, 5});
    // Moves back in first so the click happens while hovering. The click must end the hover and
    // open the link's own text exactly once.
    Click(link, {5, 5});
    EXPECT_FALSE(link.IsHovering());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "not even an address");
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    platform::ui::SetShellOpener(saved);
}

TEST(ShowLink, BlinksLightThenRedAndStopsLight)
{
    RecordingPage page;
    CShow_Link caption(&page);
    caption.setGeometry(0, 0, 200, 20);
    caption.SetText("Not connected devices");
    caption.StartBlink();
    // Unlike CFontStatic, this starts light and turns red on the first tick.
    EXPECT_EQ(caption.DrawnTextColor(), 0xFAFAFAu);
    ASSERT_TRUE(WaitUntil([&] { return caption.DrawnTextColor() == 0x0000FFu; }, std::chrono::milliseconds(2500)));
    ASSERT_TRUE(WaitUntil([&] { return caption.DrawnTextColor() == 0xFAFAFAu; }, std::chrono::milliseconds(2500)));
    // Starting again while already blinking is allowed; the blink carries on to red.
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
    // Narrow glyphs, so the span of light pixels (lightness over 200) is close to the text's drawn
    // width.
    caption.SetText("IIIIIIII");
    page.show();
    const QImage image = Picture(caption);
    EXPECT_EQ(image.pixelColor(1, 1), res::SkinColors::StatusField());
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() > 200) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0);
    // The text's midpoint must lie within 2 pixels of the middle of the field once the right inset
    // is removed.
    EXPECT_NEAR((left + right) / 2.0, (200 - CShow_Link::kRightInset) / 2.0, 2.0);
}

TEST(SxGroupBox, CaptionSpanFollowsTheAlignment)
{
    CSxGroupBox box;
    box.resize(200, 100);
    struct Case {
        int alignment;
        int x1, x2;
    };
    // At width 200 with a 50-pixel caption: left 8..58, right 200 - 8 - 50 = 142..192, centre (200
    // - 50) / 2 = 75..125. An unknown value such as 0x123 falls back to left.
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
    // Each extended style insets the frame by its own amount. For the combined styles the left and
    // top insets add up: 3 + 2 = 5 and 4 + 3 = 7.
    const Case cases[] = {
        {0, {0, 0, 200, 100}},
        {CSxGroupBox::WS_EX_DLGMODALFRAME, {3, 4, 196, 96}},
        {CSxGroupBox::WS_EX_CLIENTEDGE, {2, 3, 197, 97}},
        {CSxGroupBox::WS_EX_STATICEDGE, {1, 2, 198, 98}},
        {CSxGroupBox::WS_EX_DLGMODALFRAME | CSxGroupBox::WS_EX_CLIENTEDGE, {5, 7, 194, 93}},
    };
    for (const Case& c : cases) {
        // A new page for every case, so id 1050 matches only that case's item.
        RecordingPage page;
        auto* item = new QGroupBox("Attack", &page);
        platform::ui::SetControlId(item, 1050);
        item->setGeometry(5, 5, 200, 100);
        CSxGroupBox box;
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
    // The top line runs at half the font height below the frame top, so it passes through the
    // middle of the caption.
    const int y = box.FrameRect().top - 1 + QFontMetrics(box.font()).height() / 2;
    // Left edge: shadow at x 0, highlight at x 1, page beyond.
    EXPECT_EQ(image.pixelColor(0, 50), shadow);
    EXPECT_EQ(image.pixelColor(1, 50), highlight);
    EXPECT_EQ(image.pixelColor(2, 50), page.fill);
    // Top line: shadow, highlight one below; open where the caption sits.
    EXPECT_EQ(image.pixelColor(4, y), shadow);
    EXPECT_EQ(image.pixelColor(4, y + 1), highlight);
    // Only checks that the span is non-empty. The pixel at x 150 lies past the caption, so the
    // line must continue there.
    const auto [x1, x2] = box.CaptionSpan(QFontMetrics(QFont("Arial")).horizontalAdvance("Release"));
    EXPECT_GT(x2, x1);
    EXPECT_EQ(image.pixelColor(150, y), shadow) << "the line goes on after the caption";
    EXPECT_EQ(image.pixelColor(199 - 0, 50), shadow) << "right edge";
    EXPECT_GT(ShareOf(image, QRect(9, y - 6, 40, 12), Qt::black, 60), 0.05) << "the caption is drawn on the line";
}

/*
 * Checks the tab control and its colour helpers. The look flags are process-wide: SetLookFlags
 * stores them in g_dwTabLookFlags, so each test that sets them clears them again. Those flags
 * decide owner drawing, tab colours and the page frame, while EnableDraw's mode, the background
 * colour and the inserted tabs decide what the picture and cursor checks see.
 */
#include "../ControlTestSupport.h"
#include "controls/tabs/EnTabCtrl.h"
#include "controls/tabs/TabColors.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>

using namespace controls_test;

namespace {

// The main view's page frame: background 0xEEE4E3, the control paints everything, look flags 31, no tabs.
struct PageFrame {
    RecordingPage page;
    CEnTabCtrl tabs{&page, 1001};

    PageFrame()
    {
        // The flags are global, so the destructor clears them; otherwise later tests would inherit
        // flags 31.
        CEnTabCtrl::SetLookFlags(TRUE, 31);
        tabs.SetBkColor(0xEEE4E3);
        tabs.EnableDraw(2);
        tabs.setGeometry(0, 0, 300, 160);
        page.resize(300, 160);
    }
    ~PageFrame() { CEnTabCtrl::SetLookFlags(FALSE, 0); }
};

QColor Rgb(COLORREF c)
{
    // COLORREF keeps red in the low byte, so the channels are taken apart with the GetRValue,
    // GetGValue and GetBValue macros before building a QColor.
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

} // namespace

TEST(TabColors, DarkenAndLightenPerChannelWithinTheirLimits)
{
    const struct {
        COLORREF (*fn)(COLORREF, double);
        COLORREF colour;
        double f;
        COLORREF expected;
    } cases[] = {
        {DarkerColor, 0xDEA87F, 0.9, 0xC79772},
        {DarkerColor, 0xEEE4E3, 0.75, 0xB2ABAA},
        {DarkerColor, 0x0000FF, 0.9, 0x0000E5},
        {DarkerColor, 0xFFFFFF, 0.9, 0xE5E5E5},
        {DarkerColor, 0x123456, 1.7, 0x123456}, // f limited to 1
        {DarkerColor, 0x123456, -2.0, 0x000000},
        {LighterColor, 0xEEE4E3, 1.5, 0xFFFFFF},
        {LighterColor, 0x404040, 0.5, 0x404040}, // f below 1 taken as 1
        {LighterColor, 0x102030, 2.0, 0x204060},
    };
    // Each channel is multiplied by f and truncated: 0xDE * 0.9 = 199.8 gives 0xC7, and 0xEE *
    // 0.75 = 178.5 gives 0xB2. DarkerColor limits f to 0 to 1, while LighterColor treats f below 1
    // as 1 and caps each channel at 0xFF.
    for (const auto& c : cases)
        EXPECT_EQ(c.fn(c.colour, c.f), c.expected) << std::hex << c.colour << " x " << c.f;
}

TEST(TabColors, FitTabTextEndsInAnEllipsisOnlyWhenTooWide)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    QString shortText = QStringLiteral("EQ");
    FitTabText(shortText, metrics, 200);
    EXPECT_EQ(shortText, QStringLiteral("EQ"));
    QString longText = QStringLiteral("A caption far too wide for its tab");
    const QSize extent = FitTabText(longText, metrics, 60);
    // A text too wide for 60 pixels is shortened to end in U+2026 and its measured extent fits
    // that width; a text that fits is left unchanged.
    EXPECT_TRUE(longText.endsWith(QChar(0x2026))) << longText.toStdString();
    EXPECT_LE(extent.width(), 60);
    EXPECT_EQ(extent.height(), 20);
}

TEST(TabControl, DrawModesOutsideTheirRangeAreRefusedAndFlagsClear)
{
    CEnTabCtrl tabs;
    EXPECT_TRUE(tabs.EnableDraw(2));
    // Modes outside 0 to 2 return false and keep the current mode, so DrawMode stays 2.
    EXPECT_FALSE(tabs.EnableDraw(3));
    EXPECT_FALSE(tabs.EnableDraw(-1));
    EXPECT_EQ(tabs.DrawMode(), 2);
    EXPECT_TRUE(tabs.GetStyle() & TCS_OWNERDRAWFIXED);
    // Mode 0 removes TCS_OWNERDRAWFIXED again.
    EXPECT_TRUE(tabs.EnableDraw(0));
    EXPECT_FALSE(tabs.GetStyle() & TCS_OWNERDRAWFIXED);

    CEnTabCtrl::SetLookFlags(TRUE, 31);
    EXPECT_EQ(g_dwTabLookFlags, 31u);
    // With any look flag set, SubclassWindow turns owner drawing back on after mode 0 took it off.
    tabs.SubclassWindow();
    EXPECT_TRUE(tabs.GetStyle() & TCS_OWNERDRAWFIXED) << "any look flag makes the tabs owner-drawn";
    // Passing FALSE clears the flags to 0, whatever value comes with it.
    CEnTabCtrl::SetLookFlags(FALSE, 31);
    EXPECT_EQ(g_dwTabLookFlags, 0u);
}

TEST(TabControl, TabColoursFollowTheLookFlags)
{
    CEnTabCtrl tabs;
    tabs.SetBkColor(0x445566);
    const COLORREF face = CBaseTabCtrl::SysColorBtnFace();
    const struct {
        DWORD flags;
        BOOL selected;
        COLORREF expected;
    } cases[] = {
        {0x06, TRUE, 0x000000},
        {0x04, TRUE, LighterColor(face, 1.4)},
        {0x00, TRUE, face},
        {0x01, FALSE, 0x445566},
        {0x02, FALSE, 0xEEE4E3}, // last tab still 3
        {0x10, FALSE, DarkerColor(face, 0.9)},
        {0x11, FALSE, DarkerColor(face, 0.9)},
    };
    // The flags are set before each call because TabColor reads the global value. Once 0x10 is
    // set, 0x01 no longer picks the background colour.
    for (const auto& c : cases) {
        CEnTabCtrl::SetLookFlags(TRUE, c.flags);
        EXPECT_EQ(tabs.TabColor(c.selected), c.expected) << std::hex << c.flags;
    }
    // With no flags set, the text colours equal DarkerColor(0x0000FF, 0.9) for the selected tab
    // and DarkerColor(0xFFFFFF, 0.9) for the others.
    CEnTabCtrl::SetLookFlags(FALSE, 0);
    EXPECT_EQ(tabs.TabTextColor(TRUE), 0x0000E5u);
    EXPECT_EQ(tabs.TabTextColor(FALSE), 0xE5E5E5u);
}

TEST(TabControl, ThePageFrameIsWhiteAboveAndLeftAndShadedBelowAndRight)
{
    PageFrame frame;
    const QImage image = Picture(frame.tabs);
    EXPECT_EQ(image.pixelColor(0, 40), Rgb(0xFFFFFF)) << "left edge";
    EXPECT_EQ(image.pixelColor(150, 0), Rgb(0xFFFFFF)) << "top edge";
    // 0xB2ABAA is DarkerColor(0xEEE4E3, 0.75), the background darkened, as the colour cases above
    // show.
    EXPECT_EQ(image.pixelColor(299, 40), Rgb(0xB2ABAA)) << "right edge";
    EXPECT_EQ(image.pixelColor(150, 159), Rgb(0xB2ABAA)) << "bottom edge";
    EXPECT_EQ(image.pixelColor(150, 80), Rgb(0xEEE4E3)) << "inside: the background";
    image.save(QDir(VRQA_ARTIFACT_DIR).filePath(QStringLiteral("page_frame.png")));
}

TEST(TabControl, TheHandShowsOnlyOverATabThatCanBeChosen)
{
    PageFrame frame;
    for (int i = 0; i < 5; ++i)
        frame.tabs.InsertItem(i, QStringLiteral("Tab %1").arg(i));
    frame.tabs.SetCurSel(1);
    const auto centre = [&](int i) {
        const CRect r = frame.tabs.GetItemRect(i);
        return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    const struct {
        int tab;
        bool hand;
    } cases[] = {{0, true}, {1, false}, {3, false}, {4, true}};
    // The hand shows over tabs 0 and 4 but not over the selected tab 1 or over tab 3; any shape
    // other than the arrow counts as the hand.
    for (const auto& c : cases) {
        Move(frame.tabs, centre(c.tab));
        EXPECT_EQ(frame.tabs.cursor().shape() != Qt::ArrowCursor, c.hand) << "tab " << c.tab;
    }
    // Below the tabs, inside the page, the cursor stays the arrow.
    Move(frame.tabs, QPoint(150, 120));
    EXPECT_EQ(frame.tabs.cursor().shape(), Qt::ArrowCursor);
    Picture(frame.tabs).save(QDir(VRQA_ARTIFACT_DIR).filePath(QStringLiteral("tabs.png")));
}

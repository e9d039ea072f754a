/*
 * Checks CBitmapSlider and its FaderGeometry: the mapping between positions and pixels, value
 * modes, clamping, image loading, and how presses, drags, keys and the wheel move the thumb and
 * report to the page through WM_SLIDER_MOVING and WM_SLIDER_MOVED. FaderFixture shows a 0..60
 * fader on a RecordingPage, hands the focus back to the page and clears the notices, so each test
 * starts unfocused with an empty log. Posted() flushes pending events before reading the log, so
 * that queued notices are counted.
 */
#include "../ControlTestSupport.h"

#include "controls/faders/BitmapSlider.h"
#include "controls/common/ControlMessages.h"
#include "controls/faders/KeyedImage.h"
#include "controls/edits/NumEdit.h"
#include "model/filters/Filter.h"
#include "model/filters/ValueTables.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace controls_test;

namespace {

// The level strip's fader: channel 1386/1387 (30 x 126), thumb 611/613 (13 x 13), margins 9, 5, 3, 3.
struct FaderFixture : ::testing::Test {
    static constexpr UINT kId = 2050;
    RecordingPage page;
    CBitmapSlider fader{&page, kId};

    void SetUp() override
    {
        // A fatal failure in SetUp stops gtest from running the test body, so a missing image
        // fails each test at once.
        ASSERT_TRUE(fader.SetBitmapChannel(1386, 1387, FALSE, kKeyFromPixel, 0, 0));
        ASSERT_TRUE(fader.SetBitmapThumb(611, 613, FALSE, kKeyFromPixel, 0, 0));
        fader.SetRange(0, 60, FALSE);
        fader.SetMargin(9, 5, 3, 3);
        fader.move(20, 20);
        ShowActive(page);
        page.setFocus(); // activation gave the fader the focus
        Flush();
        page.notices.clear();
    }
    // The pointer at the thumb centre of a position (vertical fader).
    QPoint At(int pos) const { return {15, fader.Geometry().Pos2Pixel(pos)}; }
    std::vector<Notice> Posted(UINT message)
    {
        Flush();
        return page.Of(message);
    }
};

} // namespace

TEST(FaderGeometry, PositionsAndPixelsMapBothWays)
{
    struct Case {
        bool vertical;
        int pos;
        int pixel;
    };
    FaderGeometry g;
    g.channelWidth = 30;
    g.channelHeight = 126;
    g.thumbWidth = 13;
    g.thumbHeight = 13;
    g.marginLeft = 9;
    g.marginTop = 5;
    g.marginRight = 3;
    g.marginBottom = 3;
    g.maximum = 60;
    // Vertical travel 126 - 5 - 3 - 13 = 105 from pixel 5 + 6 = 11; horizontal 30 - 9 - 3 - 13 = 5 from 9 + 6 = 15.
    const Case cases[] = {{true, 0, 11}, {true, 30, 11 + 52}, {true, 60, 116}, {true, 7, 11 + 12},
                          {false, 0, 15}, {false, 60, 20},     {false, 13, 16}};
    // Traced for the vertical cases: position 30 gives 30 * 105 / 60 = 52.5, truncated to 52, so
    // pixel 63; position 7 gives 12.25, so 12. Horizontally, 13 * 5 / 60 = 1.08 gives pixel 16.
    for (const Case& c : cases) {
        g.vertical = c.vertical;
        EXPECT_EQ(g.Pos2Pixel(c.pos), c.pixel) << c.vertical << " " << c.pos;
    }
    g.vertical = true;
    EXPECT_EQ(g.Pixel2Pos(11), 0);
    EXPECT_EQ(g.Pixel2Pos(116), 60);
    EXPECT_EQ(g.Pixel2Pos(64), 30) << "(64 - 11) / 105 * 60 = 30.3, truncated";
    EXPECT_EQ(g.Pixel2Pos(5), -3) << "toward zero: (5 - 11) / 105 * 60 = -3.4";
    // ClampPixel keeps the centre within the travel: 0 rises to 11 and 500 falls to 117, one pixel
    // past the centre of position 60; a drag offset of 4 is taken off 60, giving 56.
    EXPECT_EQ(g.ClampPixel(0, 0), 11);
    EXPECT_EQ(g.ClampPixel(500, 0), 117) << "126 - 3 - 13 / 2";
    EXPECT_EQ(g.ClampPixel(60, 4), 56) << "less the drag offset";
    EXPECT_EQ(g.ThumbX(30), 9);
    EXPECT_EQ(g.ThumbY(30), 63 - 6);
}

TEST(FaderGeometry, ZeroRangeOrZeroTravelNeverDivides)
{
    // With the thumb as tall as the channel there is no travel, so each position maps to pixel 10
    // and each pixel to position 0.
    FaderGeometry g;
    g.channelHeight = 20;
    g.thumbHeight = 20; // no travel
    g.maximum = 0;      // no range
    EXPECT_EQ(g.Pos2Pixel(0), 10);
    EXPECT_EQ(g.Pos2Pixel(5), 10);
    EXPECT_EQ(g.Pixel2Pos(17), 0);
    g.maximum = 40;
    EXPECT_EQ(g.Pixel2Pos(17), 0);
    EXPECT_EQ(g.Pos2Pixel(40), 10);
    // With a 40 px channel there is travel again, but a zero maximum still keeps the thumb at the
    // first centre, 10.
    g.channelHeight = 40;
    g.maximum = 0;
    EXPECT_EQ(g.Pos2Pixel(3), 10) << "a zero range keeps the thumb at the start";
}

TEST(FaderGeometry, ValueModesMapValuesToPositionsAndBack)
{
    struct Case {
        int mode;
        int value;
        int pos;
    };
    // With a 240 maximum, mode 0 gives pos = 240 - value, mode 10 gives 240 - (value - 80), mode
    // 33 leaves the value as it is, mode 34 subtracts 20, and modes 1 and 2 both take 40 to 200.
    const Case cases[] = {{0, 0, 240},  {0, 240, 0},  {10, 80, 240}, {10, 320, 0}, {10, 200, 120},
                          {33, 17, 17}, {34, 20, 0},  {34, 260, 240}, {1, 40, 200}, {2, 40, 200}};
    for (const Case& c : cases) {
        EXPECT_EQ(FaderValueToPos(c.mode, 240, c.value), c.pos) << c.mode << " " << c.value;
        EXPECT_EQ(FaderPosToValue(c.mode, 240, c.pos), c.value) << c.mode << " " << c.pos;
    }
}

TEST_F(FaderFixture, RangeMinimumIsAlwaysZeroAndOnlyRawPositionsClamp)
{
    // The minimum argument is dropped and only the maximum, 80, is kept; SetRawPos then clamps 95
    // to 80 and -4 to 0.
    fader.SetRange(20, 80, TRUE);
    EXPECT_EQ(fader.Geometry().minimum, 0);
    EXPECT_EQ(fader.GetRangeMax(), 80);
    fader.SetRawPos(95);
    EXPECT_EQ(fader.GetRawPos(), 80);
    fader.SetRawPos(-4);
    EXPECT_EQ(fader.GetRawPos(), 0);

    fader.SetRange(0, 240);
    // In mode 10, SetPos(20) gives 240 - (20 - 80) = 300, past the maximum, and GetPos maps that
    // back to 20.
    fader.SetValueMode(10);
    fader.SetPos(80);
    EXPECT_EQ(fader.GetRawPos(), 240) << "bottom of the vertical fader";
    fader.SetPos(320);
    EXPECT_EQ(fader.GetRawPos(), 0) << "top";
    EXPECT_EQ(fader.GetPos(), 320);
    fader.SetPos(20);
    EXPECT_EQ(fader.GetRawPos(), 300) << "SetPos does not clamp";
    EXPECT_EQ(fader.GetPos(), 20);
}

TEST_F(FaderFixture, TakesTheChannelSizeAndRefusesMissingImages)
{
    EXPECT_EQ(fader.size(), QSize(30, 126));
    EXPECT_FALSE(fader.SetBitmapChannel(999001));
    EXPECT_FALSE(fader.SetBitmapThumb(999002, 613));
    EXPECT_FALSE(fader.SetBitmapThumb(611, 999003)) << "a missing active image fails the pair";
    // Id 0 is accepted, unlike an id whose image cannot be loaded.
    EXPECT_TRUE(fader.SetBitmapThumb(0));
    EXPECT_TRUE(fader.SetBitmapChannel(0));
}

TEST_F(FaderFixture, PressOffTheThumbMovesOneStepAndDoesNotDrag)
{
    // Position 50 lies below the thumb, so a press there moves one step toward it, to 31; a
    // right-button press changes nothing, and after the release one WM_SLIDER_MOVED carries the id
    // and 31.
    fader.SetRawPos(30);
    Press(fader, At(50));
    EXPECT_EQ(fader.GetRawPos(), 31);
    EXPECT_FALSE(fader.IsDragging());
    Move(fader, At(55));
    EXPECT_EQ(fader.GetRawPos(), 31) << "holding and moving does not drag";
    Press(fader, At(2), Qt::RightButton);
    EXPECT_EQ(fader.GetRawPos(), 31);
    Release(fader, At(55));
    const auto moved = Posted(WM_SLIDER_MOVED);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].wParam, kId);
    EXPECT_EQ(moved[0].lParam, 31);

    Press(fader, At(0));
    EXPECT_EQ(fader.GetRawPos(), 30) << "one step up toward a pointer above the thumb";
    Release(fader, At(0));
}

TEST_F(FaderFixture, DragFollowsThePointerAndReportsEvery50msThenOnRelease)
{
    fader.SetRawPos(10);
    Press(fader, At(10) + QPoint(0, 3)); // on the thumb, 3 px below its centre
    EXPECT_TRUE(fader.IsDragging());
    EXPECT_EQ(fader.GetRawPos(), 10) << "a press on the thumb does not step";
    // With the same 3 px below the centre, the grip offset is taken off, so the thumb lands
    // exactly on 40.
    Move(fader, At(40) + QPoint(0, 3));
    EXPECT_EQ(fader.GetRawPos(), 40) << "the grip offset is kept";
    EXPECT_TRUE(fader.IsFocusedLook());
    ASSERT_TRUE(WaitUntil([&] { return page.Count(WM_SLIDER_MOVING) >= 2; })) << "focus notice, then the drag's";
    EXPECT_EQ(page.Of(WM_SLIDER_MOVING).back().lParam, 40);
    Pump(std::chrono::milliseconds(120));
    EXPECT_EQ(page.Count(WM_SLIDER_MOVING), 2) << "nothing more while the thumb stands still";
    // y 500 lies far past the channel, and the centre is clamped to the end of the travel.
    Move(fader, QPoint(15, 500));
    EXPECT_EQ(fader.GetRawPos(), 60) << "clamped at the end of the travel";
    Release(fader, QPoint(15, 500));
    const auto moved = Posted(WM_SLIDER_MOVED);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].lParam, 60);
    EXPECT_FALSE(fader.IsDragging());
}

TEST_F(FaderFixture, KeysStepClampAndReport)
{
    struct Case {
        int key;
        int from;
        int to;
    };
    // PageUp and PageDown move by 13 and clamp at 0 and 60; arrow keys move by one, Up and Left
    // toward 0. Each key posts one WM_SLIDER_MOVED, even when clamped.
    const Case cases[] = {{Qt::Key_Home, 30, 0},   {Qt::Key_End, 30, 60},      {Qt::Key_PageUp, 30, 17},
                          {Qt::Key_PageDown, 30, 43}, {Qt::Key_PageDown, 55, 60}, {Qt::Key_Up, 30, 29},
                          {Qt::Key_Left, 30, 29},  {Qt::Key_Down, 30, 31},     {Qt::Key_Right, 60, 60}};
    fader.setFocus();
    for (const Case& c : cases) {
        fader.SetRawPos(c.from);
        page.notices.clear();
        Key(fader, c.key);
        EXPECT_EQ(fader.GetRawPos(), c.to) << c.key;
        const auto moved = Posted(WM_SLIDER_MOVED);
        ASSERT_EQ(moved.size(), 1u) << c.key;
        EXPECT_EQ(moved[0].lParam, c.to);
    }
    page.notices.clear();
    // A character key is not a fader key and posts nothing.
    Key(fader, Qt::Key_A, "a");
    EXPECT_EQ(Posted(WM_SLIDER_MOVED).size(), 0u);
}

TEST_F(FaderFixture, WheelStepsOnlyOnWholeNotchesAndReportsEveryMessage)
{
    struct Case {
        bool vertical;
        int delta;
        int from;
        int to;
    };
    // On a vertical fader -120 moves one step toward the maximum and 120 one step toward 0, and
    // horizontally the reverse; 60 and -240 leave 30 unchanged, and 120 at 0 stays clamped.
    const Case cases[] = {{true, -120, 30, 31}, {true, 120, 30, 29}, {false, -120, 30, 29}, {false, 120, 30, 31},
                          {true, 60, 30, 30},   {true, -240, 30, 30}, {true, 120, 0, 0}};
    for (const Case& c : cases) {
        fader.SetVertical(c.vertical);
        fader.SetRawPos(c.from);
        page.notices.clear();
        Wheel(fader, c.delta);
        EXPECT_EQ(fader.GetRawPos(), c.to) << c.vertical << " " << c.delta;
        const auto moved = Posted(WM_SLIDER_MOVED);
        ASSERT_EQ(moved.size(), 1u) << "even without a change";
        EXPECT_EQ(moved[0].lParam, c.to);
    }
}

TEST_F(FaderFixture, DisabledFaderTakesNoPressKeyOrWheel)
{
    fader.SetRawPos(30);
    fader.Enable(FALSE);
    fader.setFocus();
    Flush();
    // Notices from the focus change are cleared, so the zero counts cover only the press, key and
    // wheel.
    page.notices.clear();
    Press(fader, At(50));
    Release(fader, At(50));
    Key(fader, Qt::Key_End);
    Wheel(fader, -120);
    Flush();
    EXPECT_EQ(fader.GetRawPos(), 30);
    EXPECT_EQ(page.Count(WM_SLIDER_MOVED), 0);
    EXPECT_EQ(page.Count(WM_SLIDER_MOVING), 0);
}

TEST_F(FaderFixture, DisablingDuringADragEndsIt)
{
    fader.SetRawPos(10);
    Press(fader, At(10));
    ASSERT_TRUE(fader.IsDragging());
    fader.Enable(FALSE);
    EXPECT_FALSE(fader.IsDragging());
    Move(fader, At(40));
    EXPECT_EQ(fader.GetRawPos(), 10);
}

TEST_F(FaderFixture, FocusReportsThePositionAndLightsTheBuddyEdit)
{
    CNumEdit edit(&page, 2060);
    fader.SetBuddyEdit(&edit);
    edit.SetBuddySlider(&fader);
    fader.SetRawPos(42);
    fader.setFocus();
    // Focusing posts one WM_SLIDER_MOVING with the id and the current position, 42, and highlights
    // the bound edit.
    const auto moving = Posted(WM_SLIDER_MOVING);
    ASSERT_EQ(moving.size(), 1u);
    EXPECT_EQ(moving[0].wParam, kId);
    EXPECT_EQ(moving[0].lParam, 42);
    EXPECT_TRUE(edit.IsHighlighted());
    EXPECT_TRUE(fader.IsFocusedLook());

    Key(fader, Qt::Key_Down);
    Flush();
    EXPECT_EQ(page.Sequence(), (std::vector<UINT>{WM_SLIDER_MOVING, WM_SLIDER_MOVED}));

    edit.setFocus(); // the other direction: the edit's focus lights the fader
    Flush();
    EXPECT_TRUE(fader.IsFocusedLook());
    EXPECT_TRUE(edit.IsHighlighted());
    page.setFocus();
    Flush();
    EXPECT_FALSE(fader.IsFocusedLook());
    EXPECT_FALSE(edit.IsHighlighted());

    platform::SendMessage(fader.GetSafeHwnd(), WM_SLIDER_TAKE_FOCUS);
    EXPECT_TRUE(fader.hasFocus());
}

TEST_F(FaderFixture, HoverNotifiesOnlyWhenAskedAndNotWhileDragging)
{
    // With hover notices off, no WM_CTRL_HOVER is sent; once they are on, a repeated move to the
    // same point sends no second notice, and a drag sends none.
    Move(fader, QPoint(5, 5), Qt::NoButton);
    EXPECT_EQ(page.Count(WM_CTRL_HOVER), 0);
    fader.EnableHoverNotify(TRUE);
    Move(fader, QPoint(5, 6), Qt::NoButton);
    Move(fader, QPoint(5, 6), Qt::NoButton);
    ASSERT_EQ(page.Count(WM_CTRL_HOVER), 1) << "sent at once, once per point";
    EXPECT_EQ(page.Of(WM_CTRL_HOVER)[0].lParam, LPARAM(kId));
    Press(fader, At(0));
    Move(fader, At(20));
    EXPECT_EQ(page.Count(WM_CTRL_HOVER), 1);
}

TEST_F(FaderFixture, FrequencyModesPlaceTheThumbByTheDisplayTable)
{
    fader.SetRange(0, 240);
    fader.SetValueMode(1);
    fader.SetFrequency(1000);
    // Mode 1 puts a frequency at 240 less the index of the nearest display-table entry, and
    // GetFrequency reads that entry back.
    EXPECT_EQ(fader.GetRawPos(), 240 - NearestFreqIndex(1000));
    EXPECT_EQ(fader.GetFrequency(), int(g_dDisplayFreq[std::size_t(NearestFreqIndex(1000))]));
    fader.SetRange(0, 48);
    fader.SetValueMode(2);
    fader.SetFrequency(20);
    // Mode 2 offsets by 192 against a 48 maximum, so a low frequency lands past the range and is
    // clamped.
    EXPECT_EQ(fader.GetRawPos(), 48) << "48 + 192 - 0 clamps to the maximum";
    fader.SetValueMode(0);
    fader.SetRawPos(7);
    fader.SetFrequency(5000);
    EXPECT_EQ(fader.GetRawPos(), 7) << "other modes leave the position";
}

TEST_F(FaderFixture, CrossoverFilterKeepsItsFaderInStep)
{
    fader.SetRange(0, 240);
    fader.SetValueMode(1);
    // SetFreq on a filter bound to the fader moves the thumb to the same mode-1 place as
    // SetFrequency would.
    CFilter half;
    half.SetType(CFilter::kHighPass);
    half.SetIsBand(FALSE);
    half.SetSlider(&fader);
    half.SetFreq(2000, TRUE);
    EXPECT_EQ(fader.GetRawPos(), 240 - NearestFreqIndex(2000));
}

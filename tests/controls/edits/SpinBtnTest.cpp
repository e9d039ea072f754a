/*
 * Tests the arrow bar CSpinBtn that a read-only CNumEdit shows over itself: its split into three
 * parts, how focus and pointer position choose the part that Step() uses, what a press tells the
 * page, and auto-repeat while the button is held. BarFixture binds the edit to a hidden CNumSpin
 * with range 0..100 at 50 and makes the edit read-only. It then moves the focus to a second edit
 * and clears the recorded notices, so each test starts with an inactive bar and an empty log.
 */
#include "../ControlTestSupport.h"

#include "controls/edits/NumEdit.h"
#include "controls/edits/NumSpin.h"
#include "controls/edits/SpinBtn.h"

#include <gtest/gtest.h>

using namespace controls_test;

namespace {

// The output page's millimetre delay view: a read-only edit carrying the arrow bar, bound to a hidden spin.
struct BarFixture : ::testing::Test {
    static constexpr UINT kEditId = 4010;
    RecordingPage page;
    CNumEdit edit{&page, kEditId};
    CNumEdit other{&page, 4011};
    CNumSpin spin{&page, 4013};

    void SetUp() override
    {
        edit.setGeometry(10, 10, 90, 22);
        other.setGeometry(10, 60, 90, 22);
        spin.hide();
        edit.CreateSpinBtn(4016);
        edit.BindSpinBtn(4013, &spin);
        edit.SpinBtn().SetBitmaps(804, 805, 806, 807);
        spin.SetBuddy(&edit);
        edit.SetValueType(33);
        spin.SetRange32(0, 100);
        spin.SetPos(50);
        edit.SetReadOnly(TRUE);
        ShowActive(page);
        other.setFocus();
        Flush();
        page.notices.clear();
    }
    CSpinBtn& Bar() { return edit.SpinBtn(); }
    // Points in bar coordinates: x 5 lies in the left part (0..16), x 85 in the right part
    // (73..90) and x 45 in the middle.
    QPoint LeftEnd() { return {5, 10}; }
    QPoint RightEnd() { return {85, 10}; }
    QPoint Middle() { return {45, 10}; }
};

} // namespace

TEST_F(BarFixture, SplitsIntoEndsOfAFifthAndAHalfAndShowsTheEditText)
{
    EXPECT_EQ(Bar().size(), QSize(90, 22));
    EXPECT_TRUE(Bar().isVisible()) << "shown over the read-only edit";
    // p = 90 / 5.5 = 16.36
    EXPECT_EQ(Bar().PartRect(CSpinBtn::kLeft), CRect(0, 0, 16, 22));
    // The right part starts at 90 - 16.36 = 73.64, truncated to 73, so the middle takes the 57
    // pixels between the ends.
    EXPECT_EQ(Bar().PartRect(CSpinBtn::kMiddle), CRect(16, 0, 73, 22));
    EXPECT_EQ(Bar().PartRect(CSpinBtn::kRight), CRect(73, 0, 90, 22));
    EXPECT_EQ(Bar().GetWindowText(), edit.text());
    edit.SetReadOnly(FALSE);
    EXPECT_FALSE(Bar().isVisible());
}

TEST_F(BarFixture, FocusLightsTheMiddleAndDoubleClicksStepByTheLitEnd)
{
    edit.setFocus();
    EXPECT_TRUE(Bar().IsActive());
    EXPECT_EQ(Bar().HotPart(), CSpinBtn::kMiddle);
    Bar().Step();
    EXPECT_EQ(spin.GetPos(), 50) << "the middle steps nothing";

    Move(Bar(), LeftEnd());
    EXPECT_EQ(Bar().HotPart(), CSpinBtn::kLeft);
    Bar().Step();
    EXPECT_EQ(spin.GetPos(), 49);
    EXPECT_EQ(edit.GetValue(), 49);
    // Each step that moves the spin also posts one WM_COMMAND to the page, counted from the
    // fixture's cleared log.
    EXPECT_EQ(page.Count(WM_COMMAND), 1);
    Move(Bar(), RightEnd());
    Bar().Step();
    Bar().Step();
    EXPECT_EQ(spin.GetPos(), 51);

    other.setFocus();
    EXPECT_FALSE(Bar().IsActive());
    EXPECT_EQ(Bar().HotPart(), CSpinBtn::kNone);
    Bar().Step();
    EXPECT_EQ(spin.GetPos(), 51) << "an inactive bar steps nothing";
}

TEST_F(BarFixture, APressTellsThePageAndHandsTheFocusBackToTheEdit)
{
    edit.setFocus();
    Flush();
    page.notices.clear();
    Press(Bar(), Middle());
    Flush();
    Release(Bar(), Middle());
    EXPECT_TRUE(edit.hasFocus());
    EXPECT_GE(page.Count(WM_COMMAND), 1);
    EXPECT_EQ(page.Of(WM_COMMAND).back().wParam, MAKEWPARAM(kEditId, 0));
}

TEST_F(BarFixture, HoldingAfterTheHoverRepeatsEvery100ms)
{
    edit.setFocus();
    Move(Bar(), RightEnd());
    Press(Bar(), RightEnd());
    Flush();
    Move(Bar(), RightEnd() + QPoint(1, 0), Qt::LeftButton); // asks for a hover after 1 ms
    // 450 ms leaves room for the hover delay and several 100 ms repeats; the check asks only for
    // two steps above the starting 50, so timing jitter does not fail it.
    Pump(std::chrono::milliseconds(450));
    EXPECT_GE(spin.GetPos(), 52) << "repeating";
    Release(Bar(), RightEnd());
    const int released = spin.GetPos();
    Pump(std::chrono::milliseconds(250));
    EXPECT_EQ(spin.GetPos(), released) << "the release stops it";
}

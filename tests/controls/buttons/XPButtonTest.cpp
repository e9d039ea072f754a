/*
 * Checks CXPButton, which shows a set look while checked and a clear look while not, each with
 * normal, hover and down faces, plus disabled and highlight faces. XPButtonFace picks the face id
 * from the faces and flags; the widget tests then watch ShownFace and the size as synthetic
 * pointer events reach a RecordingPage, and count the hover notices, auto-repeat ticks and hover
 * sounds that follow.
 */
#include "../ControlTestSupport.h"

#include "controls/buttons/XPButton.h"
#include "controls/common/ControlMessages.h"
#include "controls/statics/FontStatic.h"

#include <gtest/gtest.h>

using namespace controls_test;

namespace {
constexpr UINT kSetNormal = 969, kSetHover = 970, kSetDown = 971, kClearNormal = 972, kClearHover = 973,
               kClearDown = 974;
}

TEST(XPButtonLook, FaceFollowsCheckPointerButtonAndTheTwoLooks)
{
    XPButtonFaces faces;
    faces.set = {1, 2, 3};
    faces.clear = {4, 5, 6};
    faces.disabledSet = 7;
    faces.disabledClear = 8;
    faces.highlightSet = 9;
    faces.highlightClear = 10;
    struct Case {
        XPButtonFlags flags; // disabled, hovering, pressed, checked, highlight
        UINT face;
    };
    // Checked picks the set faces 1 to 3 and unchecked the clear ones 4 to 6; pressed without
    // hover stays normal; disabled gives 7 or 8 by the check; highlight gives 9 when checked, even
    // while hovered, and 10 when unchecked.
    const Case cases[] = {
        {{false, false, false, true, false}, 1},  {{false, true, false, true, false}, 2},
        {{false, true, true, true, false}, 3},    {{false, false, true, true, false}, 1},
        {{false, false, false, false, false}, 4}, {{false, true, false, false, false}, 5},
        {{false, true, true, false, false}, 6},   {{true, true, true, true, false}, 7},
        {{true, false, false, false, false}, 8},  {{false, true, false, true, true}, 9},
        {{false, false, false, false, true}, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XPButtonFace(faces, c.flags), c.face) << c.face;

    // With the clear look's hover and down faces at 0, the hovered, highlighted, unchecked case
    // gives 0.
    faces.clear = {4, 0, 0};
    EXPECT_EQ(XPButtonFace(faces, {false, true, false, false, true}), 0u) << "a look without a face draws nothing";
}

TEST(XPButton, StartsCheckedTakesItsFaceSizeAndKeepsTheLastFaceForALookWithout)
{
    RecordingPage page;
    CXPButton button(&page, 1413);
    button.resize(80, 40);
    page.show();
    // The button starts checked, so the set-state faces show first and the set normal face gives
    // the 32×18 size.
    EXPECT_EQ(button.GetCheck(), TRUE);
    button.SetBitmaps(kSetNormal, kSetHover, kSetDown, kClearNormal, 0, 0);
    EXPECT_EQ(button.ShownFace(), kSetNormal) << "never checked: the set-state faces";
    EXPECT_EQ(button.size(), QSize(32, 18));

    button.SetCheck(FALSE);
    EXPECT_EQ(button.ShownFace(), kClearNormal);
    Enter(button, {5, 5});
    EXPECT_TRUE(button.IsHovering());
    EXPECT_EQ(button.ShownFace(), kClearNormal) << "no hover face: the previous picture stays";
    button.SetCheck(TRUE);
    // The set look has a hover face, so checking while still hovered shows it at once.
    EXPECT_EQ(button.ShownFace(), kSetHover);
    Press(button, {5, 5});
    EXPECT_EQ(button.ShownFace(), kSetDown);
    Release(button, {5, 5});
    ASSERT_EQ(page.Count(WM_COMMAND), 1);
    EXPECT_EQ(button.GetCheck(), TRUE) << "a click leaves the check state to the parent";
}

TEST(XPButton, HoverNoticeOncePerEntry)
{
    RecordingPage page;
    CXPButton button(&page, 1413);
    button.SetBitmaps(kSetNormal, kSetHover, kSetDown, kClearNormal, kClearHover, kClearDown);
    button.EnableHoverNotify(TRUE);
    // Three moves inside count as one entry; after Leave a move starts a new entry with a second
    // notice, whose lParam carries the id 1413.
    Move(button, {4, 4});
    Move(button, {5, 4});
    Move(button, {6, 5});
    EXPECT_EQ(page.Count(WM_CTRL_HOVER), 1);
    Leave(button);
    EXPECT_FALSE(button.IsHovering());
    Move(button, {7, 5});
    EXPECT_EQ(page.Count(WM_CTRL_HOVER), 2);
    EXPECT_EQ(page.Of(WM_CTRL_HOVER)[1].lParam, 1413);
}

TEST(XPButton, AutoRepeatCountsTicksWhileHeld)
{
    RecordingPage page;
    CXPButton button(&page, 1500);
    button.resize(30, 20);
    button.EnableAutoRepeat(TRUE);
    Press(button);
    ASSERT_TRUE(WaitUntil([&] { return page.Count(WM_SHOW_PAGE2) >= 2; }));
    Release(button);
    const auto ticks = page.Of(WM_SHOW_PAGE2);
    EXPECT_EQ(ticks[0].wParam, 1500u);
    // Ticks are numbered from 1 in lParam; after release the count is 0 and 200 ms of pumping adds
    // none.
    EXPECT_EQ(ticks[0].lParam, 1);
    EXPECT_EQ(ticks[1].lParam, 2);
    EXPECT_EQ(button.GetRepeatCount(), 0);
    const int count = page.Count(WM_SHOW_PAGE2);
    Pump(std::chrono::milliseconds(200));
    EXPECT_EQ(page.Count(WM_SHOW_PAGE2), count) << "released: no more ticks";
}

TEST(XPButton, DisabledLookHoverSoundAndLinkedLabel)
{
    RecordingPage page;
    CFontStatic label(&page);
    CXPButton button(&page);
    button.SetBitmaps(kSetNormal, kSetHover, kSetDown, kClearNormal, kClearHover, kClearDown);
    button.SetDisabledBitmaps(kClearDown, kSetDown);
    // The button starts checked, so the disabled face shown is the first of the pair.
    button.SetDisabled(TRUE);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.ShownFace(), kClearDown) << "the disabled face of the set state";
    button.SetDisabled(FALSE);
    EXPECT_TRUE(button.isEnabled());

    button.EnableHoverSound(TRUE);
    Enter(button);
    EXPECT_EQ(button.HoverSoundsPlayed(), 0) << "sound not switched on";
    Leave(button);
    // SetHoverSound(TRUE, "") switches the sound on; with it on, the next entry plays one.
    button.SetHoverSound(TRUE, "");
    Enter(button);
    EXPECT_EQ(button.HoverSoundsPlayed(), 1);

    button.SetLinkedLabel(&label);
    // Still hovered from the sound check, the unchecked button shows the clear hover face.
    button.SetCheck(FALSE); // redraws and asks for the label's area again; must not fail
    EXPECT_EQ(button.ShownFace(), kClearHover);
}

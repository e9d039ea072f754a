/*
 * Checks a bitmap button from two sides: a state table turns enabled, checked, pointer,
 * left-button and highlight flags into a face and a caption look, and hosted buttons are driven
 * with synthetic mouse events so their pictures can be compared pixel for pixel with the skin
 * images. The hosting page records each notice the button sends, so tests count and inspect
 * clicks, delayed link-group reports, right-press reports and hover notices. Timed reports are
 * awaited by pumping the event loop, and the test that changes the global slot flag puts the old
 * value back.
 */
#include "../ControlTestSupport.h"

#include "controls/buttons/BitButton.h"
#include "controls/common/ButtonStyle.h"
#include "controls/common/ControlMessages.h"
#include "model/document/SessionState.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SkinService.h"
#include "res/SkinTable.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

using namespace controls_test;

namespace {

// The CH1 toggle's faces: resting, under the pointer, pressed.
constexpr UINT kNormal = 969, kHover = 970, kDown = 971;
constexpr QPoint kInside{10, 9};

QImage FaceImage(UINT id)
{
    return platform::ui::LoadSkin(id).toImage().convertToFormat(QImage::Format_RGB32);
}

// page is declared first, so it is built before the member initialiser parents the new button to
// it, and the button is deleted with the page.
struct HostedButton {
    RecordingPage page;
    CBitButton* button = new CBitButton(&page, 2839);
    HostedButton()
    {
        // Slots run normal, hover, down, then checked normal, checked hover and checked down, as
        // the fallback test below shows; the down face fills all three checked slots here.
        button->SetBitmaps(kNormal, kHover, kDown, kDown, kDown, kDown);
        page.show();
    }
};

} // namespace

// Reading the rows: a disabled button keeps only its check; the pointer over beats highlight, so
// {enabled, over, highlighted} shows Hover; left down without the pointer over stays Normal; and
// highlight never changes the caption.
TEST(BitButtonLook, FaceAndCaptionFollowTheStateTable)
{
    struct Case {
        BitButtonFlags flags;
        BitFace face;
        BitCaption caption;
    };
    // {enabled, checked, pointer over, left down, highlighted}
    const Case cases[] = {
        {{false, false, true, true, false}, BitFace::Disabled, BitCaption::Disabled},
        {{false, true, false, false, true}, BitFace::CheckedDisabled, BitCaption::Disabled},
        {{true, false, false, false, false}, BitFace::Normal, BitCaption::Normal},
        {{true, false, false, true, false}, BitFace::Normal, BitCaption::Normal},
        {{true, false, false, false, true}, BitFace::Highlight, BitCaption::Normal},
        {{true, false, true, false, true}, BitFace::Hover, BitCaption::Hover},
        {{true, false, true, true, false}, BitFace::Down, BitCaption::Down},
        {{true, true, false, true, false}, BitFace::CheckedNormal, BitCaption::CheckedNormal},
        {{true, true, false, false, true}, BitFace::CheckedHighlight, BitCaption::CheckedNormal},
        {{true, true, true, false, false}, BitFace::CheckedHover, BitCaption::CheckedHover},
        {{true, true, true, true, true}, BitFace::CheckedDown, BitCaption::CheckedDown},
    };
    for (const Case& c : cases) {
        const BitButtonLook look = LookOf(c.flags);
        EXPECT_EQ(look.face, c.face) << int(c.face);
        EXPECT_EQ(look.caption, c.caption) << int(c.face);
    }
}

// With the checked slots at 0, CheckedNormal and CheckedDown fall back to the unchecked normal 1
// and down 3, while the given CheckedHover of 5 is used as is; a checked bitmap of 9 then serves
// both, and the disabled pair fills the plain and checked disabled faces.
TEST(BitButton, CheckedFacesFallBackToTheUncheckedOnes)
{
    CBitButton button;
    button.SetBitmaps(1, 2, 3, 0, 5, 0);
    EXPECT_EQ(button.FaceId(BitFace::CheckedNormal), 1u);
    EXPECT_EQ(button.FaceId(BitFace::CheckedHover), 5u);
    EXPECT_EQ(button.FaceId(BitFace::CheckedDown), 3u);
    button.SetCheckedBitmap(9);
    EXPECT_EQ(button.FaceId(BitFace::CheckedNormal), 9u);
    EXPECT_EQ(button.FaceId(BitFace::CheckedDown), 9u);
    button.SetDisabledBitmaps(7, 8);
    EXPECT_EQ(button.FaceId(BitFace::Disabled), 7u);
    EXPECT_EQ(button.FaceId(BitFace::CheckedDisabled), 8u);
}

TEST(BitButton, ShowsTheFaceOfItsPointerStateAtTheFaceSize)
{
    HostedButton h;
    CBitButton& b = *h.button;
    EXPECT_EQ(b.size(), QSize(32, 18)) << "the button takes its face's size";
    EXPECT_EQ(Picture(b), FaceImage(kNormal));

    Enter(b, kInside);
    EXPECT_EQ(b.CurrentLook().face, BitFace::Hover);
    EXPECT_EQ(Picture(b), FaceImage(kHover));
    Press(b, kInside);
    EXPECT_EQ(Picture(b), FaceImage(kDown));

    // Held down, the pointer leaves: the resting face; back inside: the down face again.
    Move(b, {60, 9}, Qt::LeftButton);
    EXPECT_EQ(b.CurrentLook().face, BitFace::Normal);
    Move(b, kInside, Qt::LeftButton);
    EXPECT_EQ(b.CurrentLook().face, BitFace::Down);
    Release(b, kInside);
    EXPECT_EQ(b.CurrentLook().face, BitFace::Hover);

    // Checked and with the pointer gone the face is CheckedNormal; disabling keeps the check in
    // the face.
    b.SetCheck(TRUE);
    Leave(b);
    EXPECT_EQ(b.CurrentLook().face, BitFace::CheckedNormal);
    b.setEnabled(false);
    EXPECT_EQ(b.CurrentLook().face, BitFace::CheckedDisabled);
}

TEST(BitButton, FacesOfAnotherSizeResizeTheButtonAndAMissingFaceKeepsIt)
{
    RecordingPage page;
    CBitButton button(&page);
    button.resize(50, 30);
    button.SetBitmaps(987654, 987655, 987656);
    EXPECT_EQ(button.size(), QSize(50, 30)) << "no row: the size stays";
    EXPECT_FALSE(Picture(button).isNull());
    // Real faces after the unknown ids then size the button to 32×18.
    button.SetBitmaps(kNormal, kHover, kDown);
    EXPECT_EQ(button.size(), QSize(32, 18));
}

TEST(BitButton, WithoutAFaceTheButtonFaceColourShowsAndTheDisabledCaptionIsDrawn)
{
    RecordingPage page;
    CBitButton button(&page);
    button.resize(80, 24);
    // A faceless button paints the face colour over more than 99% of it; a disabled caption then
    // needs over 1% of pixels within the tolerance of 120 of its red.
    const QImage blank = Picture(button);
    EXPECT_GT(ShareOf(blank, blank.rect(), res::SkinColors::Face()), 0.99);

    button.SetWindowText("OFF");
    button.SetDisabledTextColor(RGB(0xFF, 0, 0));
    button.setEnabled(false);
    const QImage disabled = Picture(button);
    EXPECT_GT(ShareOf(disabled, disabled.rect(), QColor(0xFF, 0, 0), 120), 0.01) << "disabled caption in its colour";
}

TEST(BitButton, CaptionsOverTheFace)
{
    HostedButton h;
    CBitButton& b = *h.button;
    b.resize(32, 18);
    const QImage bare = Picture(b);
    b.SetWindowText("");
    EXPECT_EQ(Picture(b), bare) << "an empty caption draws nothing";

    // A multi-line caption is white whatever the state colours, and centred as a block.
    b.SetBitmaps(0, 0, 0);
    b.resize(60, 60);
    b.SetTextColors(0, 0, 0, 0, 0, 0);
    b.SetWindowText("A\nB");
    b.SetMultiLineText(TRUE, 4);
    const QImage multi = Picture(b);
    // top starts past the last row and bottom at −1, so bottom stays −1 when no pixel of lightness
    // above 250 is found.
    int top = multi.height(), bottom = -1;
    for (int y = 0; y < multi.height(); ++y)
        for (int x = 0; x < multi.width(); ++x)
            if (multi.pixelColor(x, y).lightness() > 250) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(bottom, 0) << "white text drawn";
    // The block counts as centred when the rows above it (top) and below it (height − 1 − bottom)
    // differ by at most 4: in 60 rows, top 20 and bottom 38 give 20 against 21.
    EXPECT_NEAR(top, multi.height() - 1 - bottom, 4) << "block centred vertically";
    EXPECT_LT(ShareOf(multi, multi.rect(), Qt::black, 30), 0.001) << "no text in the state colour";
}

TEST(BitButton, AClickReachesTheParentAndLeavesTheCheckAlone)
{
    HostedButton h;
    Click(*h.button, kInside);
    ASSERT_EQ(h.page.Count(WM_COMMAND), 1);
    EXPECT_EQ(h.page.notices[0].wParam, MAKEWPARAM(2839, BN_CLICKED));
    EXPECT_EQ(h.button->GetCheck(), FALSE);

    Press(*h.button, kInside);
    Release(*h.button, {100, 100});
    EXPECT_EQ(h.page.Count(WM_COMMAND), 1) << "a release outside is no click";
}

TEST(BitButton, LinkGroupButtonReportsOneSingleClickLateAndADoubleClickAlone)
{
    RecordingPage page;
    CBitButton button(&page, CBitButton::kLinkGroupButtonId);
    button.resize(40, 20);

    Click(button);
    // processEvents runs only what is already queued, so the report missing here has been
    // deferred, as the wait below confirms.
    QCoreApplication::processEvents();
    EXPECT_EQ(page.Count(WM_BITBUTTON_MOUSE), 0) << "not before 200 ms";
    ASSERT_TRUE(WaitUntil([&] { return page.Count(WM_BITBUTTON_MOUSE) == 1; }));
    // Pumping 300 ms more proves the single click is reported once; its wParam names the left
    // press and its lParam is 0.
    Pump(std::chrono::milliseconds(300));
    ASSERT_EQ(page.Count(WM_BITBUTTON_MOUSE), 1);
    EXPECT_EQ(page.Of(WM_BITBUTTON_MOUSE)[0].wParam, WM_LBUTTONDOWN);
    EXPECT_EQ(page.Of(WM_BITBUTTON_MOUSE)[0].lParam, 0);

    page.notices.clear();
    // A click, a double click and a release within the delay yield one report, the double click,
    // with no single click before it.
    Click(button);
    DoubleClick(button);
    Release(button);
    Pump(std::chrono::milliseconds(350));
    ASSERT_EQ(page.Count(WM_BITBUTTON_MOUSE), 1);
    EXPECT_EQ(page.Of(WM_BITBUTTON_MOUSE)[0].wParam, WM_LBUTTONDBLCLK);

    page.notices.clear();
    Press(button, {4, 4}, Qt::RightButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(page.Count(WM_BITBUTTON_MOUSE), 1);
    EXPECT_EQ(page.Of(WM_BITBUTTON_MOUSE)[0].wParam, WM_RBUTTONDOWN);
}

TEST(BitButton, PresetSlotButtonsReportRightPressesOnlyWhileTheSlotDialogAsks)
{
    struct Case {
        UINT id;
        int slotRightClick;
        bool reported;
    };
    // Only a flag of 1 with ids 2819 or 2824 reports; 2818 and 2825 on either side, and 2821 with
    // 0 or 2, do not.
    const Case cases[] = {{2819, 1, true}, {2824, 1, true}, {2818, 1, false},
                          {2825, 1, false}, {2821, 0, false}, {2821, 2, false}};
    // The global flag is saved here and put back after the loop so later tests see its old value.
    const int saved = g_bSlotRightClick.load();
    for (const Case& c : cases) {
        g_bSlotRightClick = c.slotRightClick;
        RecordingPage page;
        CBitButton button(&page, c.id);
        button.resize(40, 20);
        Press(button, {4, 4}, Qt::RightButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(page.Count(WM_BITBUTTON_RCLICK), c.reported ? 1 : 0) << c.id << " " << c.slotRightClick;
        if (c.reported) {
            EXPECT_EQ(page.notices[0].wParam, WM_RBUTTONDOWN);
            EXPECT_EQ(page.notices[0].lParam, LPARAM(c.id));
        }
    }
    g_bSlotRightClick = saved;
}

TEST(BitButton, HoverNoticeGoesOutForEachNewPointWhileSwitchedOn)
{
    HostedButton h;
    Move(*h.button, {5, 5});
    EXPECT_EQ(h.page.Count(WM_CTRL_HOVER), 0) << "off by default";
    h.button->EnableHoverNotify(TRUE);
    // The same point twice yields one notice; a move to a new point with the left button held
    // yields a second, whose wParam is MK_LBUTTON, while the first carries the id 2839 in lParam.
    Move(*h.button, {6, 5});
    Move(*h.button, {6, 5});
    Mouse(*h.button, QEvent::MouseMove, {7, 5}, Qt::NoButton, Qt::LeftButton);
    const auto hovers = h.page.Of(WM_CTRL_HOVER);
    ASSERT_EQ(hovers.size(), 2u) << "sent at once, once per point";
    EXPECT_EQ(hovers[0].lParam, 2839);
    EXPECT_EQ(hovers[1].wParam, MK_LBUTTON);
}

TEST(BitButton, LinkedButtonsFollowTheHoverOfAnUncheckedButton)
{
    RecordingPage page;
    CBitButton owner(&page), first(&page), second(&page);
    owner.resize(30, 20);
    owner.SetLinkedButtons(&first, &second);
    Enter(owner);
    EXPECT_EQ(first.CurrentLook().face, BitFace::Hover);
    EXPECT_EQ(second.CurrentLook().face, BitFace::Hover);

    owner.SetCheck(TRUE);
    EXPECT_EQ(first.CurrentLook().face, BitFace::Hover) << "checking leaves them";
    owner.SetCheck(FALSE);
    EXPECT_EQ(first.CurrentLook().face, BitFace::Normal) << "unchecking clears their hover";

    // After a hide and a show, UpdateLinkedHover(TRUE) leaves first at Normal: the links do not
    // come back on show.
    owner.ShowWindow(SW_HIDE);
    owner.ShowWindow(SW_SHOW);
    owner.UpdateLinkedHover(TRUE);
    EXPECT_EQ(first.CurrentLook().face, BitFace::Normal) << "hiding dropped the links";
}

TEST(BitButton, TakesThePlaceOfATemplateItemAndDrawsByItsType)
{
    struct Case {
        QWidget* (*make)(QWidget*);
        int mode;
    };
    // Each item kind sets the draw mode: push button 0, check box 2, radio button 4.
    const Case cases[] = {
        {[](QWidget* p) -> QWidget* { return new QPushButton("CH1", p); }, 0},
        {[](QWidget* p) -> QWidget* { return new QCheckBox("CH1", p); }, 2},
        {[](QWidget* p) -> QWidget* { return new QRadioButton("CH1", p); }, 4},
    };
    for (const Case& c : cases) {
        RecordingPage page;
        QWidget* item = c.make(&page);
        platform::ui::SetControlId(item, 2840);
        item->setGeometry(3, 21, 32, 18);
        CBitButton button;
        // The button takes the item's parent, geometry, text and id, and the item is removed, so
        // looking up 2840 finds the button.
        ASSERT_TRUE(button.SubclassDlgItem(2840, &page));
        EXPECT_EQ(button.DrawMode(), c.mode);
        EXPECT_EQ(button.parentWidget(), &page);
        EXPECT_EQ(button.geometry(), QRect(3, 21, 32, 18));
        EXPECT_EQ(button.GetWindowText(), "CH1");
        EXPECT_EQ(platform::ui::FindControl(&page, 2840), &button) << "the item is gone";
    }
    CBitButton orphan;
    EXPECT_FALSE(orphan.SubclassDlgItem(2840, nullptr));
}

TEST(BitButton, ShowsTheHandCursor)
{
    CBitButton button;
    EXPECT_TRUE(button.HasHandCursor());
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
}

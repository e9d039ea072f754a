/*
 * Checks CxSkinButton as it takes over template push buttons, check boxes and radio buttons on a
 * RecordingPage: Make gives each item an id and a place, then the skin button replaces it with the
 * kind read from the item, 2 for a check box and 4 for a radio button. The tests cover radio
 * groups split by WS_GROUP, check toggling, the red caption without a skin, repeat notices while
 * held, and the region built from a mask image.
 */
#include "../ControlTestSupport.h"

#include "controls/buttons/xSkinButton.h"
#include "controls/common/ButtonStyle.h"
#include "controls/common/ControlMessages.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/QtConvert.h"
#include "res/SkinTable.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

using namespace controls_test;

namespace {

// A skin button of the given kind, as a template item would make it.
CxSkinButton* Make(QWidget* page, UINT id, QWidget* item, DWORD extraStyle = 0)
{
    platform::ui::SetControlId(item, id);
    // Items stack by the id's last digit, 30 pixels apart: 1781 to 1783 sit at y 30, 60 and 90, so
    // they do not overlap.
    item->setGeometry(0, int(id % 10) * 30, 100, 24);
    auto* button = new CxSkinButton;
    button->ModifyStyle(0, extraStyle);
    // An ASSERT cannot stand in a function that returns a value, so a failure is recorded and the
    // button is still returned.
    EXPECT_TRUE(button->SubclassDlgItem(id, page));
    return button;
}

void Key(QWidget& w, QEvent::Type type)
{
    // sendEvent delivers the key at once, without the widget needing focus.
    QKeyEvent e(type, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(&w, &e);
}

} // namespace

TEST(SkinButton, CheckingARadioUnchecksTheOthersOfItsGroupOnly)
{
    RecordingPage page;
    CxSkinButton* a = Make(&page, 1781, new QRadioButton("A", &page));
    CxSkinButton* b = Make(&page, 1782, new QRadioButton("B", &page));
    CxSkinButton* c = Make(&page, 1783, new QRadioButton("C", &page));
    c->ModifyStyle(0, WS_GROUP); // c starts the next group
    ASSERT_EQ(a->Kind(), 4);
    c->SetCheck(TRUE);
    a->SetCheck(TRUE);
    Click(*b);
    EXPECT_EQ(b->GetCheck(), TRUE) << "a click on a radio checks it";
    // a unchecks only later, so the test waits; the 20 ms pump then gives a late change to c the
    // chance to show.
    ASSERT_TRUE(WaitUntil([&] { return a->GetCheck() == FALSE; }));
    Pump(std::chrono::milliseconds(20));
    EXPECT_EQ(c->GetCheck(), TRUE) << "another group";
    EXPECT_EQ(page.Count(WM_COMMAND), 1);
}

TEST(SkinButton, PushButtonsNeverCheckAndCheckBoxesToggleWithSpace)
{
    RecordingPage page;
    CxSkinButton* push = Make(&page, 1837, new QPushButton("Start", &page));
    push->SetCheck(TRUE);
    EXPECT_EQ(push->GetCheck(), FALSE);

    CxSkinButton* box = Make(&page, 1838, new QCheckBox("Box", &page));
    ASSERT_EQ(box->Kind(), 2);
    // The box checks on press and release; the second press alone unchecks it, so the toggle comes
    // with the press.
    Key(*box, QEvent::KeyPress);
    Key(*box, QEvent::KeyRelease);
    EXPECT_EQ(box->GetCheck(), TRUE);
    Key(*box, QEvent::KeyPress);
    EXPECT_EQ(box->GetCheck(), FALSE);
    Click(*box);
    EXPECT_EQ(box->GetCheck(), FALSE) << "a click does not toggle a check box";
}

TEST(SkinButton, WithoutASkinTheCaptionTurnsRedUnderThePointerAndWhileHeld)
{
    RecordingPage page;
    CxSkinButton* button = Make(&page, 1837, new QPushButton("Start", &page));
    page.show();
    const QImage idle = Picture(*button);
    EXPECT_GT(ShareOf(idle, idle.rect().adjusted(3, 3, -3, -3), res::SkinColors::Face()), 0.6) << "the face colour";
    EXPECT_EQ(button->DrawnTextColor(), 0u);
    Move(*button, {10, 10});
    EXPECT_TRUE(button->IsHovering());
    // 0x0000FF as a COLORREF, read as 0x00BBGGRR, is red.
    EXPECT_EQ(button->DrawnTextColor(), 0x0000FFu);
    const QImage hover = Picture(*button);
    EXPECT_GT(ShareOf(hover, hover.rect(), QColor(0xFF, 0, 0), 120), 0.01);
    Press(*button, {10, 10});
    EXPECT_FALSE(button->IsHovering()) << "a press ends the hover";
    EXPECT_EQ(button->DrawnTextColor(), 0x0000FFu) << "red while held";
    Release(*button, {10, 10});
    EXPECT_EQ(button->DrawnTextColor(), 0u);
}

TEST(SkinButton, RepeatPostsItsValueWhileHeld)
{
    RecordingPage page;
    CxSkinButton button(&page, 1837);
    button.resize(40, 20);
    // While held the button posts WM_DEV_RESTART_RESULT with its id and the value 42.
    button.SetRepeat(42);
    Press(button);
    ASSERT_TRUE(WaitUntil([&] { return page.Count(WM_DEV_RESTART_RESULT) >= 1; }));
    Release(button);
    EXPECT_EQ(page.Of(WM_DEV_RESTART_RESULT)[0].wParam, 1837u);
    EXPECT_EQ(page.Of(WM_DEV_RESTART_RESULT)[0].lParam, 42);
}

TEST(SkinButton, MaskShapesTheWindow)
{
    QImage mask(4, 3, QImage::Format_RGB32);
    mask.fill(Qt::white);
    mask.setPixel(1, 0, qRgb(0, 0, 0));
    mask.setPixel(2, 0, qRgb(0, 0, 0));
    mask.setPixel(0, 2, qRgb(10, 10, 10));
    // Pixels equal to the key are left out and the rest join the region, so the black pair at (1,
    // 0) and (2, 0) becomes one 2×1 rectangle and the near-black (0, 2) counts too.
    const QRegion region = RegionFromMask(mask, qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(region, QRegion(1, 0, 2, 1) + QRegion(0, 2, 1, 1));

    RecordingPage page;
    CxSkinButton button(&page);
    button.resize(100, 40);
    button.SetSkin(969, 971, 970, 0, 0, 969, 0, 0, -3);
    EXPECT_EQ(button.size(), QSize(32, 18)) << "plain drawing takes the mask's size";
    EXPECT_FALSE(button.mask().isEmpty());
}

/*
 * Checks a two-state static that shows an on text and colours or an off text and colours, lets
 * both sets be replaced, and, when bound to a dialog item, posts click notices without changing
 * its own state. It also writes both states side by side to an image for a person to inspect.
 */
#include "../ControlTestSupport.h"

#include "controls/statics/MuteStatic.h"
#include "controls/statics/StaticStyle.h"
#include "platform/ui/ControlId.h"
#include "res/Cursors.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPainter>

using namespace controls_test;

TEST(MuteStatic, ShowsEachStateInItsColoursAndText)
{
    RecordingPage page;
    CMuteStatic mute(&page);
    mute.setGeometry(10, 10, 60, 24);
    page.show();
    EXPECT_TRUE(mute.GetState());
    EXPECT_EQ(mute.ShownText(), "On");
    // Colours are COLORREF values with red in the low byte, so 0x6D6964 paints as QColor(0x64,
    // 0x69, 0x6D) below.
    EXPECT_EQ(mute.ShownBkColor(), 0x6D6964u);
    EXPECT_EQ(mute.ShownTextColor(), 0xFFFFFFu);
    const QImage on = Picture(mute);
    EXPECT_GT(ShareOf(on, on.rect(), QColor(0x64, 0x69, 0x6D), 0), 0.6);
    EXPECT_GT(ShareOf(on, on.rect(), Qt::white, 60), 0.02) << "white text";

    mute.SetState(FALSE);
    EXPECT_EQ(mute.ShownText(), "OFF");
    const QImage off = Picture(mute);
    EXPECT_GT(ShareOf(off, off.rect(), QColor(0xC8, 0xC9, 0xCD), 0), 0.6);
    EXPECT_GT(ShareOf(off, off.rect(), Qt::red, 90), 0.02) << "red text";

    // SetTexts and SetBkColors take the on value first and the off value second. The control is
    // still off, so "Mute" and the dark red background appear.
    mute.SetTexts("Play", "Mute");
    mute.SetBkColors(RGB(0, 0x80, 0), RGB(0x80, 0, 0));
    EXPECT_EQ(mute.ShownText(), "Mute");
    EXPECT_GT(ShareOf(Picture(mute), mute.rect(), QColor(0x80, 0, 0), 0), 0.6);
    // ResetTexts brings back the default "On" and "OFF" texts.
    mute.ResetTexts(7);
    EXPECT_EQ(mute.ShownText(), "OFF");
    mute.SetState(TRUE);
    EXPECT_EQ(mute.ShownText(), "On");

    // Both states side by side for a person to look at.
    QImage sheet(140, 30, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    // The defaults are set again so the sheet shows the standard look. 0xCDC9C8 is the off
    // background that was painted as QColor(0xC8, 0xC9, 0xCD) above.
    mute.SetTexts("On", "OFF");
    mute.SetBkColors(0x6D6964, 0xCDC9C8);
    p.drawImage(5, 3, Picture(mute));
    mute.SetState(FALSE);
    p.drawImage(75, 3, Picture(mute));
    p.end();
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    sheet.scaled(sheet.size() * 2).save(QDir(VRQA_ARTIFACT_DIR).filePath(QStringLiteral("mute_static.png")));
}

TEST(MuteStatic, ReportsClicksToItsParentWithAHandCursor)
{
    RecordingPage page;
    auto* item = new QLabel("x", &page);
    platform::ui::SetControlId(item, 1510);
    item->setGeometry(0, 0, 60, 24);
    CMuteStatic mute;
    ASSERT_TRUE(mute.SubclassDlgItem(1510, &page));
    // Binding adds SS_NOTIFY, which lets clicks produce STN_CLICKED.
    EXPECT_TRUE(mute.GetStyle() & SS_NOTIFY);
    Click(mute);
    ASSERT_EQ(page.Count(WM_COMMAND), 1);
    EXPECT_EQ(page.notices[0].wParam, MAKEWPARAM(1510, STN_CLICKED));
    // The click only notifies the parent, so the state is still on.
    EXPECT_TRUE(mute.GetState()) << "the parent sets the state";
    // The cursor is compared only when the hand cursor resource loads.
    if (const auto hand = res::LoadCursorResource(res::kCursorHand)) {
        EXPECT_EQ(mute.cursor().shape(), hand->shape());
    }
}

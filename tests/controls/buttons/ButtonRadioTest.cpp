/*
 * Replaces a template check box with a CButtonRadio and checks that it keeps the check-box kind,
 * paints no background over the page, draws its caption black and then white once set, and on a
 * click checks itself and sends its id to the parent in WM_COMMAND.
 */
#include "../ControlTestSupport.h"

#include "controls/buttons/ButtonRadio.h"
#include "platform/ui/ControlId.h"

#include <gtest/gtest.h>

#include <QCheckBox>

using namespace controls_test;

TEST(ButtonRadio, CaptionOverThePageInItsColourAndClicksReachTheParent)
{
    PaintedPage page;
    auto* item = new QCheckBox("Link L/R", &page);
    platform::ui::SetControlId(item, 1201);
    item->setGeometry(5, 5, 120, 20);
    CButtonRadio radio;
    ASSERT_TRUE(radio.SubclassDlgItem(1201, &page));
    EXPECT_EQ(radio.GetKind(), CButtonRadio::Kind::CheckBox);
    EXPECT_EQ(radio.GetTextColor(), 0u) << "black unless set";
    page.show();
    const QImage black = page.grab(radio.geometry()).toImage();
    // The left 20 columns are left out of the background share and of the white caption check.
    EXPECT_GT(ShareOf(black, black.rect().adjusted(20, 0, 0, 0), page.fill), 0.6) << "no background";
    EXPECT_GT(ShareOf(black, black.rect(), Qt::black, 90), 0.01);
    radio.SetTextColor(RGB(0xFF, 0xFF, 0xFF));
    const QImage white = page.grab(radio.geometry()).toImage();
    EXPECT_GT(ShareOf(white, white.rect().adjusted(20, 0, 0, 0), Qt::white, 90), 0.01);

    Click(radio, {40, 10});
    EXPECT_TRUE(radio.isChecked());
    ASSERT_EQ(page.Count(WM_COMMAND), 1);
    EXPECT_EQ(page.notices[0].wParam, WPARAM(1201));
}

/*
 * Checks a hyperlink static: it paints in the skin text colour, turns red while hovered, and on a
 * click hands its window text to the shell opener, which is swapped here for a recorder.
 */
#include "../ControlTestSupport.h"

#include "controls/statics/HyLink.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/ShellOpen.h"
#include "res/SkinTable.h"

#include <gtest/gtest.h>

using namespace controls_test;

TEST(HyLink, TurnsRedUnderThePointerAndOpensItsTextWhenClicked)
{
    std::vector<QString> opened;
    // The previous opener is kept so it can be put back at the end.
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
    // A click opens the text unchanged, even when it is no address, and ends the hover state.
    Click(link, {5, 5});
    EXPECT_FALSE(link.IsHovering());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "not even an address");
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    platform::ui::SetShellOpener(saved);
}

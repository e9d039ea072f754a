// The channel curve toggle panel: each toggle switches an output's extra curve, the button and the flag agree,
// and the owning page reloads unless the toggled output is the one it shows.
#include "controls/graph/GraphTestSupport.h"

#include "controls/graph/Changnal_Line.h"
#include "controls/graph/CurvePanelOwner.h"
#include "model/records/CurveColours.h"
#include "res/SkinTable.h"

using namespace controls_test;
using namespace graph_test;

namespace {

// The output page as the panel sees it: counts its reloads.
class CountingPage : public CurvePanelOwner {
public:
    BOOL RefreshChannel() override
    {
        ++refreshes;
        return TRUE;
    }
    int refreshes = 0;
};

class TogglePanelTest : public ::testing::Test {
protected:
    TogglePanelTest()
    {
        host.resize(300, 400);
        panel.Create();
        panel.m_pOwnerPage = &owner;
        panel.MoveWindow(10, 15, 40, 320);
        panel.show();
    }

    SavedGlobals globals;
    RecordingPage host;
    CChangnal_Line panel{&host};
    CountingPage owner;
};

} // namespace

TEST_F(TogglePanelTest, EachClickInvertsTheToggleAndItsCurveFlag)
{
    g_nCurOutCh = 4;
    for (int k = 0; k < CChangnal_Line::kToggleCount; ++k) {
        SCOPED_TRACE(k);
        CBitButton& toggle = panel.Toggle(k);
        const int before = owner.refreshes;
        Click(toggle, QPoint(5, 5));
        EXPECT_TRUE(toggle.GetCheck());
        EXPECT_EQ(g_bShowLine[k], 1);
        // The shown output's own toggle changes the flag and the look only.
        EXPECT_EQ(owner.refreshes, before + (k == 4 ? 0 : 1));
        Click(toggle, QPoint(5, 5));
        EXPECT_FALSE(toggle.GetCheck());
        EXPECT_EQ(g_bShowLine[k], 0);
    }
}

TEST_F(TogglePanelTest, AllTwelveTogglesLieInsideThePanelAndShowTheirFaces)
{
    // "System" 10 point units: 8 x 16 pixels each, so the toggles are 32 x 18 and 26 pixels apart.
    EXPECT_EQ(panel.Toggle(0).geometry(), QRect(4, 12, 32, 18));
    EXPECT_EQ(panel.Toggle(11).geometry(), QRect(4, 298, 32, 18));
    const QRect inside(QPoint(0, 0), panel.size());
    const QImage shown = Picture(panel);
    for (int k = 0; k < CChangnal_Line::kToggleCount; ++k) {
        const QRect at = panel.Toggle(k).geometry();
        EXPECT_TRUE(inside.contains(at)) << k;
        // Reachable: the pointer over the toggle's middle finds it, and the panel shows its resting face there.
        EXPECT_EQ(panel.childAt(at.center()), &panel.Toggle(k)) << k;
        EXPECT_GT(ShareOf(shown, at.adjusted(3, 3, -3, -3), res::SkinColors::LegendFace()), 0.5) << k;
    }
}

TEST_F(TogglePanelTest, CheckedTogglesAreFilledWithTheirOutputsCurveColour)
{
    for (int k = 0; k < CChangnal_Line::kToggleCount; ++k) {
        SCOPED_TRACE(k);
        CBitButton& toggle = panel.Toggle(k);
        const QRect inner = toggle.rect().adjusted(3, 3, -3, -3);
        EXPECT_LT(ShareOf(Picture(toggle), inner, g_clrOut[k]), 0.05) << "resting: dark";
        toggle.SetCheck(TRUE);
        EXPECT_GT(ShareOf(Picture(toggle), inner, g_clrOut[k]), 0.5) << "checked: the colour of its curve";
    }
}

TEST_F(TogglePanelTest, EnterAndEscapeLeaveThePanelAsItIs)
{
    Click(panel.Toggle(2), QPoint(5, 5));
    Key(panel, Qt::Key_Escape);
    Key(panel, Qt::Key_Return);
    EXPECT_FALSE(panel.isHidden());
    EXPECT_TRUE(panel.Toggle(2).GetCheck());
    EXPECT_EQ(g_bShowLine[2], 1);
}

// The delay unit selector: exclusive choices reported to its parent, the set-all call that can leave two chosen,
// and the faces of the language.
#include "controls/ControlTestSupport.h"
#include "editors/output/DelayDlg.h"
#include "editors/output/OutputPageMessages.h"
#include "platform/ui/SharedDrawing.h"

#include <gtest/gtest.h>

using namespace controls_test;

namespace {

class DelayDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateSharedDrawingObjects();
        selector = new CDelayDlg(&parent);
        selector->Create();
        selector->MoveWindow(13, 241, 130, 211);
        selector->SetChoice1(TRUE);
        ShowActive(parent);
    }
    void TearDown() override { g_nLanguage = 0; }
    std::array<BOOL, 3> Chosen() const { return {selector->Choice(1), selector->Choice(2), selector->Choice(3)}; }

    RecordingPage parent;
    CDelayDlg* selector = nullptr;
};

} // namespace

TEST_F(DelayDlgTest, AChoiceIsExclusiveAndReportedEveryTime)
{
    for (int n : {2, 2, 3, 1}) {
        SCOPED_TRACE(n);
        parent.notices.clear();
        Click(selector->ChoiceButton(n));
        Flush();
        std::array<BOOL, 3> expected{};
        expected[std::size_t(n - 1)] = TRUE;
        EXPECT_EQ(Chosen(), expected);
        ASSERT_EQ(parent.Count(WM_SUBDLG_CHOICE), 1);
        EXPECT_EQ(parent.Of(WM_SUBDLG_CHOICE)[0].lParam, n);
    }
    // Setting all three at once can leave two chosen; the next click is exclusive again.
    selector->SetChoices(TRUE, TRUE, FALSE);
    EXPECT_EQ(Chosen(), (std::array<BOOL, 3>{TRUE, TRUE, FALSE}));
    Click(selector->ChoiceButton(3));
    EXPECT_EQ(Chosen(), (std::array<BOOL, 3>{FALSE, FALSE, TRUE}));
}

TEST_F(DelayDlgTest, ALanguageChangeKeepsTheChoiceAndSwapsTheFaces)
{
    Click(selector->ChoiceButton(2));
    const struct {
        int language;
        UINT chosen, clear;
    } cases[] = {{1, 4335, 4330}, {0, 4325, 4320}};
    for (const auto& c : cases) {
        g_nLanguage = c.language;
        selector->SetChoices(selector->Choice(1), selector->Choice(2), selector->Choice(3));
        EXPECT_EQ(Chosen(), (std::array<BOOL, 3>{FALSE, TRUE, FALSE}));
        EXPECT_EQ(selector->ChoiceButton(2).FaceId(BitFace::Normal), c.chosen);
        EXPECT_EQ(selector->ChoiceButton(1).FaceId(BitFace::Normal), c.clear);
    }
}

// Enter and Escape pressed on a choice only give the selector the focus: nothing is chosen or reported, and
// the selector stays. Other keys go on to the button. Its L/R link button is there, hidden and disabled.
TEST_F(DelayDlgTest, EnterAndEscapeOnlyTakeTheFocus)
{
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_A}) {
        SCOPED_TRACE(key);
        selector->ChoiceButton(2).setFocus();
        parent.notices.clear();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        const bool kept = key != Qt::Key_A;
        EXPECT_EQ(selector->PreTranslateMessage(&press), kept);
        Flush();
        EXPECT_TRUE(selector->isVisible());
        EXPECT_EQ(selector->hasFocus(), kept);
        EXPECT_EQ(Chosen(), (std::array<BOOL, 3>{TRUE, FALSE, FALSE}));
        EXPECT_EQ(parent.Count(WM_SUBDLG_CHOICE), 0);
    }
    EXPECT_TRUE(selector->LRLinkButton().isHidden());
    EXPECT_FALSE(selector->LRLinkButton().isEnabled());
}

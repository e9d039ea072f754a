// The master-level strip alone under a recording view, set up as the view sets it up: every step the user makes
// is posted, the refused position, mute, the keys and the hidden unit list.
#include "InputTestSupport.h"

#include "controls/edits/RangeQuestion.h"
#include "controls/common/ControlMessages.h"
#include "editors/input/GainDlg.h"
#include "editors/view/ViewMessages.h"
#include "model/document/SessionState.h"
#include "model/image/PresetImage.h"
#include "res/InputDialogTemplates.h"
#include "support/LanguageScope.h"
#include "support/WaitUntil.h"

#include <functional>

using namespace input_test;

namespace {

constexpr int kUnmuteByte = kSysItem5 + 6;

class GainStripTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        strip.SetBackground(739);
        strip.Create(&view);
        strip.SetView(&view);
        strip.SetRecordTree(view.tree);
        strip.SetListBitmaps(1148, 1147);
        for (const char* unit : {"毫秒", "厘米", "英寸"})
            strip.AddListString(QString::fromUtf8(unit));
        strip.SetListCurSel(0);
        strip.SetSliderChannelBitmaps(357, 1337, FALSE, 0xFF000000, 0, 0);
        strip.SetSliderThumbBitmaps(358, 282, FALSE, 0xFF000000, 0, 0);
        strip.SetSliderRange(0, 66, FALSE);
        strip.MoveWindow(QRect(868, 33, 310, 31));
        strip.ShowWindow(SW_SHOW);
        ShowHost();
    }
    void TearDown() override { g_bUiBusy = 0; }
    // The steps posted to the view since the last look.
    std::vector<LPARAM> TakeSteps()
    {
        Drain();
        std::vector<LPARAM> steps;
        for (const Posted& p : view.Of(WM_GAIN_STEP_CHANGED)) {
            EXPECT_EQ(p.wParam, WPARAM(0)); // the strip has no control id of its own
            steps.push_back(p.lParam);
        }
        view.posted.clear();
        return steps;
    }
    // Text typed into the level edit, committed when the focus leaves it.
    void TypeLevel(const QString& text)
    {
        strip.m_editLevel.setFocus();
        strip.m_editLevel.selectAll();
        Type(text);
        strip.m_btnMute.setFocus();
        strip.m_btnMute.clearFocus();
        view.setFocus();
    }

    CGainDlg strip;
};

TEST_F(GainStripTest, LaysOutEditMinusFaderPlusAndMuteInsideTheStrip)
{
    EXPECT_EQ(strip.size(), QSize(310, 31));
    QWidget* const order[] = {&strip.m_editLevel, &strip.m_btnMinus, &strip.m_sliderLevel, &strip.m_btnPlus,
                              &strip.m_btnMute};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(order[i]->isHidden());
        EXPECT_TRUE(strip.rect().contains(order[i]->geometry()));
        if (i > 0) {
            EXPECT_GT(order[i]->x(), order[i - 1]->x());
        }
    }
    EXPECT_EQ(strip.m_sliderLevel.size(), QSize(159, 24));
    // At the template's places in the units of "Arial" 8 (6 x 14).
    ExpectAtTemplatePlaces(strip, res::kDlgGainStrip, 6, 14);
    EXPECT_TRUE(strip.m_spinLevel.isHidden());
    EXPECT_TRUE(strip.m_cbList.isHidden());
    EXPECT_FALSE(strip.m_cbList.isEnabled());
}

TEST_F(GainStripTest, SetStepShowsTheStepAndPostsNothing)
{
    struct Case {
        int step;
        int language;
        const char* shown;
    };
    const Case cases[] = {{60, 0, "0dB"}, {66, 0, "6dB"}, {1, 0, "-59dB"}, {0, 0, "OFF"}, {0, 1, "关闭"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        testing_support::LanguageScope language(c.language);
        strip.SetStep(c.step);
        strip.RefreshEditLanguage();
        EXPECT_EQ(strip.m_editLevel.text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(strip.m_sliderLevel.GetRawPos(), c.step);
        EXPECT_EQ(strip.GetStep(), c.step);
    }
    EXPECT_TRUE(TakeSteps().empty());
}

// Every step the user makes is posted, unchanged ones at the ends of the range and a click into the edit too.
TEST_F(GainStripTest, EveryUserStepIsPostedToTheParent)
{
    struct Case {
        const char* what;
        int start;
        std::function<void()> act;
        int step;
        const char* shown;
    };
    const Case cases[] = {
        {"plus", 60, [this] { Click(strip.m_btnPlus); }, 61, "1dB"},
        {"plus at 66", 66, [this] { Click(strip.m_btnPlus); }, 66, "6dB"},
        {"minus", 60, [this] { Click(strip.m_btnMinus); }, 59, "-1dB"},
        {"minus at 0", 0, [this] { Click(strip.m_btnMinus); }, 0, "OFF"},
        {"typed 10", 60, [this] { TypeLevel("10"); }, 66, "6dB"},
        {"typed -80", 60, [this] { TypeLevel("-80"); }, 0, "OFF"},
        {"typed -12", 60, [this] { TypeLevel("-12"); }, 48, "-12dB"},
        {"click into the edit", 45, [this] { Click(strip.m_editLevel); }, 45, "-15dB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        strip.SetStep(c.start);
        view.setFocus();
        TakeSteps();
        c.act();
        const std::vector<LPARAM> steps = TakeSteps();
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back(), c.step);
        EXPECT_EQ(strip.GetStep(), c.step);
        EXPECT_EQ(strip.m_sliderLevel.GetRawPos(), c.step);
        view.setFocus();
        EXPECT_EQ(strip.m_editLevel.text(), QString::fromUtf8(c.shown));
    }
}

TEST_F(GainStripTest, FaderDragPostsEachStepAndEndsInTheEdit)
{
    strip.SetStep(60);
    TakeSteps();
    CBitmapSlider& fader = strip.m_sliderLevel;
    const FaderGeometry& g = fader.Geometry();
    const int y = fader.height() / 2;
    Mouse(fader, QEvent::MouseButtonPress, QPoint(g.Pos2Pixel(60), y), Qt::LeftButton);
    Mouse(fader, QEvent::MouseMove, QPoint(g.Pos2Pixel(30), y), Qt::LeftButton);
    // The fader reports the move on its next tick, the release at once.
    ASSERT_TRUE(testing_support::WaitUntil([&] { return !view.Of(WM_GAIN_STEP_CHANGED).empty(); }));
    Mouse(fader, QEvent::MouseButtonRelease, QPoint(g.Pos2Pixel(30), y), Qt::NoButton);
    const std::vector<LPARAM> steps = TakeSteps();
    ASSERT_GE(steps.size(), 2u);
    // The step the pixel stands for, near 30.
    const int step = fader.GetRawPos();
    EXPECT_NEAR(step, 30, 1);
    EXPECT_EQ(steps.front(), step);
    EXPECT_EQ(steps.back(), step);
    EXPECT_EQ(strip.GetStep(), step);
    EXPECT_EQ(strip.m_editLevel.text(), QString("%1dB").arg(step - 60));
    EXPECT_EQ(QApplication::focusWidget(), &strip.m_editLevel);
}

// A fader range wider than the strip's steps lets the fader reach a step outside the spin: with Yes to the
// question the strip tells the view a parameter was edited instead of posting.
TEST_F(GainStripTest, ARefusedStepNotifiesTheViewInsteadOfPosting)
{
    strip.SetSliderRange(0, 80, FALSE);
    boxes.answer = platform::IDNO;
    strip.SetStep(66);
    TakeSteps();
    boxes.answer = platform::IDYES;
    range_question::AskAgainAboutNewData();
    strip.m_sliderLevel.setFocus();
    Key(Qt::Key_Right);
    // The fader's first report asks and is refused; the question is not asked again for the same data.
    Drain();
    EXPECT_EQ(view.Count("NotifyParamEdited"), 1);
    EXPECT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(strip.GetStep(), 66);
}

TEST_F(GainStripTest, MuteTogglesTheUnmuteByteAndAsksForItem5)
{
    g_SystemBlock[kUnmuteByte] = 1;
    strip.SetMuteCheck(FALSE);
    strip.SetStep(52);
    TakeSteps();
    const int expected[] = {0, 1};
    for (int unmute : expected) {
        SCOPED_TRACE(unmute);
        g_bUiBusy = 0;
        Click(strip.m_btnMute);
        EXPECT_EQ(g_SystemBlock[kUnmuteByte], unmute);
        EXPECT_EQ(strip.m_btnMute.GetCheck(), unmute == 0);
        EXPECT_EQ(g_bUiBusy, 1);
    }
    EXPECT_EQ(view.Count("SetSystemDataPending(1)"), 2);
    EXPECT_EQ(view.Count("StartBusyTimer"), 2);
    EXPECT_EQ(strip.GetStep(), 52);
    EXPECT_TRUE(TakeSteps().empty());
}

TEST_F(GainStripTest, KeysMoveToTheOutputPageEditsAndEscapeStaysOnTheStrip)
{
    KeyLoop loop(view);
    struct Case {
        int key;
        UINT target;
    };
    const Case cases[] = {{Qt::Key_Left, RecordingView::kDelayEdit}, {Qt::Key_Right, RecordingView::kHighPassEdit},
                          {Qt::Key_Tab, RecordingView::kHighPassEdit}, {Qt::Key_Return, RecordingView::kHighPassEdit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        strip.m_editLevel.setFocus();
        Key(c.key);
        Drain();
        EXPECT_EQ(QApplication::focusWidget(), platform::ui::FindControl(&view, c.target));
    }
    strip.m_editLevel.setFocus();
    Key(Qt::Key_Escape);
    Drain();
    EXPECT_EQ(QApplication::focusWidget(), &strip);
    EXPECT_TRUE(strip.isVisible());
}

TEST_F(GainStripTest, AUnitChoiceIsPostedWithItsIndexPlusOne)
{
    strip.SetListCurSel(2);
    platform::SendMessage(strip.GetSafeHwnd(), WM_DROPLIST_SELECT, 7, 9);
    Drain();
    const std::vector<Posted> choices = view.Of(WM_SUBDLG_CHOICE);
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].wParam, WPARAM(0));
    EXPECT_EQ(choices[0].lParam, LPARAM(3));
}

} // namespace

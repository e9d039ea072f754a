/*
 * Tests CNumSpin, a spin control that steps the value of a buddy CNumEdit and reports to the page.
 * SpinFixture places the edit and spin side by side and links them with SetBuddy; Configure sets
 * the value type on the edit, and the range, step mode and position on the spin, then clears
 * notices. Step sizes depend on the value type and mode. An out-of-range position is clamped, and
 * the question it raises goes through the message-box service at most once until
 * range_question::AskAgainAboutNewData is called. A held arrow repeats on a timer but notifies
 * only at intervals and on release.
 */
#include "../ControlTestSupport.h"

#include "controls/common/ControlMessages.h"
#include "controls/edits/NumEdit.h"
#include "controls/edits/NumSpin.h"
#include "controls/edits/RangeQuestion.h"
#include "model/filters/ValueTables.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"
#include "support/RecordingMessageBox.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

using namespace controls_test;

namespace {

struct SpinFixture : ::testing::Test {
    static constexpr UINT kSpinId = 4013;
    RecordingPage page;
    CNumEdit edit{&page, 4010};
    CNumSpin spin{&page, kSpinId};

    void SetUp() override
    {
        edit.setGeometry(10, 10, 80, 22);
        spin.setGeometry(92, 10, 16, 22);
        spin.SetBuddy(&edit);
    }
    // Sets the value type, range, mode and value the way a page does.
    void Configure(int type, int lo, int hi, int value, int mode = -1)
    {
        edit.SetValueType(type);
        spin.SetRange32(lo, hi);
        // A negative mode leaves the current step mode in place.
        if (mode >= 0)
            spin.SetStepMode(mode);
        spin.SetPos(value);
        Flush();
        page.notices.clear();
    }
    // Points in the upper and lower halves of the 16 x 22 spin.
    QPoint Up() const { return {8, 3}; }
    QPoint Down() const { return {8, 19}; }
    void ClickArrow(QPoint at)
    {
        Press(spin, at);
        Release(spin, at);
    }
};

} // namespace

TEST_F(SpinFixture, RatioStepsByOneUpToTenThenByFive)
{
    struct Case {
        int from;
        int delta;
        int to;
    };
    // Type 40 steps by one up to 10 and by five above it: 10 + 1 = 11, 11 + 1 = 16, 11 - 1 = 6, 10
    // - 1 = 9; a delta of 0 keeps the value.
    const Case cases[] = {{10, +1, 11}, {11, +1, 16}, {11, -1, 6}, {10, -1, 9}, {1, -1, 0}, {3, 0, 3}};
    for (const Case& c : cases) {
        Configure(40, 0, 100, c.from);
        spin.OnDeltaPos(c.delta);
        EXPECT_EQ(spin.GetPos(), c.to) << c.from << " " << c.delta;
        EXPECT_EQ(edit.GetValue(), c.to);
    }
    Configure(40, 1, 100, 1);
    spin.OnDeltaPos(-1);
    EXPECT_EQ(spin.GetPos(), 1) << "the range minimum stops it";
}

TEST_F(SpinFixture, FrequencyStepsAlongTheDisplayTable)
{
    Configure(4, 20, 20000, 1000);
    ClickArrow(Up());
    // From 1000 the up arrow gives the next display-table entry, 1040, and the down arrow the
    // previous one, 976.
    EXPECT_EQ(spin.GetPos(), 1040);
    EXPECT_EQ(edit.GetValue(), 1040);
    EXPECT_EQ(page.Count(WM_COMMAND), 1) << "once, on release";
    Configure(4, 20, 20000, 1000);
    ClickArrow(Down());
    EXPECT_EQ(spin.GetPos(), 976);

    Configure(4, 20, 20000, 20000);
    spin.OnDeltaPos(+1);
    EXPECT_EQ(spin.GetPos(), 20000) << "at the maximum a step changes nothing";
    EXPECT_EQ(page.Count(WM_COMMAND), 1) << "but a step without a held button still notifies";
    EXPECT_EQ(page.Of(WM_COMMAND)[0].wParam, MAKEWPARAM(kSpinId, 0));

    Configure(4, 10, 20000, 20);
    spin.OnDeltaPos(-1);
    // 20 is the table's first entry; the step below it goes to the range minimum, 10.
    EXPECT_EQ(spin.GetPos(), 10) << "below the table's first entry lies the minimum";
}

TEST_F(SpinFixture, TypedTextIsReadBeforeTheStep)
{
    Configure(4, 20, 20000, 1000);
    edit.setText("2000");
    edit.SetModified(TRUE);
    // The modified text is read before the step, so the step starts from 2000 rather than from
    // position 1000, and the edit is no longer modified afterwards.
    spin.OnDeltaPos(+1);
    const int nearest = NearestFreqIndex(2001);
    EXPECT_EQ(spin.GetPos(), int(g_dDisplayFreq[std::size_t(nearest + 1)]));
    EXPECT_FALSE(edit.IsModified());
}

TEST_F(SpinFixture, OutOfRangePositionAsksAndClamps)
{
    struct Case {
        int language;
        int answer;
        BOOL result;
    };
    // Whatever the answer or language, 51 is clamped to 50 and exactly one question is asked; Yes
    // returns FALSE and No returns TRUE.
    const Case cases[] = {{1, platform::IDYES, FALSE}, {1, platform::IDNO, TRUE}, {0, platform::IDYES, FALSE}};
    for (const Case& c : cases) {
        LanguageScope language(c.language);
        // Resets the once-only state so that each case asks again.
        range_question::AskAgainAboutNewData();
        Configure(33, 0, 50, 10);
        testing_support::RecordingMessageBox box;
        box.answer = c.answer;
        EXPECT_EQ(spin.SetPos(51), c.result);
        EXPECT_EQ(spin.GetPos(), 50);
        EXPECT_EQ(edit.GetValue(), 50);
        ASSERT_EQ(box.Requests().size(), 1u);
        const platform::MessageBoxRequest asked = box.Requests()[0];
        EXPECT_EQ(asked.type, platform::MB_YESNO);
        EXPECT_EQ(asked.timeoutMs, c.language ? -2 : -3) << "the prompt caption of the language";
        EXPECT_EQ(asked.text, c.language ? GetLocalText("数据异常,是否恢复默认数据?")
                                         : QString("Data exception, do you want to restore the default data?"));
    }
    // A new recorder with no answer set: an in-range SetPos asks nothing.
    testing_support::RecordingMessageBox quiet;
    EXPECT_EQ(spin.SetPos(25), TRUE);
    EXPECT_TRUE(quiet.Requests().empty());
}

// A device or file holding many values out of range asks once, never inside its own box, until new data comes.
TEST_F(SpinFixture, TheQuestionIsAskedOnceForTheDataOnShow)
{
    // Answers No, and on the first call sets an out-of-range position from inside Show, the way
    // the box's event loop might.
    class AnswerNoAfterANestedSet final : public platform::MessageBoxService {
    public:
        explicit AnswerNoAfterANestedSet(CNumSpin& spin) : m_spin(spin)
        {
            // Installs itself as the service and puts the previous one back when destroyed.
            m_previous = platform::SetMessageBoxService(this);
        }
        ~AnswerNoAfterANestedSet() override { platform::SetMessageBoxService(m_previous); }
        int Show(const platform::MessageBoxRequest&) override
        {
            if (++asked == 1)
                nested = m_spin.SetPos(-5); // what the box's event loop may deliver
            return platform::IDNO;
        }
        int asked = 0;
        BOOL nested = FALSE;

    private:
        CNumSpin& m_spin;
        platform::MessageBoxService* m_previous = nullptr;
    };
    range_question::AskAgainAboutNewData();
    Configure(33, 0, 50, 10);
    AnswerNoAfterANestedSet box(spin);
    // The nested SetPos(-5) returned TRUE without asking again.
    EXPECT_EQ(spin.SetPos(51), TRUE);
    EXPECT_EQ(box.asked, 1) << "not asked inside its own box";
    EXPECT_EQ(box.nested, TRUE);
    for (int v : {60, -1, 1000})
        EXPECT_EQ(spin.SetPos(v), TRUE);
    EXPECT_EQ(box.asked, 1) << "answered for the data on show";
    EXPECT_EQ(spin.GetPos(), 50) << "held to the range without asking";
    range_question::AskAgainAboutNewData();
    EXPECT_EQ(spin.SetPos(-3), TRUE);
    EXPECT_EQ(box.asked, 2) << "new data";
    // -3 is clamped to the minimum, 0.
    EXPECT_EQ(spin.GetPos(), 0);
}

TEST_F(SpinFixture, HeldArrowShowsEveryStepAndNotifiesAbout400msApart)
{
    Configure(33, 0, 1000, 10);
    std::vector<int> shown;
    page.onNotice = [&](const Notice& n) {
        if (n.message == WM_COMMAND)
            shown.push_back(edit.GetValue());
    };
    Press(spin, Up());
    // The press steps from 10 to 11 at once.
    Move(spin, Up(), Qt::LeftButton);
    EXPECT_EQ(edit.GetValue(), 11) << "the buddy follows at once";
    EXPECT_EQ(page.Count(WM_COMMAND), 0) << "a held button sends nothing yet";
    // Timers only ever fire late on a busy machine: the notices may come later than 400 ms apart, never sooner.
    const auto heldSince = std::chrono::steady_clock::now();
    ASSERT_TRUE(testing_support::WaitUntil([&] { return page.Count(WM_COMMAND) >= 2; }));
    // Two notices about 400 ms apart take about 800 ms; 750 leaves room for timer jitter.
    EXPECT_GE(std::chrono::steady_clock::now() - heldSince, std::chrono::milliseconds(750)) << "about every 400 ms";
    // Waits for a step after the last notice, so the value moves past what was reported.
    ASSERT_TRUE(testing_support::WaitUntil([&] { return edit.GetValue() > shown.back(); }));
    const int whileHeld = page.Count(WM_COMMAND);
    // More than 13 means the arrow repeated at least twice more after the first step, more often
    // than it notified.
    EXPECT_GT(edit.GetValue(), 13) << "the arrow repeats faster than it notifies";
    Release(spin, Up());
    // The release notices report the final value.
    EXPECT_EQ(page.Count(WM_COMMAND), whileHeld + 1) << "once more on release";
    EXPECT_EQ(shown.back(), edit.GetValue());

    // At the maximum, holding Up for 900 ms changes nothing, so not even the release notifies.
    Configure(33, 0, 1000, 1000);
    Press(spin, Up());
    Move(spin, Up(), Qt::LeftButton);
    Pump(std::chrono::milliseconds(900));
    Release(spin, Up());
    EXPECT_EQ(page.Count(WM_COMMAND), 0) << "held at the range end: nothing changed, nothing sent";
}

TEST_F(SpinFixture, DistanceStepPostsItsDirectionAfterTheCommand)
{
    // Needed before MaxDelaySteps and StepDelayByCm can be used.
    InitDelayStep();
    edit.SetValueType(1, "CM");
    spin.SetRange32(0, MaxDelaySteps());
    spin.SetStepMode(CNumSpin::kDistanceMode);
    spin.SetPos(100);
    Flush();
    page.notices.clear();
    Key(edit, Qt::Key_Up); // a step no held button delays
    Flush();
    EXPECT_EQ(spin.GetPos(), StepDelayByCm(100, +1));
    EXPECT_EQ(edit.GetValue(), spin.GetPos());
    // The WM_COMMAND comes first, then the direction notice with lParam +1 and the spin's id.
    ASSERT_EQ(page.Sequence(), (std::vector<UINT>{WM_COMMAND, WM_SPIN_DISTANCE_STEP}));
    EXPECT_EQ(page.Of(WM_SPIN_DISTANCE_STEP)[0].wParam, kSpinId);
    EXPECT_EQ(page.Of(WM_SPIN_DISTANCE_STEP)[0].lParam, 1);

    page.notices.clear();
    spin.StepBy(-1); // the arrow bar's step
    Flush();
    EXPECT_EQ(spin.GetPos(), StepDelayByCm(StepDelayByCm(100, +1), -1));
    EXPECT_EQ(page.Of(WM_SPIN_DISTANCE_STEP).at(0).lParam, -1);

    page.notices.clear();
    // In distance mode an arrow click sends only WM_COMMAND, with no direction notice.
    ClickArrow(Up());
    Flush();
    EXPECT_EQ(page.Sequence(), (std::vector<UINT>{WM_COMMAND})) << "a held arrow steps plainly and reports on release";
}

TEST_F(SpinFixture, BuddyArrowKeysStepAndNotify)
{
    Configure(33, 0, 50, 10);
    // Each arrow key on the buddy steps by one and notifies: three keys, three notices, 10 → 11 →
    // 10 → 9.
    Key(edit, Qt::Key_Up);
    EXPECT_EQ(spin.GetPos(), 11);
    Key(edit, Qt::Key_Down);
    Key(edit, Qt::Key_Down);
    EXPECT_EQ(edit.GetValue(), 9);
    EXPECT_EQ(page.Count(WM_COMMAND), 3);
}

TEST_F(SpinFixture, ArrowsShowPressAndHoverStates)
{
    Configure(33, 0, 50, 10);
    EXPECT_EQ(spin.ArrowState(CNumSpin::kUpArrow), res::SkinState::Normal);
    // Only the arrow under the pointer shows the hover look.
    Enter(spin, Down());
    EXPECT_EQ(spin.ArrowState(CNumSpin::kDownArrow), res::SkinState::Hover);
    EXPECT_EQ(spin.ArrowState(CNumSpin::kUpArrow), res::SkinState::Normal);
    Press(spin, Down());
    EXPECT_EQ(spin.ArrowState(CNumSpin::kDownArrow), res::SkinState::Down);
    Release(spin, Down());
    // The disabled look takes precedence over every other state.
    spin.setEnabled(false);
    EXPECT_EQ(spin.ArrowState(CNumSpin::kDownArrow), res::SkinState::Disabled);
}

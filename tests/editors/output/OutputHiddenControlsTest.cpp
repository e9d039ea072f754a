// The output page's hidden controls, driven through the controls themselves (a step of an edit or a spin arrow,
// a list's choice, a button's command), outputs 0 and 1 linked, 0 current: the second gain, the delay views and
// limiter edits write output 0 only; distance steps move a speaker group's other outputs only when the group is
// linked; the ISO lists, the delay unit choices, the page-2 button and the paste message.
#include "OutputPageFixture.h"

#include "controls/common/ControlMessages.h"
#include "editors/output/DelayUnit.h"
#include "editors/output/OutputPageMessages.h"
#include "model/image/QueueLock.h"
#include "model/filters/ValueTables.h"
#include "model/speakers/SpeakerSummary.h"
#include "model/speakers/SpeakerType.h"
#include "platform/ui/ControlId.h"
#include "support/RecordingReceiver.h"

#include <algorithm>
#include <functional>
#include <mutex>

using namespace output_test;
using namespace controls_test;

namespace {

// Two front-left codes for outputs 0 and 1; output 2 gets a further code, so it has a code but is
// not in the summary's front-left group.
constexpr int kFlMidrange = 2, kFlWoofer = 3;

// Saves the speaker table and the speaker summary, which the distance test rewrites, and resets
// g_nDelayUnit, which the unit choices set.
class OutputHiddenControlsTest : public OutputPageFixture {
protected:
    void SetUp() override
    {
        OutputPageFixture::SetUp();
        LinkFirstTwo();
        std::copy(std::begin(g_SpeakerTypeTable), std::end(g_SpeakerTypeTable), std::begin(savedCodes));
        savedSummary = g_SpeakerSummary;
    }
    void TearDown() override
    {
        std::copy(std::begin(savedCodes), std::end(savedCodes), std::begin(g_SpeakerTypeTable));
        g_SpeakerSummary = savedSummary;
        g_nDelayUnit = 0;
        OutputPageFixture::TearDown();
    }
    // Looks a control up by id and casts it to the expected type; a missing control or a wrong
    // type is reported with its id.
    template <class Control>
    Control& Hidden(UINT id)
    {
        auto* control = dynamic_cast<Control*>(platform::ui::FindControl(page, id));
        EXPECT_TRUE(control) << id;
        return *control;
    }
    // Sends the drop-list selection as a list would, with the notify id in wParam and the index in
    // lParam, then flushes posted work so the record change lands before the checks.
    void Choose(UINT notifyId, int index)
    {
        platform::SendMessage(page->GetSafeHwnd(), WM_DROPLIST_SELECT, notifyId, index);
        Flush();
    }

    std::uint8_t savedCodes[kSpeakerTableSize]{};
    CSpeakerSummary savedSummary{};
};

} // namespace

TEST_F(OutputHiddenControlsTest, HiddenEditsWriteTheCurrentOutputOnlyAndTheirPartnersFollow)
{
    {
        std::scoped_lock lock(g_csQueue);
        // Output 0 is switched off so that the second-gain case can show an edit switching it back
        // on.
        Output(0).SetOnOff(0);
    }
    page->RefreshChannel();
    struct Case {
        const char* what;
        UINT edit;
        int step;
        std::function<int(CKTV_OutData&)> field;
        UINT follower; // a spin that shows the new value too, 0 none
    };
    // Trace: the second gain edit showing v and stepped by 25 writes v+25 to output 0's gain,
    // while output 1 keeps its value even though it is linked.
    const Case cases[] = {
        {"second gain", 4002, 25, [](CKTV_OutData& o) { return int(o.GetGain()); }, 0},
        {"delay in ms", 4010, 7, [](CKTV_OutData& o) { return int(o.GetDelay()); }, 4015},
        {"delay in inch", 4012, 3, [](CKTV_OutData& o) { return int(o.GetDelay()); }, 4013},
        {"limiter attack", 2806, 4, [](CKTV_OutData& o) { return int(o.GetLimitAttack()); }, 2848},
        {"limiter release", 2807, 500, [](CKTV_OutData& o) { return int(o.GetLimitRelease()); }, 2849},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CNumEdit& edit = Hidden<CNumEdit>(c.edit);
        // The refresh loads none but the release: each edit steps from what it shows.
        const int before = edit.GetValue(), linkedBefore = c.field(Output(1));
        edit.StepBy(c.step);
        Flush();
        EXPECT_EQ(c.field(Output(0)), before + c.step);
        // These hidden edits write the current output alone and bypass the link group.
        EXPECT_EQ(c.field(Output(1)), linkedBefore) << "the linked output keeps its own";
        if (c.follower) {
            EXPECT_EQ(Hidden<CNumSpin>(c.follower).GetPos(), before + c.step);
        }
    }
    EXPECT_EQ(Output(0).GetOnOff(), 1) << "the second gain switched the output on";
    EXPECT_EQ(Hidden<CBitmapSlider>(4004).GetRawPos(), int(Output(0).GetGain())) << "its fader follows the edit";
    EXPECT_EQ(Hidden<CNumEdit>(2807).text(), QString("%1Hz").arg(Output(0).GetLimitRelease()))
        << "the release shows as a frequency";
    // None of the hidden edits tells the view about a parameter edit.
    EXPECT_EQ(Count("NotifyParamEdited"), 0);
}

TEST_F(OutputHiddenControlsTest, ADistanceStepMovesTheSpeakerGroupsOtherOutputsOnlyWhenTheGroupIsLinked)
{
    SpeakerCodeOfOutput(0) = kFlMidrange;
    SpeakerCodeOfOutput(1) = kFlWoofer;
    SpeakerCodeOfOutput(2) = kFlWoofer + 1;
    g_SpeakerSummary.Reset();
    // Every slot is filled with -1 first, so only outputs 0 and 1 are named as front-left.
    std::fill(std::begin(g_SpeakerSummary.m_nFrontLeftOut), std::end(g_SpeakerSummary.m_nFrontLeftOut), -1);
    g_SpeakerSummary.m_nFrontLeftOut[0] = 0;
    g_SpeakerSummary.m_nFrontLeftOut[1] = 1;
    // The top delay depends on the sample rate: 1920 at 96 kHz and 960 otherwise.
    const int limit = g_bSampleRate96k ? 1920 : 960;
    struct Case {
        const char* what;
        int flag;
        UINT spin;
        int startDelay;
        std::function<int(int)> expected;
    };
    // m_nFrontLeftWay 0 leaves output 1 alone; 1 steps it by one unit of the spin's kind; a start
    // at the limit stays at the limit.
    const Case cases[] = {
        {"unlinked group", 0, 4014, 100, [](int d) { return d; }},
        {"ms step", 1, 4013, 100, [](int d) { return d + 1; }},
        {"cm step", 1, 4014, 100, [](int d) { return StepDelayByCm(d, 1); }},
        {"inch step", 1, 4015, 100, [](int d) { return StepDelayByInch(d, 1); }},
        {"clamped at the top", 1, 4013, limit, [limit](int) { return limit; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_SpeakerSummary.m_nFrontLeftWay = c.flag;
        {
            std::scoped_lock lock(g_csQueue);
            Output(1).SetDelay(WORD(c.startDelay));
            Output(2).SetDelay(WORD(c.startDelay));
        }
        // Output 0 is current, so the step reaches output 1 only through the summary's front-left
        // group.
        Hidden<CNumSpin>(c.spin).OnDeltaPos(1);
        Flush();
        EXPECT_EQ(Output(1).GetDelay(), c.expected(c.startDelay));
        EXPECT_EQ(Output(2).GetDelay(), c.startDelay) << "not in the summary's group";
    }
}

TEST_F(OutputHiddenControlsTest, ListsAndUnitChoicesReachTheRecordOrOnlyTheDisplay)
{
    {
        std::scoped_lock lock(g_csQueue);
        // Both low-passes are set to 50 before the refresh, so the page knows the ceiling the
        // high-pass list must respect.
        Output(0).GetLPF()->SetFreq(50, TRUE);
        Output(1).GetLPF()->SetFreq(50, TRUE);
    }
    page->RefreshChannel();
    const int shownHpf = page->HpfEdit().GetValue();

    Choose(1100, 3); // 40 Hz
    // Index 3 of the ISO table is written to both linked outputs.
    EXPECT_EQ(Output(0).GetHPF()->GetFreq(), g_nIsoFreq[3]);
    EXPECT_EQ(Output(1).GetHPF()->GetFreq(), g_nIsoFreq[3]);
    EXPECT_EQ(page->HpfEdit().GetValue(), shownHpf) << "the ISO list leaves the edit alone";
    // A choice of 200 Hz lies above the 50 Hz low-pass, so both high-passes are clamped to 50.
    Choose(1100, 10); // 200 Hz, above the low-pass
    EXPECT_EQ(Output(0).GetHPF()->GetFreq(), 50);
    EXPECT_EQ(Output(1).GetHPF()->GetFreq(), 50);
    Choose(1101, 20); // the low-pass ISO list changes nothing
    EXPECT_EQ(Output(0).GetLPF()->GetFreq(), 50);

    const WORD delay = Output(0).GetDelay();
    Choose(1102, 1);
    EXPECT_EQ(page->DelayEdit().GetValueType(), 1);
    EXPECT_EQ(g_nDelayUnit, 1);
    struct Choice {
        int lParam, type;
    };
    // The choices run in order and each expected type may depend on the one before, so this order
    // matters.
    for (const Choice& c : {Choice{3, 2}, Choice{0, 2}, Choice{1, 0}, Choice{4, 0}}) {
        platform::SendMessage(page->GetSafeHwnd(), WM_SUBDLG_CHOICE, 0, c.lParam);
        EXPECT_EQ(page->DelayEdit().GetValueType(), c.type) << c.lParam;
    }
    EXPECT_EQ(g_nDelayUnit, 1) << "the selector's choice leaves the page's unit";
    EXPECT_EQ(Output(0).GetDelay(), delay) << "units only change the display";
}

TEST_F(OutputHiddenControlsTest, ThePage2ButtonAsksTheViewAndAPasteRefreshesThePage)
{
    testing_support::RecordingReceiver receiver;
    // The view's window is pointed at a receiver so that the page's WM_SHOW_PAGE2 can be observed.
    view.hwnd = receiver.GetSafeHwnd();
    platform::SendMessage(page->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(5689, 0), 0);
    EXPECT_TRUE(receiver.WaitFor(WM_SHOW_PAGE2));

    {
        std::scoped_lock lock(g_csQueue);
        // The band gain is written behind the page's back, so its spin can show 290 only if the
        // paste message reloads the output.
        BandOf(0, 4).SetGainIndex(290); // the page does not show it yet
    }
    platform::SendMessage(page->GetSafeHwnd(), 1229, 3, 0);
    EXPECT_EQ(Count("PasteOutputChannel(3,0)"), 1);
    EXPECT_EQ(page->Band(4).gainSpin.GetPos(), 290) << "the page reloaded its output";
}

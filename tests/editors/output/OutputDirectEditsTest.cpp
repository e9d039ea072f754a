// The output page's routines for callers outside its own handlers, on the page alone with windowless strips in
// the recording view, outputs 0 and 1 linked, 0 current: direct edits of any output's record, speaker codes, link
// marks, the L/R link mode kept consistent with the codes, and the hidden decorations.
#include "OutputPageFixture.h"

#include "controls/buttons/BitButtonLook.h"
#include "editors/output/OutRoute_Dlg.h"
#include "model/image/ByteOrder.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/speakers/SpeakerPairs.h"
#include "model/speakers/SpeakerType.h"
#include "platform/MessageBoxService.h"
#include "platform/ui/ControlId.h"

#include <algorithm>
#include <mutex>

using namespace output_test;
using namespace controls_test;

namespace {

// Three distinct speaker codes in the range the page accepts; they index g_SpeakerTypeTable and
// pick the page's speaker-position buttons.
constexpr int kFlTweeter = 1, kFrTweeter = 7, kRlWoofer = 14;

// Gives every output a strip in the recording view and links outputs 0 and 1; it snapshots the
// global speaker-type and mode tables because the tests write them directly.
class OutputDirectEditsTest : public OutputPageFixture {
protected:
    void SetUp() override
    {
        OutputPageFixture::SetUp();
        // Copied after the base SetUp, so TearDown restores the tables the page was built over and
        // no test leaks its edits into the next.
        std::copy(std::begin(g_SpeakerTypeTable), std::end(g_SpeakerTypeTable), std::begin(savedCodes));
        std::copy(std::begin(g_ModeTable), std::end(g_ModeTable), std::begin(savedModes));
        for (int i = 0; i < kOutputCount; ++i) {
            // The fixture's array owns the strips and the view only holds raw pointers; the strips
            // are members, so they outlive TearDown's deletion of the page.
            strips[std::size_t(i)] = std::make_unique<COutRoute_Dlg>(i);
            view.strips[std::size_t(i)] = strips[std::size_t(i)].get();
        }
        LinkFirstTwo();
    }
    void TearDown() override
    {
        std::copy(std::begin(savedCodes), std::end(savedCodes), std::begin(g_SpeakerTypeTable));
        std::copy(std::begin(savedModes), std::end(savedModes), std::begin(g_ModeTable));
        // The L/R test sets this global directly, so it is cleared here with the tables.
        g_bLRLinkMode = 0;
        OutputPageFixture::TearDown();
    }
    // Only the given outputs have speaker codes.
    void PlaceSpeakers(std::initializer_list<std::pair<int, int>> codes)
    {
        // Every output is cleared first, so only the listed outputs carry a code: {{3, kRlWoofer}}
        // leaves all other outputs at kSpeakerNone.
        for (int i = 0; i < kOutputCount; ++i)
            SpeakerCodeOfOutput(i) = kSpeakerNone;
        for (const auto& [output, code] : codes)
            SpeakerCodeOfOutput(output) = std::uint8_t(code);
        // The taken/free table is rebuilt from the codes just written, and the page refreshes so
        // its strips and buttons match them; SetOutputSpeakerType later frees a code in this
        // table.
        RebuildSpeakerTypeStates();
        page->RefreshAll();
    }

    std::array<std::unique_ptr<COutRoute_Dlg>, kOutputCount> strips;
    std::uint8_t savedCodes[kSpeakerTableSize]{};
    std::uint8_t savedModes[kModeTableSize]{};
};

} // namespace

TEST_F(OutputDirectEditsTest, DirectEditsChangeTheNamedOutputOnly)
{
    // Each of six mix slots is switched on and then off: on reads back 100 and off reads back 0,
    // so every slot ends at 0.
    for (int slot = 0; slot < 6; ++slot)
        for (BOOL on : {TRUE, FALSE}) {
            page->SetChannelMixLevel(slot, 2, on);
            EXPECT_EQ(Output(2).GetMixLevel(slot), on ? 100 : 0) << slot;
        }
    // Comparing two untouched outputs with each other, not with a fixed value, shows neither took
    // the edit meant for output 2.
    EXPECT_EQ(Output(3).GetMixLevel(0), Output(4).GetMixLevel(0)) << "other outputs untouched";

    {
        // The record is written outside the page under the queue lock; switching it off first lets
        // the check after the gain edit prove that SetChannelGain switched it on.
        std::scoped_lock lock(g_csQueue);
        Output(5).SetOnOff(0);
    }
    page->SetChannelGain(5, 320);
    EXPECT_EQ(Output(5).GetGain(), 320);
    EXPECT_EQ(Output(5).GetOnOff(), 1) << "a new gain switches the output on";

    page->ToggleChannelOnOff(5);
    EXPECT_EQ(Output(5).GetOnOff(), 0);
    page->ToggleChannelOnOff(5);
    EXPECT_EQ(Output(5).GetOnOff(), 1);

    // Every output gets the flag, not only the linked pair.
    page->MarkAllBasicDirty();
    for (int i = 0; i < kOutputCount; ++i)
        EXPECT_EQ(Output(i).GetBasicDirty(), 1) << i;
}

TEST_F(OutputDirectEditsTest, TheModeTableDelayOfTheCurrentGroupShowsInTheHiddenDelayViews)
{
    // The group selector picks the group, each group spans 24 bytes, and each output has two
    // bytes, so group 2 output 1 sits at 2*24+2.
    g_ModeTable[kModeTableGroup] = 2;
    SetU16(g_ModeTable + 2 * 24, 240);     // group 2, output 0
    SetU16(g_ModeTable + 2 * 24 + 2, 480); // group 2, output 1
    page->LoadModeDelay();
    // All three hidden delay spins show output 0's 240, not output 1's 480, because output 0 is
    // current.
    for (UINT spin : {4013u, 4014u, 4015u})
        EXPECT_EQ(dynamic_cast<CNumSpin*>(platform::ui::FindControl(page, spin))->GetPos(), 240) << spin;

    g_ModeTable[kModeTableGroup] = 9; // no such group: the views keep what they show
    page->LoadModeDelay();
    EXPECT_EQ(dynamic_cast<CNumSpin*>(platform::ui::FindControl(page, 4013))->GetPos(), 240);
}

TEST_F(OutputDirectEditsTest, ANewSpeakerCodeIsAllocatedStoredAndSent)
{
    // Output 0 starts with kFlTweeter taken, so switching to kFrTweeter must both take the new
    // code and free the old one.
    PlaceSpeakers({{0, kFlTweeter}});
    page->SetOutputSpeakerType(0, kFrTweeter);
    EXPECT_EQ(SpeakerCodeOfOutput(0), kFrTweeter);
    // The new code is mirrored into the system block at the output's index and sent to the view
    // exactly once.
    EXPECT_EQ(g_SystemBlock[kSysSpeakerCodes + 0], kFrTweeter);
    EXPECT_EQ(g_SpeakerTypeTable[kFrTweeter], kSpeakerTaken);
    EXPECT_EQ(g_SpeakerTypeTable[kFlTweeter], kSpeakerFree) << "the old code is given up";
    EXPECT_EQ(Count("SendSpeakerTypes(0,0)"), 1);

    page->SetOutputSpeakerType(0, 99);
    EXPECT_EQ(SpeakerCodeOfOutput(0), kFrTweeter) << "a code outside 0-24 is ignored";
}

TEST_F(OutputDirectEditsTest, LinkMarksAndMasksFollowTheGroup)
{
    PlaceSpeakers({{0, kFlTweeter}, {1, kFrTweeter}});
    // Checks every strip in output 0's link group: only strip 1 besides output 0, so strip 2 stays
    // unchecked, and output 1's code lights its position button.
    page->CheckLinkedOutputs(0);
    EXPECT_TRUE(strips[1]->GetChannelCheck());
    EXPECT_FALSE(strips[2]->GetChannelCheck());
    EXPECT_TRUE(page->SpeakerButton(kFrTweeter)->GetCheck()) << "the partner's position button";

    // Reads the page strip's link mask, not the link-group table: it is false despite the linked
    // pair and turns true once the mask is nonzero.
    EXPECT_FALSE(page->HasLinkedOutputs(0));
    page->PageStrip(0)->SetLinkMask(0b101);
    EXPECT_TRUE(page->HasLinkedOutputs(0));

    page->ShowSpeakerButtonByCode(kRlWoofer, SW_SHOW);
    EXPECT_TRUE(page->SpeakerButton(kRlWoofer)->isVisible());
    page->ShowSpeakerButtonByCode(kRlWoofer, SW_HIDE);
    EXPECT_FALSE(page->SpeakerButton(kRlWoofer)->isVisible());
}

TEST_F(OutputDirectEditsTest, LeftRightLinkModeFollowsTheSpeakerCodes)
{
    struct Case {
        const char* what;
        int mode;
        std::initializer_list<std::pair<int, int>> codes;
        int current; // after the check
        int modeAfter;
    };
    // In the second case output 0 has no code, so the current output moves to 3, the lowest coded
    // output ahead of 5; with no codes the mode is switched off and output 0 stays current.
    const Case cases[] = {
        {"mode off: nothing", 0, {{3, kRlWoofer}}, 0, 0},
        {"current without a code: the first coded output", 1, {{3, kRlWoofer}, {5, kFlTweeter}}, 3, 1},
        {"current with a code stays", 1, {{0, kFlTweeter}, {3, kRlWoofer}}, 0, 1},
        {"no codes: the mode ends", 1, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts with output 0 current, because an earlier case may have moved it.
        g_nCurOutCh = 0;
        PlaceSpeakers(c.codes);
        g_bLRLinkMode = c.mode;
        // The global and the button start in step, and after the check the mode and the button
        // must still agree.
        page->DelayUnitSelector().LRLinkButton().SetCheck(c.mode);
        page->CheckLRLink();
        EXPECT_EQ(g_nCurOutCh, c.current);
        EXPECT_EQ(g_bLRLinkMode, c.modeAfter);
        EXPECT_EQ(page->DelayUnitSelector().LRLinkButton().GetCheck(), c.modeAfter);
        if (c.current != 0) {
            EXPECT_TRUE(strips[std::size_t(c.current)]->GetChannelCheck()) << "the new current output's strip";
            // Moving the current output unchecks the strips of the old linked pair and checks only
            // the new output's strip.
            EXPECT_FALSE(strips[0]->GetChannelCheck() || strips[1]->GetChannelCheck()) << "the old group's strips";
        }
    }
}

TEST_F(OutputDirectEditsTest, HiddenDecorationsAndTheMessageBox)
{
    auto visible = [&](UINT id) { return platform::ui::FindControl(page, id)->isVisible(); };
    page->ShowGroupControls(TRUE);
    // Controls 5080-5082 show and hide together, while 5084 and 5085 alternate so that exactly one
    // shows.
    EXPECT_TRUE(visible(5080) && visible(5081) && visible(5082));
    page->ShowGroupControls(FALSE);
    EXPECT_FALSE(visible(5080) || visible(5081) || visible(5082));
    page->ShowPanel5085(TRUE);
    EXPECT_TRUE(visible(5085) && !visible(5084));
    page->ShowPanel5085(FALSE);
    EXPECT_TRUE(!visible(5085) && visible(5084));

    auto& indicator = *dynamic_cast<CBitButton*>(platform::ui::FindControl(page, 5688));
    // The disabled face follows g_nLanguage: 0 gives face 455 and 1 gives 462; the base TearDown
    // sets the language back to 0.
    for (const auto& [language, face] : {std::pair{0, 455u}, std::pair{1, 462u}}) {
        g_nLanguage = language;
        page->SetInputIndicator(3);
        EXPECT_EQ(indicator.FaceId(BitFace::Disabled), face) << language;
    }

    // The recorder answers No; the page returns that answer and makes exactly one request carrying
    // the text.
    boxes.answer = platform::IDNO;
    EXPECT_EQ(page->ShowMessageBox(QStringLiteral("Sure?"), platform::MB_YESNO, QStringLiteral("Prompting")),
              platform::IDNO);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].text, QStringLiteral("Sure?"));
}

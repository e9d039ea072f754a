// The view keeping the strips and pages in step with the current output, recorded on its page recorders: the
// selection marks the link group, a gain change moves the group, mix levels show on the routing toggles, the
// master level unmutes, the link button without a pair only explains, a paste keeps a tweeter's crossover sane,
// and the edit notice is queued once per call.
#include "ViewFixture.h"

#include "app/view/ViewSystemBytes.h"
#include "controls/ControlTestSupport.h"
#include "device/protocol/FrameFormat.h"
#include "editors/view/ViewMessages.h"
#include "model/filters/Filter.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"
#include "model/records/Music_InData.h"
#include "model/records/PumpRequests.h"
#include "model/records/ViewState.h"
#include "model/speakers/SpeakerPairs.h"
#include "model/speakers/SpeakerType.h"
#include "support/RecordingMessageBox.h"
#include "support/emulator/EmulatorCodec.h"

#include <QCoreApplication>

using namespace view_test;

namespace {

// Fixture that starts the view offline with recording strips and pages. TearDown clears the link,
// the queue and the globals these tests change, so each test starts from output 0 with nothing
// pending.
class ViewOutputSelectionTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        StartQuietly();
        // The selection tests count on output 0 being current at start.
        ASSERT_EQ(g_nCurOutCh, 0);
    }
    void TearDown() override
    {
        view->Link().SetConnected(0);
        view->Link().m_Command.ClearQueue();
        g_bSendSys5Pending = 0;
        g_bLRLinked = 0;
        g_bLRLinkMode = 0;
        ViewFixture::TearDown();
    }
    // The message goes through the event queue, as a real notice would, and is handled before Post
    // returns.
    void Post(UINT message, WPARAM wParam, LPARAM lParam)
    {
        platform::PostMessage(view->ViewHwnd(), message, wParam, lParam);
        QCoreApplication::processEvents();
    }
    // Clears every recorder so that a check sees only the calls of the step under test.
    void ClearLogs()
    {
        output->calls.clear();
        mixing->calls.clear();
        for (RecordingStrip* s : strips)
            s->calls.clear();
    }
    // Reaches the document's output record directly, bypassing the view.
    CKTV_OutData& Out(int i) { return *document.GetKTVData().GetOutData(i); }
};

// Outputs 0, 3 and 7 share link group 0, with speaker codes 9 for output 3 and 21 for output 7.
TEST_F(ViewOutputSelectionTest, SelectingAnOutputMarksItsLinkGroupAndReselectingRedrawsNothing)
{
    for (int i : {0, 3, 7})
        g_LinkGroupTable[i] = 0;
    SpeakerCodeOfOutput(3) = 9;
    SpeakerCodeOfOutput(7) = 21;
    // Output 0, current at start, is in the group, so output 1 is selected first to make the later
    // move to 3 a real change.
    Post(WM_SELECT_OUT_CHANNEL, 1, 0); // away from the group first
    ClearLogs();

    Post(WM_SELECT_OUT_CHANNEL, 3, 0);
    EXPECT_EQ(g_nCurOutCh, 3);
    for (int i = 0; i < kOutputCount; ++i) {
        // Exactly the group's members end up both checked and highlighted; every other strip is
        // neither.
        const BOOL member = i == 0 || i == 3 || i == 7;
        EXPECT_EQ(strips[std::size_t(i)]->checked, member) << i;
        EXPECT_EQ(strips[std::size_t(i)]->highlighted, member) << i;
    }
    // The output page checks the speaker button of each member's code, taking output 0's code from
    // wherever the fixture left it.
    for (int code : {int(SpeakerCodeOfOutput(0)), 9, 21})
        EXPECT_GE(output->IndexOf(Call("CheckSpeakerButton", code, 1)), 0) << code;
    // Every mixing strip hears of the change before and after it; both pages reload.
    EXPECT_LT(mixing->IndexOf(Call("BeginChannelChange", 11)), mixing->IndexOf(Call("EndChannelChange", 0)));
    EXPECT_EQ(output->Count("RefreshChannel"), 1);
    EXPECT_EQ(mixing->Count("RefreshChannel"), 1);

    ClearLogs();
    // Selecting the current output again, by either message, reloads and redraws nothing.
    Post(WM_SELECT_OUT_CHANNEL, 3, 0);
    Post(WM_MIX_SELECT_CHANNEL, 3, 0);
    EXPECT_TRUE(output->calls.empty());
    EXPECT_TRUE(mixing->calls.empty());
}

// The change's step is added to each linked output and clamped to 0..600. Example 500 to 520 is
// +20, so 590 becomes 610 and is clamped to 600. Example 500 to 480 is -20, so 10 becomes -10 and
// is clamped to 0. A gain equal to the record's moves nobody.
TEST_F(ViewOutputSelectionTest, AGainChangeMovesTheLinkGroupByTheStepClampedAndLeavesItsSwitchesAlone)
{
    struct Case {
        int recordGain, newGain, linkedGain, linkedAfter;
    };
    const Case cases[] = {
        {500, 520, 590, 600}, // the top clamp
        {500, 480, 10, 0},    // the bottom clamp
        {500, 500, 300, 300}, // the record already has it: nobody moves
    };
    // Output 5 joins output 2's link group; output 6 stays outside it.
    g_LinkGroupTable[5] = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newGain);
        Out(2).SetGain(WORD(c.recordGain), FALSE);
        Out(5).SetGain(WORD(c.linkedGain), FALSE);
        Out(5).SetOnOff(0, FALSE);
        // Every stored display gain starts at 500, so 500 after the change means the page was not
        // told of that output.
        output->storedGains.fill(500);
        output->muteChecked = TRUE;
        Post(WM_OUT_GAIN_CHANGED, 2, c.newGain);
        EXPECT_EQ(Out(2).GetGain(), c.newGain);
        EXPECT_EQ(Out(5).GetGain(), c.linkedAfter);
        // The page stores the linked output's gain only when it moved; the no-step case leaves
        // 500.
        EXPECT_EQ(output->storedGains[5], c.linkedGain == c.linkedAfter ? 500 : c.linkedAfter);
        // The linked output's on/off switch stays off, because only the gain follows the group.
        EXPECT_EQ(Out(5).GetOnOff(), 0);
        EXPECT_EQ(Out(6).GetGain(), 600); // not in the group
        // A real change switches the changed output on and unchecks the page's mute button; the
        // unchanged case makes no promise about either.
        if (c.newGain != c.recordGain) {
            EXPECT_EQ(Out(2).GetOnOff(), 1);
            EXPECT_EQ(output->muteChecked, FALSE);
        }
    }
}

TEST_F(ViewOutputSelectionTest, SyncingLinkButtonsGivesTheGroupTheCheckOfAnyMemberAndTheChannelsGain)
{
    constexpr int kGroup = 9; // output 9's own value: it is a member too
    const int members[] = {3, 7, 9};
    for (int i : members)
        g_LinkGroupTable[i] = kGroup;
    Out(3).SetGain(432, FALSE);
    struct Case {
        int checkedMember; // -1: none
        BOOL expected;
    };
    // If any member was checked, all members become checked; if none was, all are unchecked. Strip
    // 5, outside the group, keeps its own check in both cases.
    for (const Case& c : {Case{7, TRUE}, Case{-1, FALSE}}) {
        SCOPED_TRACE(c.checkedMember);
        for (RecordingStrip* s : strips) {
            s->checked = FALSE;
            // 0xFFFF marks a strip that was never given a gain.
            s->gain = 0xFFFF;
        }
        strips[5]->checked = TRUE; // outside the group
        if (c.checkedMember >= 0)
            strips[std::size_t(c.checkedMember)]->checked = TRUE;
        view->SyncLinkButtons(3, kGroup);
        for (int i : members)
            EXPECT_EQ(strips[std::size_t(i)]->checked, c.expected) << i;
        EXPECT_EQ(strips[5]->checked, TRUE);
        // Only the other members take output 3's gain of 432.
        EXPECT_EQ(strips[3]->gain, 0xFFFF); // the channel keeps its own display
        EXPECT_EQ(strips[7]->gain, 432);
        EXPECT_EQ(strips[9]->gain, 432);
        EXPECT_EQ(strips[5]->gain, 0xFFFF);
    }
}

// MixLevelNotice packs the output and source into wParam, and the level comes in lParam. Level 0
// turns the route off and any other level turns it on, so (4, 16, 75) gives SetRoute(16,1).
// Sources 0 and 17 lie outside 1..16 and reach no strip.
TEST_F(ViewOutputSelectionTest, MixLevelsSwitchTheStripsRoutingTogglesForSourcesOneToSixteen)
{
    struct Case {
        int output, source, level;
        const char* expected; // on that output's strip, or nullptr for no call anywhere
    };
    const Case cases[] = {
        {4, 3, 0, "SetRoute(3,0)"}, {4, 16, 75, "SetRoute(16,1)"}, {0, 1, 100, "SetRoute(1,1)"},
        {4, 0, 50, nullptr},        {4, 17, 50, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        ClearLogs();
        Post(WM_MIX_LEVEL_CHANGED, MixLevelNotice(c.output, c.source), c.level);
        std::vector<std::string> all;
        for (RecordingStrip* s : strips)
            all.insert(all.end(), s->calls.begin(), s->calls.end());
        if (c.expected)
            EXPECT_EQ(strips[std::size_t(c.output)]->calls, std::vector<std::string>{c.expected});
        else
            EXPECT_TRUE(all.empty());
    }
    // Two notices queued before the view handles either: each keeps its own pair.
    ClearLogs();
    // Both notices are posted before either is handled, so each must carry its own output and
    // source pair in its own wParam.
    platform::PostMessage(view->ViewHwnd(), WM_MIX_LEVEL_CHANGED, MixLevelNotice(1, 2), 0);
    platform::PostMessage(view->ViewHwnd(), WM_MIX_LEVEL_CHANGED, MixLevelNotice(6, 9), 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(strips[1]->calls, std::vector<std::string>{"SetRoute(2,0)"});
    EXPECT_EQ(strips[6]->calls, std::vector<std::string>{"SetRoute(9,1)"});
}

// Moving the master while it is muted sets the level, sets the unmute byte, unmutes the gain strip
// and sets the busy flag in both link states. The request to send item 5 is raised only while
// connected.
TEST_F(ViewOutputSelectionTest, AMasterMoveWhileMutedUnmutesAndRequestsItemFiveOnlyWhenConnected)
{
    using namespace view_bytes;
    for (const int connected : {0, 1}) {
        SCOPED_TRACE(connected);
        view->Link().SetConnected(connected);
        g_bSendSys5Pending = 0;
        g_bUiBusy = 0;
        {
            std::scoped_lock lock(g_csQueue);
            g_SystemBlock[kMasterLevelLow] = 20;
            g_SystemBlock[kUnmuteByte] = 0;
        }
        gain->muted = TRUE;
        gain->step = 30;
        // The step moves from 20 to 30, so the handler sees a change.
        Post(WM_GAIN_STEP_CHANGED, 0, 30);
        EXPECT_EQ(MasterLevel(), 30);
        EXPECT_EQ(SystemByte(kUnmuteByte), 1);
        EXPECT_EQ(gain->muted, FALSE);
        EXPECT_EQ(g_bSendSys5Pending.load(), connected);
        EXPECT_EQ(g_bUiBusy.load(), 1); // the device's status answers wait
    }
    // The unchanged step requests nothing.
    g_bSendSys5Pending = 0;
    // The level already holds 30, so this step changes nothing and raises no request.
    Post(WM_GAIN_STEP_CHANGED, 0, 30);
    EXPECT_EQ(g_bSendSys5Pending.load(), 0);
}

// With no left output that has a right partner, the link button shows one box in the view's
// language and returns. It never asks the link dialog and leaves the link flags, the group table
// and the button unchecked.
TEST_F(ViewOutputSelectionTest, TheLinkButtonWithoutAPairExplainsInTheLanguageAndChangesNothing)
{
    struct Case {
        int language;
        const char* text;
        int captionCode;
    };
    const Case cases[] = {{0, "No link L&R output !", -3}, {1, "没有左右通道可以联调!", -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testing_support::RecordingMessageBox boxes;
        g_nLanguage = c.language;
        for (int i = 0; i < kOutputCount; ++i)
            SpeakerCodeOfOutput(i) = i == 0 ? 6 : 0; // a left output with no right partner
        int asked = 0;
        // The link dialog runner is replaced by one that counts its calls and cancels; the count
        // must stay 0.
        view->m_pages.dialogs.lrLink = [&asked](int&) {
            ++asked;
            return platform::IDCANCEL;
        };
        // A copy of the group table, compared after the click to prove nothing in it moved.
        const std::array<int, kOutputCount> groups = std::to_array(g_LinkGroupTable);
        view->OnLinkButton();
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(boxes.Requests()[0].timeoutMs, c.captionCode);
        EXPECT_EQ(asked, 0);
        EXPECT_EQ(g_bLRLinked.load(), 0);
        EXPECT_EQ(g_bLRLinkMode, 0);
        EXPECT_EQ(std::to_array(g_LinkGroupTable), groups);
        EXPECT_EQ(view->m_btnLink.GetCheck(), 0);
    }
}

// Pasting output 1 onto output 4 with code 7 raises a high-pass below 20 Hz to 20. It lifts a
// low-pass lying below that to 40000 and switches an off slope to 1. With code 6 the pasted values
// stay as they are.
TEST_F(ViewOutputSelectionTest, APasteOntoATweeterKeepsItsHighPassAtTwentyHertzAndSwitchedOn)
{
    struct Case {
        int code, hpf, lpf, slope;
        int hpfAfter, lpfAfter, slopeAfter;
    };
    const Case cases[] = {
        {7, 15, 18, CFilter::kSlopeOff, 20, 40000, 1}, // below 20 Hz, the low-pass below it, switched off
        {7, 15, 5000, 3, 20, 5000, 3},                 // the low-pass above 20 Hz stays
        {6, 15, 18, CFilter::kSlopeOff, 15, 18, CFilter::kSlopeOff}, // not a tweeter: as pasted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SpeakerCodeOfOutput(4) = std::uint8_t(c.code);
        CKTV_OutData& source = Out(1);
        source.GetHPF()->SetFreq(c.hpf, FALSE);
        source.GetHPF()->SetSlope(c.slope, FALSE);
        source.GetLPF()->SetFreq(c.lpf, FALSE);
        source.GetHPF()->StepSentFreq(0);
        source.GetLPF()->StepSentFreq(0);
        view->PasteOutputChannel(1, 4);
        EXPECT_EQ(Out(4).GetHPF()->GetFreq(), c.hpfAfter);
        EXPECT_EQ(Out(4).GetLPF()->GetFreq(), c.lpfAfter);
        EXPECT_EQ(Out(4).GetHPF()->GetSlope(), c.slopeAfter);
        // The link is offline, so the paste changes only the records and queues nothing.
        EXPECT_EQ(view->Link().m_Command.GetCount(), 0); // offline: nothing queued
    }
}

TEST_F(ViewOutputSelectionTest, TheBandResetsReachTheCurrentOutputsLinkGroupAndTheInputsOwnGrid)
{
    // Moves all 31 bands to 1000 + band so that a reset value can be told apart from an untouched
    // one.
    const auto detune = [](auto& record) {
        for (int band = 0; band < 31; ++band)
            record.GetFilter(band)->SetFreq(1000 + band, FALSE);
    };
    for (int i : {2, 5, 6})
        detune(Out(i));
    detune(*document.GetKTVData().GetMusicInData(1));
    g_LinkGroupTable[5] = 2;
    // Output 2 becomes current, and output 5 shares its group, so the output reset reaches both.
    Post(WM_SELECT_OUT_CHANNEL, 2, 0);
    output->calls.clear();

    view->ResetOutputEQFrequencies();
    for (int band = 0; band < 31; ++band) {
        EXPECT_EQ(Out(2).GetFilter(band)->GetFreq(), g_nIsoFreq[std::size_t(band)]) << band;
        EXPECT_EQ(Out(5).GetFilter(band)->GetFreq(), g_nIsoFreq[std::size_t(band)]) << band;
        EXPECT_EQ(Out(6).GetFilter(band)->GetFreq(), 1000 + band) << band; // not in the group
    }
    // The output page redraws its bands once for the whole group.
    EXPECT_EQ(output->Count("RefreshBands"), 1);

    // For input 1, the first 15 bands take g_nEqFreq15 and bands 15 to 30 take g_nIsoFreq.
    view->ResetInputEQFrequencies(1);
    const CMusic_InData& music = *document.GetKTVData().GetMusicInData(1);
    for (int band = 0; band < 31; ++band)
        EXPECT_EQ(music.GetFilter(band)->GetFreq(),
                  band < 15 ? g_nEqFreq15[std::size_t(band)] : g_nIsoFreq[std::size_t(band)]) << band;
    EXPECT_EQ(view->Link().m_Command.GetCount(), 0); // offline: nothing queued
}

// Each NotifyParamEdited call queues one edit-notice frame, even with no link. Its payload carries
// the last reported preset (4) followed by seven zero bytes.
TEST_F(ViewOutputSelectionTest, EachEditNoticeQueuesOneFrameWithTheLastReportedPresetAlsoOffline)
{
    CKTVCommand& queue = view->Link().m_Command;
    g_bySys98Value = 4;
    for (int n = 1; n <= 2; ++n) {
        view->NotifyParamEdited();
        ASSERT_EQ(queue.GetCount(), n);
    }
    // Only the first frame is decoded, through the emulator's reader, to check its channel and
    // payload.
    const auto head = queue.GetHead();
    emulator::FrameReader reader;
    reader.Push(head->GetBuffer(), std::size_t(head->GetLength()));
    const auto frame = reader.Next();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->channel, frame::kSysEditNotice);
    EXPECT_EQ(frame->payload, (emulator::Bytes{4, 0, 0, 0, 0, 0, 0, 0}));
}

// At start-up, the mixing page is asked once per output for the default mix of the code in
// g_SpeakerTypeDefault at kSpeakerOutputCodes + i.
TEST_F(ViewOutputSelectionTest, StartUpGivesEveryOutputTheDefaultMixOfItsPosition)
{
    for (int i = 0; i < kOutputCount; ++i)
        EXPECT_GE(mixing->IndexOf(Call("ApplyDefaultMix", i, g_SpeakerTypeDefault[kSpeakerOutputCodes + i])), 0) << i;
}

TEST_F(ViewOutputSelectionTest, LinkModeOnAnOutputWithoutPositionSelectsTheFirstPlacedOneLater)
{
    // Output 5 has speaker code 0, so it has no left/right position.
    Post(WM_SELECT_OUT_CHANNEL, 5, 0); // code 0
    ASSERT_EQ(SpeakerCodeOfOutput(5), 0);
    g_bLRLinkMode = 1;
    // Link mode disables the speaker button on every strip and posts the new selection instead of
    // calling it, so output 5 stays current until events run.
    view->ApplyLinkModeToStrips();
    EXPECT_EQ(g_nCurOutCh, 5); // posted, not called
    for (RecordingStrip* s : strips)
        EXPECT_EQ(s->speakerEnabled, FALSE);
    QCoreApplication::processEvents();
    EXPECT_EQ(g_nCurOutCh, 0); // output 0 plays position 6
}

// The program's own strips above the pages: a click on a channel button selects the output through the view.
class ViewStripSelectionTest : public ViewFixture {
protected:
    // realStrips is set before the base SetUp so that the program's own strip dialogs are built
    // instead of recorders.
    void SetUp() override
    {
        realStrips = true;
        ViewFixture::SetUp();
        StartQuietly();
    }
    // The cast is valid only because this fixture builds real strips.
    COutRoute_Dlg& Strip(int i) { return *dynamic_cast<COutRoute_Dlg*>(view->OutputStrip(i)); }
};

TEST_F(ViewStripSelectionTest, ClickingAStripsChannelButtonSelectsItsOutputAndMarksItsGroupOnly)
{
    // Output 7 takes group value 3, so a click on strip 7 marks strips 3 and 7.
    g_LinkGroupTable[7] = 3;
    output->calls.clear();
    mixing->calls.clear();
    controls_test::Click(Strip(7).ChannelButton());
    QCoreApplication::processEvents();
    EXPECT_EQ(g_nCurOutCh, 7);
    for (int i = 0; i < 10; ++i) // strips 10 and 11 stay hidden
        EXPECT_EQ(Strip(i).GetChannelCheck(), i == 3 || i == 7) << i;
    EXPECT_EQ(output->Count("RefreshChannel"), 1);
    EXPECT_EQ(mixing->Count("RefreshChannel"), 1);

    // Output 0 is now alone in its group, so only its own channel button stays checked.
    controls_test::Click(Strip(0).ChannelButton());
    QCoreApplication::processEvents();
    EXPECT_EQ(g_nCurOutCh, 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Strip(i).GetChannelCheck(), i == 0) << i;
}

} // namespace

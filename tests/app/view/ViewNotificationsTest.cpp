// The view's handling of the device's notifications: which page a received preset shows, the speaker map with a
// repeated code corrected and written back (and item 10 alone not mistaken for one), status answers against the
// system bytes, and the busy guard driven by its timer message.
#include "LinkedViewFixture.h"

#include "device/protocol/DeviceMessages.h"
#include "model/image/PresetImage.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "model/speakers/SpeakerType.h"

#include <algorithm>

using namespace view_test;

namespace {

// Fixture on the linked-view base, which supplies the emulated device, the recording strips and
// pages, and ConnectThroughWatchdog for tests that need a real worker.
class ViewNotificationsTest : public LinkedViewFixture {
protected:
    // The link counts as up for the handlers, with no worker: frames stay in the queue to be looked at.
    void StartAsIfConnected()
    {
        // The view starts before the flag is set, so nothing is connected during start-up and the
        // queue holds only what the handlers add later.
        StartView();
        view->Link().SetConnected(1);
    }
    // Fills the readback slots the handler compares and sends the notice synchronously, so its
    // effects can be checked on the next line. The slots 8 and 9 meet the level bytes at kSysItem5
    // and kSysItem5 + 1: after Answer(2, 3, 61, 0, 1), the block holds 61 and 0 there.
    void Answer(int input, int mixer, int levelLow, int levelHigh, int unmute)
    {
        g_SystemReadback[0] = input;
        g_SystemReadback[1] = mixer;
        g_SystemReadback[8] = levelLow;
        g_SystemReadback[9] = levelHigh;
        g_SystemReadback[14] = unmute;
        platform::SendMessage(view->GetSafeHwnd(), WM_DEV_SYSTEM_DATA_RECEIVED, 0, 20);
    }
    // Puts the same fields in the system block, with the level's high byte 0, so that a matching
    // Answer finds nothing to change.
    void SetSystem(int input, int mixer, int level, int unmute)
    {
        g_SystemBlock[kSysItem2] = std::uint8_t(input);
        g_SystemBlock[kSysItem2 + 1] = std::uint8_t(mixer);
        g_SystemBlock[kSysItem5] = std::uint8_t(level);
        g_SystemBlock[kSysItem5 + 1] = 0;
        g_SystemBlock[kSysItem5 + 6] = std::uint8_t(unmute);
    }
};

} // namespace

// With the preset unlocked, the mixer/EQ toggle decides the page: checked shows mixing, unchecked
// shows output. A locked preset shows only the overlay, whatever the toggle, and checks the lock
// button.
TEST_F(ViewNotificationsTest, APresetShowsExactlyOnePageByTheToggleOrTheOverlayWhenLocked)
{
    struct Case {
        BOOL toggle;
        int locked;
        bool output, mixing, overlay;
    };
    const Case cases[] = {
        {TRUE, 0, false, true, false},
        {FALSE, 0, true, false, false},
        {TRUE, 1, false, false, true},
        {FALSE, 1, false, false, true},
    };
    StartView();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "toggle " << c.toggle << " locked " << c.locked);
        view->m_btnMixerEq.SetCheck(c.toggle);
        // The marker is written into the preset image before the notice, since the handler reads
        // the lock from there.
        g_PresetImage[kLockRecordOffset + kLockMarker] = c.locked ? kLockMarkerLocked : kLockMarkerUnlocked;
        // The wParam 3 is the preset number; the handler stores it in g_bySys98Value for later
        // edit frames.
        platform::SendMessage(view->GetSafeHwnd(), WM_DEV_PRESET_RECEIVED, 3);
        EXPECT_EQ(g_bySys98Value, 3) << "the next edit names preset 3";
        EXPECT_EQ(output->shown, c.output);
        EXPECT_EQ(mixing->shown, c.mixing);
        EXPECT_EQ(overlay->shown, c.overlay);
        EXPECT_EQ(view->m_btnLock.GetCheck(), c.locked);
    }
    EXPECT_EQ(g_bRecordChanges, 0) << "a notice handled with no link open does not put the records online";
}

// In item 10, code 7 appears at outputs 2 and 5. The view keeps the first, clears output 5 to 0,
// and writes item 10 back. Item 11 supplies the codes of outputs 8 to 11, so output i gets 3 + i:
// 11, 12, 13, 14.
TEST_F(ViewNotificationsTest, ARepeatedSpeakerCodeIsClearedAndItem10WrittenBackToTheDevice)
{
    device.SetSystemItem(10, {1, 2, 7, 4, 5, 7, 8, 10});
    device.SetSystemItem(11, {11, 12, 13, 14, 0, 0, 0, 0});
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    // The write-back travels through the worker, so the test waits for the emulator's byte 5 to
    // become 0 before comparing the whole item.
    ASSERT_TRUE(WaitUntil([&] { return device.SystemItem(10)[5] == 0; }));
    EXPECT_EQ(device.SystemItem(10), (emulator::Bytes{1, 2, 7, 4, 5, 0, 8, 10}));
    EXPECT_EQ(device.SystemItem(11)[0], 11) << "item 11 is left as the device has it";
    EXPECT_EQ(SpeakerCodeOfOutput(5), 0);
    EXPECT_EQ(SpeakerCodeOfOutput(2), 7);
    for (int i = 8; i < kOutputCount; ++i)
        EXPECT_EQ(SpeakerCodeOfOutput(i), 3 + i) << "output " << i;
    for (int i = 0; i < 8; ++i)
        EXPECT_GE(strips[std::size_t(i)]->Count("ShowSpeakerType"), 1) << "strip " << i;
}

// All codes are distinct, so the item-10 notice (wParam 0) finds no repeat. The codes of outputs 8
// to 11 already in the block stay, and both the block and the records agree with them.
TEST_F(ViewNotificationsTest, Item10AloneKeepsTheLastKnownCodesOfOutputs8To11AndSendsNothingBack)
{
    StartAsIfConnected();
    const std::uint8_t codes[kOutputCount] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::copy(std::begin(codes), std::end(codes), g_SystemBlock + kSysSpeakerCodes);
    // The queue is emptied so that the count below sees only frames from this notice.
    view->Link().m_Command.ClearQueue();
    platform::SendMessage(view->GetSafeHwnd(), WM_DEV_OUTPUT_MAP_RECEIVED, 0);
    EXPECT_EQ(view->Link().m_Command.GetCount(), 1) << "only the name frame: no repeated code was found";
    for (int i = 0; i < kOutputCount; ++i) {
        EXPECT_EQ(SpeakerCodeOfOutput(i), codes[i]) << "output " << i;
        EXPECT_EQ(view->RecordTree()->GetOutData(i)->GetSpeakerType(), codes[i]) << "output " << i;
    }
    EXPECT_TRUE(std::equal(std::begin(codes), std::end(codes), g_SystemBlock + kSysSpeakerCodes));
}

// A status answer updates only fields that differ from the system block, redraws only what
// changed, is dropped whole while the busy guard is set, and never queues a frame.
TEST_F(ViewNotificationsTest, StatusAnswersChangeOnlyWhatDiffersAndNothingWhileBusy)
{
    StartAsIfConnected();
    SetSystem(2, 3, 60, 1);
    // The view's input selection is brought into line with the block before the logs are cleared,
    // so the first answer has nothing to change.
    view->SelectInputSource(2, FALSE);
    gain->calls.clear();
    mixing->calls.clear();

    Answer(2, 3, 60, 0, 1);
    EXPECT_TRUE(gain->calls.empty()) << "an identical answer redraws nothing";
    EXPECT_TRUE(mixing->calls.empty());

    // The busy timer sets g_bUiBusy; until its timer message arrives, every field of an answer is
    // ignored.
    view->StartBusyTimer();
    EXPECT_EQ(g_bUiBusy, 1);
    Answer(5, 1, 61, 0, 0);
    EXPECT_EQ(g_SystemBlock[kSysItem2], 2) << "an answer inside the guard is ignored, every field of it";
    EXPECT_EQ(g_SystemBlock[kSysItem2 + 1], 3);
    EXPECT_EQ(g_SystemBlock[kSysItem5], 60);
    EXPECT_TRUE(gain->calls.empty());

    // Sending WM_TIMER with kBusyTimer ends the guard, as the timer firing would.
    platform::SendMessage(view->GetSafeHwnd(), WM_TIMER, kBusyTimer);
    EXPECT_EQ(g_bUiBusy, 0);
    // Only the level differs (60 to 61), so the gain strip gets one SetStep(61) and the mixing
    // page is not touched.
    Answer(2, 3, 61, 0, 1);
    EXPECT_EQ(g_SystemBlock[kSysItem5], 61);
    EXPECT_EQ(g_SystemBlock[kSysItem5 + 1], 0);
    EXPECT_EQ(gain->Count("SetStep(61)"), 1);
    EXPECT_EQ(gain->calls.size(), 1u) << "the level strip is refreshed once";

    // Input 5 with mixer 255 moves both combos and lays out the mixing page once for source 5.
    Answer(5, 255, 61, 0, 1);
    EXPECT_EQ(g_SystemBlock[kSysItem2], 5);
    EXPECT_EQ(view->m_cbInputSource.GetCurSel(), 1) << "Player";
    EXPECT_EQ(view->m_cbMixerSource.GetCurSel(), 3) << "OFF";
    EXPECT_EQ(mixing->Count("LayoutForSource(5)"), 1);
    EXPECT_TRUE(view->Link().m_Command.GetCount() == 0) << "status answers send nothing back";
    view->Link().SetConnected(0);
}

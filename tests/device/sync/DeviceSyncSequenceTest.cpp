// The synchronisation sequences as they fill the queue: which frames, in which order, with which progress
// positions and batch-end marks, and what they tell the view.
#include "../DeviceSyncTestFixture.h"

#include "device/protocol/FrameBuilders.h"
#include "model/document/SessionState.h"
#include "model/image/ByteOrder.h"
#include "model/image/InitData.h"
#include "model/records/RecordFlags.h"
#include "model/speakers/SpeakerType.h"
#include "model/text/LocalText.h"
#include "model/text/ProgramTexts.h"
#include "platform/AppTitle.h"
#include "platform/Language.h"
#include "support/RecordingMessageBox.h"

using namespace sync_test;
using emulator::Bytes;

namespace {

// These are the frame type codes the sequences use for system, music-input and output frames.
// kUnmute is byte 6 of system item 5, the byte a transfer mute sets to 0 and later restores.
constexpr int kSystem = 9, kMusic = 3, kOutput = 4;
constexpr int kUnmute = kSysItem5 + 6;
// This is the wire index the tests expect on output reads of slot 0 and on ReadAllPresets. A
// stored slot read into the working image uses index 0 instead.
constexpr std::uint8_t kBankMarker = 0x77;

// What a queued frame must be: its block type and channel (or system sub-command), slot, and marks.
struct Expected {
    // For system frames, channel holds the sub-command. Position is only compared when counted is
    // set; otherwise the frame must carry position 0. readEnd and sendEnd are the batch-end marks.
    int type;
    int channel;
    int slot;
    int counted = 0;
    int position = 0;
    int readEnd = 0;
    int sendEnd = 0;
};

void ExpectFrames(const std::vector<QueuedFrame>& frames, const std::vector<Expected>& expected)
{
    // An ASSERT inside a void helper only returns from the helper, so the test goes on. That is
    // why callers check HasFailure or frames.size() before indexing frames.
    ASSERT_EQ(frames.size(), expected.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const QueuedFrame& f = frames[i];
        const Expected& e = expected[i];
        EXPECT_EQ(f.wire.type, e.type);
        EXPECT_EQ(f.wire.channel, e.channel);
        EXPECT_EQ(f.wire.slot, e.slot);
        EXPECT_EQ(f.counted, e.counted);
        EXPECT_EQ(f.position, e.counted ? e.position : 0);
        EXPECT_EQ(f.readEnd, e.readEnd);
        EXPECT_EQ(f.sendEnd, e.sendEnd);
    }
}

// Sys builds an uncounted system frame, and CountedSys adds the counted mark and a progress
// position.
Expected Sys(int sub, int slot = 0) { return {kSystem, sub, slot}; }
Expected CountedSys(int sub, int slot, int position) { return {kSystem, sub, slot, 1, position}; }

class SyncSequenceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The language is forced to 0 so failure boxes use the English texts, and it is restored
        // in TearDown. The unmute byte starts at 1, so a mute shows up as 0. The link is marked
        // connected without any Connect, so each sequence only fills the command queue.
        InitData(); // the system read list among the start-up values
        device_test::ClearDeviceGlobals();
        m_language = g_nLanguage;
        g_nLanguage = 0;
        g_bTransferring = 0;
        g_bRecordChanges = 0;
        g_bFirmwareMode = 0;
        g_SystemBlock[kUnmute] = 1;
        g_pDataProgress = &progress;
        link.SetConnected(1);
    }
    void TearDown() override
    {
        device_test::ClearDeviceGlobals();
        g_nLanguage = m_language;
        g_bTransferring = 0;
        g_bRecordChanges = 0;
        g_bFirmwareMode = 0;
        g_nDeviceVariant = 2;
    }

    // Each call must empty the queue, since the mute test's loop expects two fresh frames on every
    // pass.
    std::vector<QueuedFrame> Frames() { return Drain(link.m_Command); }

    testing_support::RecordingReceiver owner;
    CDeviceLink link{owner.GetSafeHwnd()};
    RecordingSyncView view;
    TestRecords records;
    CDeviceSync sync{link, view, records};
    device_test::RecordingProgress progress;
    testing_support::RecordingMessageBox boxes;

private:
    int m_language = 0;
};

} // namespace

TEST_F(SyncSequenceTest, SendPresetToAStoredSlotQueuesTheBracketedTransferWithItsProgress)
{
    device_test::FillPattern(g_PresetImage, kPresetImageSize, 11);
    device_test::FillPattern(PresetBankSlot(3), kPresetNameSize, 'a');
    g_bPresetEdited = 1;

    sync.SendPreset(3, FALSE);

    const auto frames = Frames();
    // The expected order is: mute, item 97 with {1,3}, the counted name write at position 0, items
    // 10, 11 and 8, twelve outputs at positions 1 to 12 with sendEnd on the last, item 97 with
    // {0,3}, then unmute.
    std::vector<Expected> expected{Sys(5), Sys(97), CountedSys(0, 3, 0), Sys(10), Sys(11), Sys(8)};
    for (int k = 0; k < kOutputCount; ++k)
        expected.push_back({kOutput, k, 3, 1, k + 1, 0, k == kOutputCount - 1});
    expected.push_back(Sys(97));
    expected.push_back(Sys(5));
    ExpectFrames(frames, expected);
    // Everything below indexes frames by this layout, so it stops once the layout is wrong.
    if (HasFailure())
        return;

    EXPECT_EQ(frames[0].wire.payload[6], 0) << "muted for the transfer";
    EXPECT_EQ(frames.back().wire.payload[6], 1) << "unmuted again";
    EXPECT_EQ(Slice(frames[1].wire.payload.data(), 2), (Bytes{1, 3}));
    // Index 18 is the second item-97 frame, after six leading frames and twelve outputs.
    EXPECT_EQ(Slice(frames[18].wire.payload.data(), 2), (Bytes{0, 3}));
    EXPECT_EQ(Slice(frames[2].wire.payload.data(), 15), Slice(PresetBankSlot(3), 15));
    for (int k = 0; k < kOutputCount; ++k)
        EXPECT_EQ(frames[std::size_t(6 + k)].wire.payload, Slice(OutputBlock(g_PresetImage, k), kOutputBlockSize));
    // The position of output 11 is the full range.
    EXPECT_EQ(link.m_nProgressCount, 12);
    EXPECT_EQ(view.LastArg("SetViewProgressRange"), 12);
    EXPECT_EQ(view.LastArg("SetDataProgressRange"), 12);
    EXPECT_EQ(progress.Positions(), std::vector<int>{0});
    EXPECT_EQ(g_SystemBlock[kSysItem52], 3);
    EXPECT_EQ(g_SystemBlock[kUnmute], 1);
    EXPECT_EQ(g_bTransferring, 1);
    EXPECT_EQ(g_bPresetEdited, 0);
    // One busy timer starts for the mute and one for the unmute, as in the mute test.
    EXPECT_EQ(view.Count("StartBusyTimer"), 2);
    ASSERT_NE(view.Last("ShowProgress"), nullptr);
    EXPECT_EQ(view.Last("ShowProgress")->arg, 1);
    EXPECT_TRUE(view.Last("ShowProgress")->locked) << "a stored slot is sent under the queue lock";
    EXPECT_EQ(records.storeAllCalls, 0);
}

TEST_F(SyncSequenceTest, SendPresetFromTheDocumentStoresTheRecordsAndSelectsThePreset)
{
    g_SystemBlock[kUnmute] = 0;
    // With the unmute byte already 0, no mute or unmute frames appear. The records are stored
    // once, outside the lock, before the image is queued.
    sync.SendPreset(0, TRUE);

    std::vector<Expected> expected{Sys(97), CountedSys(0, 0, 0), Sys(10), Sys(11), Sys(8), CountedSys(0, 0, 1),
                                   CountedSys(52, 0, 2)};
    for (int k = 0; k < kOutputCount; ++k)
        expected.push_back({kOutput, k, 0, 1, k + 3, 0, k == kOutputCount - 1});
    expected.push_back(Sys(97));
    const auto frames = Frames();
    ExpectFrames(frames, expected);
    EXPECT_EQ(records.storeAllCalls, 1);
    EXPECT_FALSE(records.storedWithLock) << "slot 0 leaves the lock to its caller";
    EXPECT_EQ(view.Count("StartBusyTimer"), 0) << "no transfer mute";
    EXPECT_EQ(view.LastArg("SetDataProgressRange"), 14);
    // The image written by the records is what travels.
    if (frames.size() == expected.size()) {
        // Index 7 follows the seven system frames (97, name, 10, 11, 8, 0, 52), so it is output 0.
        EXPECT_EQ(frames[7].wire.payload, Slice(OutputBlock(g_PresetImage, 0), kOutputBlockSize));
    }
}

TEST_F(SyncSequenceTest, SendPresetWithoutADeviceReportsTheFailureOnlyForAStoredSlot)
{
    // With the link down and link type 2, slot 0 fails without a box. Slot 4 shows the Wi-Fi
    // failure text, queues nothing and leaves the transfer flag at 0.
    link.SetConnected(0);
    g_nLinkType = 2;
    sync.SendPreset(0, FALSE);
    EXPECT_TRUE(boxes.Requests().empty());
    sync.SendPreset(4, FALSE);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].text, g_strWifiFailEn);
    EXPECT_EQ(link.m_Command.GetCount(), 0);
    EXPECT_EQ(g_bTransferring, 0);
}

TEST_F(SyncSequenceTest, ReadPresetZeroContinuesTheCountOfTheSystemRead)
{
    link.m_nProgressCount = 0;
    g_bRecordChanges = 1;
    // The count starts at 0, and the preset read continues the system read's positions. Six slot
    // names take 0 to 5 and seven system items take 6 to 12. The outputs take 13 to 24, with
    // readEnd on the last.
    sync.ReadSystemData(1);
    sync.ReadPreset(0);

    std::vector<Expected> expected;
    int pos = 0;
    for (int slot = 1; slot <= kPresetSlotCount; ++slot)
        expected.push_back(CountedSys(0, slot, pos++));
    for (int sub : {0, 52, 2, 5, 10, 11, 8})
        expected.push_back(CountedSys(sub, 0, pos++));
    for (int k = 0; k < kOutputCount - 1; ++k)
        expected.push_back({kOutput, k, 0, 1, pos++});
    expected.push_back({kOutput, kOutputCount - 1, 0, 1, pos, 1, 0});
    const auto frames = Frames();
    ExpectFrames(frames, expected);
    for (const auto& f : frames) {
        EXPECT_FALSE(f.IsWrite());
        if (f.wire.type == kOutput) {
            EXPECT_EQ(f.wire.index, kBankMarker) << "slot 0 is read with the bank marker, into the image";
        }
    }
    EXPECT_EQ(pos, 24);
    EXPECT_EQ(link.m_nProgressCount, 24);
    EXPECT_EQ(view.LastArg("SetDataProgressRange"), 24) << "one bar covers the system read and the preset";
    EXPECT_EQ(view.LastArg("ShowProgress"), 0);
    EXPECT_EQ(view.Count("StartBusyTimer"), 0);
    EXPECT_EQ(g_bRecordChanges, 0);
    EXPECT_EQ(g_bTransferring, 1);
}

TEST_F(SyncSequenceTest, ReadPresetOfAStoredSlotIsMutedAndEndsWithTheNameWrite)
{
    // The count starts at 40, but the outputs get positions 0 to 11, so this read starts its own
    // count. The name write that follows the last output shares position 11, which is also the
    // range.
    link.m_nProgressCount = 40;
    g_SystemBlock[kUnmute] = 1;
    sync.ReadPreset(5, 1);

    std::vector<Expected> expected{Sys(5)};
    for (int k = 0; k < kOutputCount - 1; ++k)
        expected.push_back({kOutput, k, 5, 1, k});
    expected.push_back({kOutput, kOutputCount - 1, 5, 1, 11, 1, 0});
    expected.push_back(CountedSys(0, 0, 11));
    expected.push_back(Sys(5));
    const auto frames = Frames();
    ExpectFrames(frames, expected);
    for (int k = 0; k < kOutputCount && frames.size() == expected.size(); ++k)
        EXPECT_EQ(frames[std::size_t(1 + k)].wire.index, 0) << "a stored slot is read into the working image";
    EXPECT_EQ(g_SystemBlock[kSysItem52], 5);
    EXPECT_EQ(view.LastArg("SetDataProgressRange"), 11);
    ASSERT_NE(view.Last("ShowProgress"), nullptr);
    EXPECT_EQ(view.Last("ShowProgress")->arg, 1);
    EXPECT_FALSE(view.Last("ShowProgress")->locked) << "the lock is left before the dialog shows";
    // The first recorded view call is made under the lock and the final ShowProgress is made
    // outside it.
    EXPECT_TRUE(view.calls.front().locked) << "the mute is queued under the lock";
}

TEST_F(SyncSequenceTest, ReadPresetWithoutADeviceOrOfNoSlotQueuesNothing)
{
    g_nLinkType = 1;
    g_bRecordChanges = 1;
    // Slot 7 is past the six slots, and the call returns before g_bRecordChanges is touched.
    sync.ReadPreset(7);
    EXPECT_EQ(g_bRecordChanges, 1) << "a slot that does not exist is refused outright";

    link.SetConnected(0);
    // With the link down and link type 1, the read clears the record-change flag and shows the USB
    // failure box, which closes after 2000 ms.
    sync.ReadPreset(2);
    EXPECT_EQ(g_bRecordChanges, 0);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].text, g_strUsbFailEn);
    EXPECT_EQ(boxes.Requests()[0].caption, g_strAppTitle);
    EXPECT_EQ(boxes.Requests()[0].timeoutMs, 2000) << "the failure box closes itself";
    EXPECT_EQ(link.m_Command.GetCount(), 0);
}

TEST_F(SyncSequenceTest, SendAllPresetsQueuesTheImageAndTheSixSlotsAsNinetyCountedFrames)
{
    for (int slot = 1; slot <= kPresetSlotCount; ++slot)
        device_test::FillPattern(PresetBankSlot(slot), kPresetImageSize, std::uint8_t(slot * 13));
    g_SystemBlock[kUnmute] = 1;

    sync.SendAllPresets();

    // Four uncounted system frames come first. The twelve working-image outputs take positions 0
    // to 11. Each of the six slots then adds a name write and twelve outputs, 13 frames, so 12 +
    // 6*13 = 90 counted frames at positions 0 to 89. pos ends at 90, the range set.
    std::vector<Expected> expected{Sys(5), Sys(10), Sys(11), Sys(8)};
    int pos = 0;
    for (int k = 0; k < kOutputCount; ++k)
        expected.push_back({kOutput, k, 0, 1, pos++});
    for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
        expected.push_back(CountedSys(0, slot, pos++));
        for (int k = 0; k < kOutputCount; ++k) {
            const int last = slot == kPresetSlotCount && k == kOutputCount - 1;
            expected.push_back({kOutput, k, slot, 1, pos++, 0, last});
        }
    }
    expected.push_back(Sys(2));
    expected.push_back(Sys(5));
    const auto frames = Frames();
    ExpectFrames(frames, expected);
    if (HasFailure())
        return;

    EXPECT_EQ(pos, 90);
    EXPECT_EQ(view.LastArg("SetViewProgressRange"), 90);
    EXPECT_EQ(view.LastArg("SetDataProgressRange"), 90);
    EXPECT_EQ(frames[0].wire.payload[6], 0);
    EXPECT_EQ(frames.back().wire.payload[6], 1) << "the remembered unmute byte goes back";
    // Slot records come from the bank as stored.
    const QueuedFrame& slot4out7 = frames[4 + 12 + 3 * 13 + 1 + 7];
    EXPECT_EQ(slot4out7.wire.payload, Slice(OutputBlock(PresetBankSlot(4), 7), kOutputBlockSize));
    EXPECT_EQ(g_bTransferring, 1);
    EXPECT_EQ(view.LastArg("ShowProgress"), 1);
}

TEST_F(SyncSequenceTest, ReadAllPresetsAsksForAFileThenReadsTheSixSlotsIntoTheBank)
{
    // When the view reports no file chosen, the call returns 0 and queues nothing.
    view.fileChosen = 0;
    EXPECT_EQ(sync.ReadAllPresets(), 0);
    EXPECT_EQ(link.m_Command.GetCount(), 0);

    view.fileChosen = 1;
    EXPECT_EQ(sync.ReadAllPresets(), 1);
    std::vector<Expected> expected;
    int pos = 0;
    for (int slot = 1; slot <= kPresetSlotCount; ++slot)
        for (int k = 0; k < kOutputCount; ++k) {
            const int last = slot == kPresetSlotCount && k == kOutputCount - 1;
            // Six slots of twelve outputs make 72 reads at positions 0 to 71. Only the very last
            // read carries readEnd.
            expected.push_back({kOutput, k, slot, 1, pos++, last, 0});
        }
    const auto frames = Frames();
    ExpectFrames(frames, expected);
    for (const auto& f : frames)
        EXPECT_EQ(f.wire.index, kBankMarker);
    // The last answer, at position 71, fills the bar.
    EXPECT_EQ(view.LastArg("SetDataProgressRange"), 71);
    EXPECT_EQ(view.LastArg("SetViewProgressRange"), 71);

    link.SetConnected(0);
    g_nLinkType = 2;
    // With the link down and link type 2, the call returns 0 and shows exactly one failure box.
    EXPECT_EQ(sync.ReadAllPresets(), 0);
    EXPECT_EQ(boxes.Requests().size(), 1u);
}

TEST_F(SyncSequenceTest, MuteForTransferRestoresTheUnmuteByteItHadBefore)
{
    // Cases 0, 1 and 7 show that the unmute frame carries back the byte remembered at the mute,
    // not a fixed 1.
    for (std::uint8_t before : {std::uint8_t(0), std::uint8_t(1), std::uint8_t(7)}) {
        SCOPED_TRACE(int(before));
        device_test::FillPattern(g_SystemBlock + kSysItem5, kItemSize, 40);
        g_SystemBlock[kUnmute] = before;
        const Bytes item5 = Slice(g_SystemBlock + kSysItem5, kItemSize);
        view.calls.clear();

        // Muting queues item 5 with byte 6 at 0 and clears the local byte. Unmuting queues item 5
        // again with the remembered byte and restores the local item exactly.
        sync.MuteForTransfer(0);
        EXPECT_EQ(g_SystemBlock[kUnmute], 0);
        sync.MuteForTransfer(1);

        EXPECT_EQ(Slice(g_SystemBlock + kSysItem5, kItemSize), item5);
        const auto frames = Frames();
        ExpectFrames(frames, {Sys(5), Sys(5)});
        if (frames.size() != 2)
            continue;
        Bytes muted = item5;
        muted[6] = 0;
        EXPECT_EQ(frames[0].wire.payload, muted);
        EXPECT_EQ(frames[1].wire.payload, item5);
        EXPECT_EQ(view.Count("StartBusyTimer"), 2);
    }
}

TEST_F(SyncSequenceTest, SystemCommandsAreQueuedOnlyWhileConnectedAndTheNetworkResetRestartsTheDevice)
{
    sync.SendSystemCommand(64, 0);
    sync.SendSystemCommand(0, 4);
    sync.SendSystemCommand(65, 0);
    link.SetConnected(0);
    // The command issued after the link goes down is dropped, so only three frames are queued. Of
    // those, only the one for sub-command 65 carries the restart mark.
    sync.SendSystemCommand(2, 0);

    const auto frames = Frames();
    ExpectFrames(frames, {Sys(64), Sys(0, 4), Sys(65)});
    if (frames.size() == 3) {
        EXPECT_EQ(frames[1].restart, 0);
        EXPECT_EQ(frames[2].restart, 1);
    }
    EXPECT_EQ(g_bTransferring, 1);
    EXPECT_EQ(view.Count("SetProgressFactoryMode"), 1);
    EXPECT_EQ(view.LastArg("ShowProgress"), 1);
}

TEST_F(SyncSequenceTest, ADeletedPresetSendsItsNameAndClearsTheCurrentPreset)
{
    g_SystemBlock[kSysItem52] = 4;
    // Deleting slot 4 while it is the current preset queues its name write, then item 52 with a
    // single zero byte, and sets the local current preset to 0.
    sync.SendCurrentPresetDeleted(4);
    const auto frames = Frames();
    ExpectFrames(frames, {Sys(0, 4), Sys(52)});
    EXPECT_EQ(g_SystemBlock[kSysItem52], 0);
    if (frames.size() == 2) {
        EXPECT_EQ(frames[1].wire.payload, Bytes{0});
    }
}

TEST_F(SyncSequenceTest, SpeakerTypesGiveTheOutputItsAllocatedCodeAndCrossover)
{
    // Code 7 is set for output 2, and the crossover item is stored first so its bytes before the
    // call can be compared afterwards.
    SpeakerCodeOfOutput(2) = 7; // a tweeter code with its own crossover preset
    records.OutputRecord(2).StoreCrossoverBlock(FALSE);
    const Bytes before = Slice(g_PresetImage + kItemOffset(kOutputBlockOffset(2), kOutItemCrossover), kItemSize);

    // Mode 0 queues only items 10 and 11. The output's main and crossover items are stored again,
    // so the image shows speaker code 7 and a changed crossover.
    sync.SendSpeakerTypes(2, 0);
    ExpectFrames(Frames(), {Sys(10), Sys(11)});
    records.OutputRecord(2).StoreBasicBlock(FALSE);
    records.OutputRecord(2).StoreCrossoverBlock(FALSE);
    EXPECT_EQ(g_PresetImage[kItemOffset(kOutputBlockOffset(2), kOutItemMain) + kOutMainSpeaker], 7);
    EXPECT_NE(Slice(g_PresetImage + kItemOffset(kOutputBlockOffset(2), kOutItemCrossover), kItemSize), before);

    link.SetConnected(0);
    SpeakerCodeOfOutput(3) = 11;
    // With the link down, neither mode queues anything, but output 3's record still takes code 11.
    sync.SendSpeakerTypes(3, 0);
    sync.SendSpeakerTypes(3, 1);
    EXPECT_EQ(link.m_Command.GetCount(), 0) << "without a device only the record changes";
    records.OutputRecord(3).StoreBasicBlock(FALSE);
    EXPECT_EQ(g_PresetImage[kItemOffset(kOutputBlockOffset(3), kOutItemMain) + kOutMainSpeaker], 11);
    // This resets the speaker table changed through SpeakerCodeOfOutput.
    ResetSpeakerTypeTable();
}

TEST_F(SyncSequenceTest, SpeakerTypesModeOneSendsEveryCrossoverDirectlyBetweenTheMutes)
{
    // Mode 1 brackets items 10 and 11, plus one uncounted frame per output, between the mute and
    // the unmute. Each per-output frame carries that output's crossover item, 8 bytes long, at
    // index kOutItemCrossover.
    sync.SendSpeakerTypes(0, 1);
    std::vector<Expected> expected{Sys(5), Sys(10), Sys(11)};
    for (int k = 0; k < kOutputCount; ++k)
        expected.push_back({kOutput, k, 0});
    expected.push_back(Sys(5));
    const auto frames = Frames();
    ExpectFrames(frames, expected);
    for (int k = 0; k < kOutputCount && frames.size() == expected.size(); ++k) {
        const QueuedFrame& f = frames[std::size_t(3 + k)];
        EXPECT_EQ(f.wire.index, kOutItemCrossover);
        EXPECT_EQ(f.wire.payload, Slice(g_PresetImage + kItemOffset(kOutputBlockOffset(k), kOutItemCrossover), 8));
    }
}

TEST_F(SyncSequenceTest, AMusicInputIsSentWholeWithItsSwitchOffThenRestored)
{
    CMusic_InData& music = records.MusicInputRecord(2);
    music.SetOnOff(1, FALSE);
    g_bRecordChanges = 1;

    // The switch is sent off in the main item, then the whole record goes out with the switch
    // still off, then the main item again with the switch on. All of this happens between a mute
    // and an unmute.
    sync.SendMusicInput(2, 99);

    const auto frames = Frames();
    ExpectFrames(frames, {Sys(5), {kMusic, 2, 0}, {kMusic, 2, 0}, {kMusic, 2, 0}, Sys(5)});
    if (frames.size() != 5)
        return;
    constexpr int kOn = 3;
    EXPECT_EQ(frames[1].wire.index, kMusicItemMain);
    EXPECT_EQ(frames[1].wire.payload[kOn], 0);
    EXPECT_EQ(frames[2].wire.payload.size(), std::size_t(kMusicBlockSize)) << "the whole record";
    EXPECT_EQ(frames[2].wire.payload[kMusicItemMain * kItemSize + kOn], 0);
    EXPECT_EQ(frames[3].wire.index, kMusicItemMain);
    EXPECT_EQ(frames[3].wire.payload[kOn], 1);
    EXPECT_EQ(music.GetOnOff(), 1);
    // Basic dirty is cleared, so the record-change pump does not send this input again.
    EXPECT_EQ(music.GetBasicDirty(), 0) << "nothing left for the change pump";
}

TEST_F(SyncSequenceTest, AnOutputChannelIsSentAsItsSettingsTheWholeRecordAndItsSettingsAgain)
{
    records.OutputRecord(4).SetGain(420, FALSE);
    // The locked and no-lock variants must queue the same three frames: the main item with gain
    // 420, the whole output block, and the main item again.
    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked);
        if (locked)
            sync.SendOutputChannel(4);
        else
            sync.SendOutputChannelNoLock(4);
        const auto frames = Frames();
        ExpectFrames(frames, {{kOutput, 4, 0}, {kOutput, 4, 0}, {kOutput, 4, 0}});
        if (frames.size() != 3)
            continue;
        EXPECT_EQ(frames[0].wire.index, kOutItemMain);
        EXPECT_EQ(GetU16(frames[0].wire.payload.data() + kOutMainGain), 420);
        EXPECT_EQ(frames[1].wire.payload, Slice(OutputBlock(g_PresetImage, 4), kOutputBlockSize));
        EXPECT_EQ(frames[2].wire.payload, frames[0].wire.payload);
    }
    link.SetConnected(0);
    sync.SendOutputChannel(4);
    // With the link down, neither an output nor a music input queues anything.
    sync.SendMusicInput(0);
    EXPECT_EQ(link.m_Command.GetCount(), 0);
}

TEST_F(SyncSequenceTest, TheHandshakeReadWaitsForItsReplyAndAsksForTheIdentity)
{
    // The handshake and the identity request are queued uncounted, and the handshake-wait flag is
    // set.
    sync.ReadSystemData(0);
    ExpectFrames(Frames(), {Sys(204), Sys(4)});
    EXPECT_EQ(g_bHandshakeWait, 1);
    EXPECT_EQ(link.m_nProgressCount, 0) << "not counted";
}

TEST_F(SyncSequenceTest, AnAcceptedIdentityReadsEverythingAndLaysOutTheMixingPage)
{
    for (const char* identity : {"RERI-VI1.00", "RERI-V1.0.8"}) {
        SCOPED_TRACE(identity);
        std::memset(g_DeviceVersion, 0, sizeof g_DeviceVersion);
        std::memcpy(g_DeviceVersion, identity, std::strlen(identity));
        g_nDeviceVariant = 1;
        g_bRecordChanges = 0;
        g_SystemBlock[kSysItem2] = 3;
        link.m_nProgressCount = 0;
        view.calls.clear();

        // For each accepted identity the variant becomes 2 and record changes turn on. The mixing
        // page is laid out for the value of system item 2, which is 3 here. 13 system reads and 12
        // output reads are queued.
        sync.CheckDeviceIdentity();

        EXPECT_EQ(g_nDeviceVariant, 2);
        EXPECT_EQ(g_bRecordChanges, 1);
        EXPECT_EQ(view.LastArg("LayoutMixingForSource"), 3);
        EXPECT_EQ(view.Count("CloseLink"), 0);
        EXPECT_EQ(Frames().size(), 13u + 12u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(g_DeviceVersion)), identity);
    }
}

TEST_F(SyncSequenceTest, ARejectedIdentityClosesTheLinkAndBlanksTheIdentity)
{
    for (const char* identity : {"VIDA-A1.00", "RERI-X1.00", "RERI-", ""}) {
        SCOPED_TRACE(identity);
        std::memset(g_DeviceVersion, 0, sizeof g_DeviceVersion);
        std::memcpy(g_DeviceVersion, identity, std::strlen(identity));
        g_nDeviceVariant = 1;
        // A frame queued beforehand must be discarded when the identity is rejected, which leaves
        // the queue at 0.
        link.m_Command.AddCommand(MakeSystemReadFrame(3, 0));
        view.calls.clear();

        sync.CheckDeviceIdentity();

        EXPECT_EQ(view.Count("CloseLink"), 1);
        EXPECT_EQ(link.m_Command.GetCount(), 0);
        EXPECT_EQ(Slice(g_DeviceVersion, kDeviceVersionSize), Bytes(kDeviceVersionSize, ' '));
        EXPECT_EQ(g_nDeviceVariant, 1);
        EXPECT_EQ(view.Count("LayoutMixingForSource"), 0);
    }
}

TEST_F(SyncSequenceTest, LinkFailureTextsFollowTheLinkTypeAndTheLanguage)
{
    struct Case {
        int linkType;
        int language;
        int firmwareMode;
        bool usbOnly;
        QString text; // empty: no box
    };
    // Link types 0 and 3 give no box. Type 1 gives the USB text and type 2 the Wi-Fi text, and
    // language 1 uses the local texts. ShowUsbLinkFailure shows the USB text even for link types 0
    // and 2, but shows nothing in firmware mode.
    const Case cases[] = {
        {0, 0, 0, false, {}},
        {1, 0, 0, false, g_strUsbFailEn},
        {2, 0, 0, false, g_strWifiFailEn},
        {1, 1, 0, false, GetLocalText(g_strUsbFailZh)},
        {2, 1, 0, false, GetLocalText(g_strWifiFailZh)},
        {3, 0, 0, false, {}},
        {0, 0, 0, true, g_strUsbFailEn},
        {2, 1, 0, true, GetLocalText(g_strUsbFailZh)},
        {1, 0, 1, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.linkType << " " << c.language << " " << c.usbOnly);
        // A fresh recorder for each case means each check sees only that case's request.
        testing_support::RecordingMessageBox box;
        g_nLinkType = c.linkType;
        g_nLanguage = c.language;
        g_bFirmwareMode = c.firmwareMode;
        if (c.usbOnly)
            sync.ShowUsbLinkFailure();
        else
            sync.ShowLinkFailure();
        const auto requests = box.Requests();
        if (c.text.isEmpty()) {
            EXPECT_TRUE(requests.empty());
            continue;
        }
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].text, c.text);
        EXPECT_EQ(requests[0].caption, g_strAppTitle);
        EXPECT_EQ(requests[0].type, platform::MB_OK);
    }
}

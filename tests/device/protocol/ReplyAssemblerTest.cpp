/*
 * Drives the reply parser of CKTVCommand through the fixture's Feed, FeedSerialByte and
 * FeedUsbReport with hand-built acknowledge, busy and data frames. Each test checks what a reply
 * does to the queue of sent frames, the shared device globals and the messages posted to the
 * recording view. Tests queue frames with AddCommand first, because a usable reply answers and
 * pops the head, and GetCount shows how many still wait. Messages are checked only after Deliver
 * or WaitFor hands them to the view. Several tests split one stream at arbitrary points to show
 * that partial-frame state survives between calls, and some rely on AddressSanitizer to catch
 * writes past the preset image and bank.
 */
#include "../DeviceTestFixture.h"

#include "device/firmware/UpdateReplyStep.h"

#include <future>
#include <random>
#include <thread>

using namespace device_test;

namespace {

// Joins the byte vectors in order into one stream; an empty list gives an empty vector.
Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Copies bytes [from, to) of b; callers keep from <= to <= b.size(), since iterators past the end
// would be invalid.
Bytes Slice(const Bytes& b, std::size_t from, std::size_t to)
{
    return Bytes(b.begin() + std::ptrdiff_t(from), b.begin() + std::ptrdiff_t(to));
}

// Makes n bytes filled by FillPattern from seed, so the expected record can be rebuilt for
// comparison.
Bytes Pattern(int n, std::uint8_t seed)
{
    Bytes b(static_cast<size_t>(n));
    FillPattern(b.data(), n, seed);
    return b;
}

// Names the test suite; cmd, view and the reset and feed helpers used below come from DeviceTest.
class ReplyAssembler : public DeviceTest {};

} // namespace

TEST_F(ReplyAssembler, SyncNeedsExactlyThreeSyncBytesAndSurvivesBetweenReads)
{
    const Bytes ack = Ack();
    cmd.AddCommand(QueuedFrame());
    // A fourth 0x78 precedes the acknowledge, so the parser sees one sync byte too many and must
    // not start a frame on the last three.
    Bytes four = Cat({{0x78}, ack});
    EXPECT_EQ(Feed(cmd, four), 0);
    EXPECT_EQ(cmd.GetCount(), 1) << "78 78 78 78 EE does not start a frame";

    // The first two bytes of a fresh acknowledge produce nothing yet; the rest completes it only
    // if the count of sync bytes already seen was kept.
    Feed(cmd, Slice(ack, 0, 2));
    EXPECT_EQ(Feed(cmd, Slice(ack, 2, ack.size())), 1);
    EXPECT_EQ(cmd.GetCount(), 0) << "the sync count carries over the split after the second 0x78";
}

TEST_F(ReplyAssembler, AnAcknowledgeInTwoPiecesIsProcessedOnceAfterTheSecond)
{
    const Bytes ack = Ack();
    // The acknowledge is 24 bytes, so a cut at 10 leaves the frame incomplete until the second
    // call.
    ASSERT_EQ(ack.size(), 24u);
    cmd.AddCommand(QueuedFrame());
    cmd.AddCommand(QueuedFrame());
    EXPECT_EQ(Feed(cmd, Slice(ack, 0, 10)), 0);
    EXPECT_EQ(cmd.GetCount(), 2);
    EXPECT_EQ(Feed(cmd, Slice(ack, 10, 24)), 1);
    EXPECT_EQ(cmd.GetCount(), 1);
}

TEST_F(ReplyAssembler, ABadChecksumOrEndByteLeavesTheHeadAndMarksTheError)
{
    // Bytes 22 and 23 are the last two of the 24-byte acknowledge, the checksum and end byte by
    // this test's name; one flipped bit in either must reject the frame.
    for (int corrupt : {22, 23}) {
        SCOPED_TRACE(corrupt);
        ClearSerialState();
        cmd.ClearQueue();
        cmd.AddCommand(QueuedFrame());
        Bytes ack = Ack();
        ack[size_t(corrupt)] ^= 0x01;
        EXPECT_EQ(Feed(cmd, ack), 0);
        EXPECT_EQ(cmd.GetCount(), 1);
        // g_SerialState[5] equal to 1 is the error mark the test expects after a rejected frame.
        EXPECT_EQ(g_SerialState[5], 1);
        EXPECT_EQ(Feed(cmd, Ack()), 1) << "searching resumes";
        EXPECT_EQ(cmd.GetCount(), 0);
    }
}

TEST_F(ReplyAssembler, RecordRepliesGoToTheImageOrTheBankAndNotifyAfterOutput11)
{
    // Each case gives the reply's slot, block type, channel and ninth byte, where its record must
    // land, and the message expected after Deliver, 0 meaning none.
    struct Case {
        std::uint8_t slot, type, channel, byte9;
        std::uint8_t* target;
        UINT posted;
        WPARAM wParam;
    };
    // The targets follow one layout. Slot 0, or any slot whose ninth byte is 0x00, fills
    // g_PresetImage; otherwise slot s fills bank entry s - 1 of 5000 bytes. Type 4 records sit at
    // 1448 + channel * 296 and type 3 at 296 + channel * 288. For example, slot 3, type 4, channel
    // 11 lands at 2 * 5000 + 1448 + 3256 = 14704 in the bank. Among these cases only type 4
    // channel 11 notifies.
    const Case cases[] = {
        {3, 4, 11, 0x77, g_PresetBank + 2 * 5000 + 1448 + 11 * 296, 0, 0},
        {6, 4, 11, 0x77, g_PresetBank + 5 * 5000 + 1448 + 11 * 296, WM_DEV_ALL_PRESETS_RECEIVED, 6},
        {0, 4, 11, 0x77, g_PresetImage + 1448 + 11 * 296, WM_DEV_PRESET_RECEIVED, 0},
        {3, 4, 11, 0x00, g_PresetImage + 1448 + 11 * 296, WM_DEV_PRESET_RECEIVED, 3},
        {2, 4, 5, 0x77, g_PresetBank + 5000 + 1448 + 5 * 296, 0, 0},
        {5, 3, 3, 0x77, g_PresetBank + 4 * 5000 + 296 + 3 * 288, 0, 0},
        {0, 3, 0, 0x00, g_PresetImage + 296, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.slot) << "/" << int(c.type) << "/" << int(c.channel));
        ClearDeviceGlobals();
        view.Clear();
        cmd.AddCommand(QueuedFrame());
        // Output records (type 4) are 296 bytes and music input records (type 3) 288, matching the
        // strides above.
        const int size = c.type == 4 ? 296 : 288;
        const Bytes record = Pattern(size, c.channel);
        EXPECT_EQ(Feed(cmd, Data(c.slot, c.type, c.channel, c.byte9, record)), 1);
        EXPECT_EQ(Bytes(c.target, c.target + size), record);
        EXPECT_EQ(cmd.GetCount(), 0);
        // Messages reach the view only here, and the view was cleared above, so the checks see
        // exactly what this one reply posted.
        Deliver();
        const auto messages = view.Messages();
        if (c.posted == 0) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].message, c.posted);
            EXPECT_EQ(messages[0].wParam, c.wParam);
        }
    }
}

TEST_F(ReplyAssembler, RecordRepliesNeverWritePastTheirBlock)
{
    // Snapshot of the whole image, so bytes outside the written record can be compared afterwards.
    const Bytes before = Bytes(g_PresetImage, g_PresetImage + kPresetImageSize);
    cmd.AddCommand(QueuedFrame());
    // Longest payload the buffer holds, for the last music input: only its 288 bytes may change.
    Feed(cmd, Data(0, 3, 3, 0, Bytes(CKTVCommand::kMaxPayload, 0xEE)));
    // Channel 3 of type 3 starts at 296 + 3 * 288 = 1160, so its 288 bytes end at 1448 where the
    // output blocks begin; the longer payload must be cut there.
    EXPECT_EQ(Bytes(g_PresetImage + 296 + 864, g_PresetImage + 1448), Bytes(288, 0xEE));
    EXPECT_EQ(Bytes(g_PresetImage + 1448, g_PresetImage + kPresetImageSize),
              Bytes(before.begin() + 1448, before.end()));
    // The last output of the last bank slot ends the bank: ASan watches the rest.
    Feed(cmd, Data(6, 4, 11, 0x77, Bytes(CKTVCommand::kMaxPayload, 0xDD)));
    // Slot 6 output 11 starts at 5 * 5000 + 1448 + 3256 = 29704, and its 296 bytes end at 30000.
    // The test expects that to be the bank's last byte, so any write beyond it is out of bounds.
    EXPECT_EQ(g_PresetBank[kPresetBankSize - 1], 0xDD);
}

TEST_F(ReplyAssembler, RecordRepliesForChannelsThatDoNotExistAreDropped)
{
    const Bytes image(g_PresetImage, g_PresetImage + kPresetImageSize);
    cmd.AddCommand(QueuedFrame());
    // Music inputs end at channel 3 and outputs at 11, so channels 4 and 12 are the first that do
    // not exist; 255 and 200 probe far past the end.
    for (auto [type, channel] : {std::pair{3, 4}, {4, 12}, {3, 255}, {4, 200}}) {
        // Each frame is well formed, so Feed counts it, yet the head stays queued and nothing is
        // stored.
        EXPECT_EQ(Feed(cmd, Data(0, std::uint8_t(type), std::uint8_t(channel), 0, Bytes(300, 0x55))), 1);
        EXPECT_EQ(cmd.GetCount(), 1) << "the head waits for a usable answer";
    }
    EXPECT_EQ(Bytes(g_PresetImage, g_PresetImage + kPresetImageSize), image);
    EXPECT_EQ(Feed(cmd, Ack()), 1) << "searching resumes";
    EXPECT_EQ(cmd.GetCount(), 0);
}

TEST_F(ReplyAssembler, AnOversizedLengthDropsTheFrameAndSearchesOn)
{
    cmd.AddCommand(QueuedFrame());
    // A 388-byte payload is longer than the parser accepts, so the frame is dropped once its
    // header is read, before any payload reaches the image.
    Bytes huge = Data(0, 4, 0, 0, Bytes(388, 0x11));
    EXPECT_EQ(Feed(cmd, Slice(huge, 0, 200)), 0);
    EXPECT_EQ(g_SerialState[5], 1);
    // The rest of the oversized frame is scanned as ordinary bytes, and the acknowledge after it
    // must still be recognised.
    EXPECT_EQ(Feed(cmd, Cat({Slice(huge, 200, 300), Ack()})), 1);
    EXPECT_EQ(cmd.GetCount(), 0) << "the acknowledge after the dropped header was found";
    EXPECT_EQ(Bytes(g_PresetImage + 1448, g_PresetImage + 1448 + 296), Bytes(296, 0));
}

TEST_F(ReplyAssembler, SystemRepliesStoreNoMoreThanTheirPayload)
{
    // The three targets are filled with a pattern first, so bytes a reply must not touch stand
    // apart from zeros.
    FillPattern(g_SystemBlock, kSystemBlockSize, 100);
    FillPattern(g_ModeTable, kModeTableSize, 100);
    FillPattern(g_DeviceVersion, kDeviceVersionSize, 100);
    const Bytes system(g_SystemBlock, g_SystemBlock + kSystemBlockSize);
    const Bytes mode(g_ModeTable, g_ModeTable + kModeTableSize);
    const Bytes version(g_DeviceVersion, g_DeviceVersion + kDeviceVersionSize);
    for (int i = 0; i < 4; ++i)
        cmd.AddCommand(QueuedFrame());

    // Type 9 replies carry an item number in the channel field. Item 2 writes the start of the
    // system block, 64 the mode table, 4 the version text, and 5 eight bytes at offset 8 of the
    // system block.
    Feed(cmd, Data(0, 9, 2, 0, {1, 2, 3}));
    Feed(cmd, Data(0, 9, 64, 0, {9, 9}));
    Feed(cmd, Data(0, 9, 4, 0, {'R', 'E'}));
    Feed(cmd, Data(0, 9, 5, 0, Bytes(30, 7))); // longer than the item
    EXPECT_EQ(cmd.GetCount(), 0);

    Bytes expectSystem = system;
    std::copy_n(Bytes{1, 2, 3}.begin(), 3, expectSystem.begin());
    // Item 5 keeps only 8 of its 30 bytes, at offsets 8 to 15.
    std::fill_n(expectSystem.begin() + 8, 8, 7);
    EXPECT_EQ(Bytes(g_SystemBlock, g_SystemBlock + kSystemBlockSize), expectSystem);
    Bytes expectMode = mode;
    expectMode[0] = expectMode[1] = 9;
    EXPECT_EQ(Bytes(g_ModeTable, g_ModeTable + kModeTableSize), expectMode);
    Bytes expectVersion = version;
    expectVersion[0] = 'R';
    expectVersion[1] = 'E';
    EXPECT_EQ(Bytes(g_DeviceVersion, g_DeviceVersion + kDeviceVersionSize), expectVersion);
    EXPECT_EQ(Posted(WM_DEV_VERSION_RECEIVED), 1);
    EXPECT_EQ(Posted(WM_DEV_OUTPUT_MAP_RECEIVED), 1);
}

TEST_F(ReplyAssembler, NameRepliesStoreThirteenCharactersAndTwoZeros)
{
    // Byte 15 of each name area is preset to a marker, to show that only 15 bytes are written.
    std::memset(g_PresetBank + 2 * 5000, 'x', 16);
    std::memset(g_PresetImage, 'y', 16);
    cmd.AddCommand(QueuedFrame());
    cmd.AddCommand(QueuedFrame());
    // Slot 3 with item 0 names bank entry 2 at offset 10000; the 16 'A's become 13 'A's followed
    // by two zeros.
    Feed(cmd, Data(3, 9, 0, 0, Bytes(16, 'A')));
    Bytes expected(13, 'A');
    expected.resize(15, 0);
    expected.push_back('x');
    EXPECT_EQ(Bytes(g_PresetBank + 2 * 5000, g_PresetBank + 2 * 5000 + 16), expected);

    Feed(cmd, Data(0, 9, 0, 0, {'a', 'b'})); // a short name leaves no stale characters behind
    Bytes shortName = {'a', 'b'};
    shortName.resize(15, 0);
    shortName.push_back('y');
    EXPECT_EQ(Bytes(g_PresetImage, g_PresetImage + 16), shortName);
}

TEST_F(ReplyAssembler, SpeakerCodesArePostedAndTheCurrentPresetTakesItsName)
{
    // Bank entry 4 belongs to slot 5; its 16 bytes, including the string's terminating zero, are
    // the name the current preset should take.
    std::memcpy(g_PresetBank + 4 * 5000, "Stage five name", 16);
    for (int i = 0; i < 3; ++i)
        cmd.AddCommand(QueuedFrame());
    // Items 10 and 11 each post an output-map message with wParam 0 and 1; item 10's eight bytes
    // are stored at offset 16 of the system block.
    Feed(cmd, Data(0, 9, 10, 0, Pattern(8, 1)));
    Feed(cmd, Data(0, 9, 11, 0, Pattern(8, 2)));
    ASSERT_EQ(Posted(WM_DEV_OUTPUT_MAP_RECEIVED), 2);
    EXPECT_EQ(view.Messages()[0].wParam, 0u);
    EXPECT_EQ(view.Messages()[1].wParam, 1u);
    EXPECT_EQ(Bytes(g_SystemBlock + 16, g_SystemBlock + 24), Pattern(8, 1));

    // Item 52 with value 5 stores the 5 at offset 32 and copies slot 5's name into the image.
    Feed(cmd, Data(0, 9, 52, 0, {5}));
    EXPECT_EQ(g_SystemBlock[32], 5);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(g_PresetImage), 15), "Stage five name");
}

TEST_F(ReplyAssembler, ASpeakerCodeReplyParsedOnAWorkerNeverWaitsForTheView)
{
    // The view's thread handles nothing meanwhile, as when it is waiting for the worker to stop.
    cmd.AddCommand(QueuedFrame());
    const Bytes reply = Data(0, 9, 10, 0, Pattern(8, 1));
    std::promise<void> parsed;
    std::future<void> done = parsed.get_future();
    // Feed runs on its own thread while this thread delivers nothing for two seconds. If the
    // parser blocked until the view handled its message, the future would not be ready in time.
    std::thread worker([&] {
        Feed(cmd, reply);
        parsed.set_value();
    });
    const bool finishedAlone = done.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        Deliver(); // free a worker that waits for the view, so that this test fails instead of hanging
    worker.join();
    EXPECT_TRUE(finishedAlone) << "the worker waited for the view's thread";
    EXPECT_EQ(Posted(WM_DEV_OUTPUT_MAP_RECEIVED), 1);
}

TEST_F(ReplyAssembler, StatusRepliesFillTheReadbackAndNotifyWithTheLength)
{
    cmd.AddCommand(QueuedFrame());
    // Item 3 is the status reply. Its 40 bytes go to g_SystemReadback, the byte after them stays
    // 0, and the message carries the length in lParam.
    const Bytes status = Pattern(40, 3);
    Feed(cmd, Data(0, 9, 3, 0, status));
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(g_SystemReadback[i], status[size_t(i)]);
    EXPECT_EQ(g_SystemReadback[40], 0);
    ASSERT_TRUE(view.WaitFor(WM_DEV_SYSTEM_DATA_RECEIVED));
    EXPECT_EQ(view.Messages()[0].lParam, 40);
}

TEST_F(ReplyAssembler, MicrophoneAndEffectDataAreDiscardedButAnswerTheHead)
{
    cmd.AddCommand(QueuedFrame());
    cmd.AddCommand(QueuedFrame());
    // Types 1 and 2 are consumed and each pops a head, yet the image stays all zeros. A type 6
    // block is counted by Feed but answers nothing.
    Feed(cmd, Data(0, 1, 0, 0, Bytes(112, 9)));
    Feed(cmd, Data(0, 2, 0, 0, Bytes(96, 9)));
    EXPECT_EQ(cmd.GetCount(), 0);
    EXPECT_EQ(Bytes(g_PresetImage, g_PresetImage + kPresetImageSize), Bytes(kPresetImageSize, 0));
    cmd.AddCommand(QueuedFrame());
    EXPECT_EQ(Feed(cmd, Data(0, 6, 0, 0, Bytes(8, 9))), 1);
    EXPECT_EQ(cmd.GetCount(), 1) << "an unknown block leaves the head";
}

TEST_F(ReplyAssembler, WhileWaitingForTheHandshakeOnlyItsReplyCounts)
{
    // While g_bHandshakeWait is set, only item 204 with the single payload byte 0 is taken. The
    // status reply, a 204 with value 1 and a two-byte 204 all leave the head queued and the flag
    // set.
    g_bHandshakeWait = 1;
    cmd.AddCommand(QueuedFrame());
    Feed(cmd, Data(0, 9, 3, 0, Pattern(20, 1)));
    Feed(cmd, Data(0, 9, 204, 0, {1}));
    Feed(cmd, Data(0, 9, 204, 0, {0, 0}));
    EXPECT_EQ(cmd.GetCount(), 1);
    EXPECT_EQ(g_SystemReadback[1], 0) << "the status reply was dropped";
    EXPECT_EQ(g_bHandshakeWait, 1);
    Feed(cmd, Data(0, 9, 204, 0, {0}));
    EXPECT_EQ(cmd.GetCount(), 0);
    EXPECT_EQ(g_bHandshakeWait, 0);
}

namespace {
// Records the command code of each frame passed to the update step, so the test can check when and
// how often it is called.
struct RecordingUpdateStep : IUpdateReplyStep {
    void OnUpdateReply(const CSendData& answered) override { codes.push_back(answered.GetCommandCode()); }
    std::vector<int> codes;
};
} // namespace

// Completion and progress belong to frames that really leave the queue.
TEST_F(ReplyAssembler, CompletionIsReportedOnlyForFramesThatArePopped)
{
    RecordingProgress progress;
    g_pDataProgress = &progress;
    RecordingUpdateStep update;
    cmd.SetUpdateReplyStep(&update);
    g_nLinkType = 1;

    // Three frames: the first ends a send batch, the second ends a read batch, and the third
    // carries command code 0x39, which the test expects to reach the update step.
    auto sendEnd = QueuedFrame(5);
    sendEnd->SetSendBatchEnd(1);
    auto readEnd = QueuedFrame(6);
    readEnd->SetReadBatchEnd(1);
    auto updateEnd = QueuedFrame(9);
    updateEnd->SetCommandCode(0x39);
    cmd.AddCommand(std::move(sendEnd));
    cmd.AddCommand(std::move(readEnd));
    cmd.AddCommand(std::move(updateEnd));

    // A busy answer only sets BusyReply on the head and returns 0; no frame is popped and nothing
    // is posted.
    EXPECT_EQ(Feed(cmd, Busy()), 0);
    EXPECT_EQ(cmd.GetHead()->GetBusyReply(), 1);
    EXPECT_EQ(Posted(WM_DEV_COMMAND_DONE), 0) << "busy is no answer";
    // The acknowledge pops the send-batch end and posts COMMAND_DONE with lParam 1; the read-batch
    // end later posts it with lParam 0.
    EXPECT_EQ(Feed(cmd, Ack()), 1);
    EXPECT_EQ(Posted(WM_DEV_COMMAND_DONE), 1);
    EXPECT_EQ(view.Messages().back().lParam, 1);

    // A type 4 reply with no payload posts EMPTY_REPLY and sets g_bEmptyReply, but leaves both
    // remaining frames queued.
    EXPECT_EQ(Feed(cmd, Data(0, 4, 0, 0, {})), 1);
    EXPECT_EQ(Posted(WM_DEV_EMPTY_REPLY), 1);
    EXPECT_EQ(g_bEmptyReply, 1);
    EXPECT_EQ(Posted(WM_DEV_COMMAND_DONE), 1) << "an empty reply answers nothing";
    EXPECT_EQ(cmd.GetCount(), 2);
    Feed(cmd, Data(0, 9, 2, 0, Bytes(8, 1)));
    EXPECT_EQ(Posted(WM_DEV_COMMAND_DONE), 2);
    EXPECT_EQ(view.Messages().back().lParam, 0);

    // Busy on the 0x39 frame must not reach the update step; only the following acknowledge does.
    EXPECT_EQ(Feed(cmd, Busy()), 0);
    EXPECT_TRUE(update.codes.empty()) << "a busy answer to the update's end is no success";
    Feed(cmd, Ack());
    EXPECT_EQ(update.codes, std::vector<int>{0x39});
    // Only two progress positions are recorded, 5 and 6, the values the first two frames were
    // built with.
    EXPECT_EQ(progress.Positions(), (std::vector<int>{5, 6}));
    EXPECT_EQ(cmd.GetCount(), 0);
    g_pDataProgress = nullptr;
}

TEST_F(ReplyAssembler, BusyAnswerToARestartFrameFailsItWithoutMarkingTheNext)
{
    auto restart = QueuedFrame();
    restart->SetRestartFlag(1);
    cmd.AddCommand(std::move(restart));
    cmd.AddCommand(QueuedFrame());
    // A busy answer to a frame with the restart flag pops it and reports failure through
    // RESTART_RESULT with lParam 0; the busy mark must not move onto the next head.
    Feed(cmd, Busy());
    EXPECT_EQ(cmd.GetCount(), 1);
    EXPECT_EQ(cmd.GetHead()->GetBusyReply(), 0);
    ASSERT_TRUE(view.WaitFor(WM_DEV_RESTART_RESULT));
    EXPECT_EQ(view.Messages()[0].lParam, 0);
}

TEST_F(ReplyAssembler, ProgressDialogMarkReportsDoneAtOnce)
{
    // A frame with the progress-dialog mark posts COMMAND_DONE with lParam 0 as soon as its
    // acknowledge pops it.
    auto marked = QueuedFrame();
    marked->SetProgressDialogMark(1);
    cmd.AddCommand(std::move(marked));
    Feed(cmd, Ack());
    ASSERT_TRUE(view.WaitFor(WM_DEV_COMMAND_DONE));
    EXPECT_EQ(view.Messages()[0].lParam, 0);
}

namespace {

// Everything the parser can change, to compare two runs.
struct Outcome {
    // Holds the image, bank, system block, mode table and version bytes, the first 40 readback
    // values, the queue count and every delivered message; the defaulted == compares them all.
    Bytes image, bank, system, mode, version;
    std::vector<int> readback;
    int queued;
    std::vector<std::tuple<UINT, WPARAM, LPARAM>> messages;
    bool operator==(const Outcome&) const = default;
};

} // namespace

TEST_F(ReplyAssembler, AStreamSplitAnywhereGivesTheSameResultAsOneDelivery)
{
    Bytes bad = Ack();
    // Flipping every bit of byte 22 spoils the acknowledge, which the parser must drop.
    bad[22] ^= 0xFF;
    const Bytes stream = Cat({
        {0x00, 0x78, 0x78, 0x13},           // noise and a false start
        Data(2, 9, 0, 0, Pattern(16, 'a')), // name of slot 2
        bad,                                 // dropped
        Ack(),
        {0x78, 0x78, 0x78, 0x78, 0xEE},     // four sync bytes
        Data(0, 9, 3, 0, Pattern(30, 4)),   // status
        Slice(Data(0, 4, 0, 0, Bytes(390, 1)), 0, 20), // oversized, dropped after its header
        Data(0, 9, 5, 0, Pattern(8, 9)),
        Data(0, 9, 64, 0, Pattern(98, 2)),
        Data(0, 9, 4, 0, Pattern(11, 'R')),
        Data(0, 3, 7, 0, Pattern(40, 1)),   // no such music input
        Data(0, 9, 2, 0, {}),               // empty
    });
    // The stream must fit the parser's buffer in one delivery, so any difference below comes from
    // where it is split.
    ASSERT_LT(stream.size(), size_t(CKTVCommand::kBufferSize));

    // Each run starts from cleared globals, an empty view and ten queued frames, so runs differ
    // only in how the bytes arrive.
    auto run = [&](const std::function<void()>& deliver) {
        ClearDeviceGlobals();
        cmd.ClearQueue();
        view.Clear();
        for (int i = 0; i < 10; ++i)
            cmd.AddCommand(QueuedFrame());
        deliver();
        Deliver();
        Outcome o{Bytes(g_PresetImage, g_PresetImage + kPresetImageSize),
                  Bytes(g_PresetBank, g_PresetBank + kPresetBankSize),
                  Bytes(g_SystemBlock, g_SystemBlock + kSystemBlockSize),
                  Bytes(g_ModeTable, g_ModeTable + kModeTableSize),
                  Bytes(g_DeviceVersion, g_DeviceVersion + kDeviceVersionSize),
                  std::vector<int>(g_SystemReadback, g_SystemReadback + 40),
                  cmd.GetCount(),
                  {}};
        for (const auto& m : view.Messages())
            o.messages.emplace_back(m.message, m.wParam, m.lParam);
        return o;
    };

    const Outcome whole = run([&] { Feed(cmd, stream); });
    // Six replies answer a head: the name, the acknowledge, the status, and items 5, 64 and 4. The
    // bad acknowledge, the oversized header, the missing music input and the empty reply do not,
    // leaving 10 - 6 = 4.
    EXPECT_EQ(whole.queued, 10 - 6);
    EXPECT_EQ(whole.messages.size(), 4u); // status, mode table, identity, empty
    // Every cut from 1 to size - 1 is tried, so each byte boundary of every frame and of the noise
    // is crossed once.
    for (std::size_t at = 1; at < stream.size(); ++at) {
        const Outcome split = run([&] {
            Feed(cmd, Slice(stream, 0, at));
            Feed(cmd, Slice(stream, at, stream.size()));
        });
        ASSERT_TRUE(split == whole) << "split at " << at;
    }
    // Feeding one byte at a time through FeedSerialByte must give the same outcome too.
    const Outcome byteWise = run([&] {
        for (BYTE b : stream)
            cmd.FeedSerialByte(b);
    });
    EXPECT_TRUE(byteWise == whole);
}

TEST_F(ReplyAssembler, UsbReportsFeedTheirSixtyFourBytes)
{
    cmd.AddCommand(QueuedFrame());
    // The acknowledge starts at byte 1; byte 0 is left 0.
    Bytes report(kReportSize, 0);
    const Bytes ack = Ack();
    std::copy(ack.begin(), ack.end(), report.begin() + 1);
    // A length of 0 returns 1 but answers nothing; the full report length feeds the acknowledge
    // and pops the head.
    EXPECT_EQ(cmd.FeedUsbReport(report.data(), 0), 1);
    EXPECT_EQ(cmd.GetCount(), 1);
    EXPECT_EQ(cmd.FeedUsbReport(report.data(), kReportSize), 1);
    EXPECT_EQ(cmd.GetCount(), 0);
    EXPECT_EQ(report, Bytes(kReportSize, 0)) << "taken bytes are zeroed at the source";
}

// A report shorter than 65 bytes: only its own bytes are fed and cleared, whatever follows it in memory, and a
// buffer that ends with the report is never read or written past its end (AddressSanitizer).
TEST_F(ReplyAssembler, AShortUsbReportFeedsAndClearsOnlyItsOwnBytes)
{
    const Bytes ack = Ack();
    // n = 25: the leading zero byte plus the 24-byte acknowledge.
    const int n = 1 + int(ack.size());
    Bytes report(kReportSize, 0xA5);
    report[0] = 0;
    std::copy(ack.begin(), ack.end(), report.begin() + 1);
    cmd.AddCommand(QueuedFrame());
    EXPECT_EQ(cmd.FeedUsbReport(report.data(), n), 1);
    EXPECT_EQ(cmd.GetCount(), 0);
    EXPECT_EQ(Bytes(report.begin() + 1, report.begin() + n), Bytes(ack.size(), 0));
    EXPECT_EQ(Bytes(report.begin() + n, report.end()), Bytes(std::size_t(kReportSize - n), 0xA5));

    // The buffer is exactly n bytes long, so a read or write past the report would touch memory
    // outside the vector.
    Bytes exact(std::size_t(n), 0);
    std::copy(ack.begin(), ack.end(), exact.begin() + 1);
    cmd.AddCommand(QueuedFrame());
    EXPECT_EQ(cmd.FeedUsbReport(exact.data(), n), 1);
    EXPECT_EQ(cmd.GetCount(), 0);
}

// Random bytes and random well-formed frames with random headers: nothing may crash or write out of bounds
// (run under AddressSanitizer).
TEST_F(ReplyAssembler, SurvivesRandomAndMalformedInput)
{
    // A fixed seed keeps the 3000 rounds reproducible.
    std::mt19937 rng(1234);
    auto byte = [&] { return std::uint8_t(rng() & 0xFF); };
    for (int i = 0; i < 3000; ++i) {
        cmd.AddCommand(QueuedFrame(int(rng() % 3)));
        Bytes chunk;
        // Every third round feeds up to 399 random bytes. The others build a reply from random or
        // typical command, slot, type, item and ninth-byte values, with payloads up to kMaxPayload
        // + 29 bytes.
        if (i % 3 == 0) {
            chunk.resize(rng() % 400);
            for (auto& b : chunk)
                b = byte();
        } else {
            const std::uint8_t commands[] = {0x51, 0x52, 0x53, 0x53, 0x53, byte()};
            const std::uint8_t types[] = {1, 2, 3, 4, 9, 9, byte()};
            // Every 17th round also sets the handshake wait, and every 50th empties the queue, so
            // the parser also meets replies with no head.
            g_bHandshakeWait = i % 17 == 0;
            chunk = Reply(commands[rng() % 6], byte() % 9, types[rng() % 7], byte(), rng() % 2 ? 0x77 : byte(),
                          Bytes(rng() % (CKTVCommand::kMaxPayload + 30), byte()));
            if (i % 5 == 0)
                chunk[12] = byte(); // a length that lies
        }
        // Each chunk is split at a random point, which also exercises the partial-frame state.
        const std::size_t cut = chunk.empty() ? 0 : rng() % chunk.size();
        Feed(cmd, Slice(chunk, 0, cut));
        Feed(cmd, Slice(chunk, cut, chunk.size()));
        if (i % 50 == 0)
            cmd.ClearQueue();
    }
    g_bHandshakeWait = 0;
    cmd.ClearQueue();
    Feed(cmd, Bytes(30, 0)); // a partial frame left over: searching again
    // After the noise, a fresh frame must still be answered by a plain acknowledge.
    cmd.AddCommand(QueuedFrame());
    Feed(cmd, Ack());
    EXPECT_EQ(cmd.GetCount(), 0);
}

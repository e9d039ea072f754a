// Frames built here are understood by the emulated device, and its replies are parsed into the right bytes: the
// emulator has its own codec, so each side checks the other.
#include "../DeviceTestFixture.h"

#include "device/protocol/FrameBuilders.h"
#include "support/emulator/DeviceEmulator.h"

using namespace device_test;
using emulator::DeviceEmulator;
using emulator::Fault;

namespace {

class EmulatorRoundTrip : public DeviceTest {
protected:
    // Writes the head frame to the device and hands every delivery of its answer to the parser.
    int Exchange()
    {
        // Works on a handle to the head, so a pop during Feed does not free the frame being used
        // here.
        const auto head = cmd.GetHead();
        if (!head)
            return 0;
        // Restarts the send so a head left over from a failed exchange is resent in full.
        head->Rewind();
        // As over USB: 64-byte pieces, the last one zero-padded (the device never sees the report id).
        Bytes sent;
        std::array<BYTE, kReportSize> report{};
        // Drops byte 0 of each report and keeps all 64 following bytes, padding included.
        while (head->NextChunk(report.data()))
            sent.insert(sent.end(), report.begin() + 1, report.end());
        int result = 0;
        // Receive can return no delivery, one, or several; each is fed in turn and the result of
        // the last one is returned.
        for (const Bytes& delivery : device.Receive(sent))
            result = Feed(cmd, delivery);
        return result;
    }
    // Sends one frame and requires the device's answer to remove it from the queue.
    void Run(std::unique_ptr<CSendData> frame)
    {
        ASSERT_NE(frame, nullptr);
        cmd.AddCommand(std::move(frame));
        Exchange();
        ASSERT_EQ(cmd.GetCount(), 0) << "the device's answer pops the frame";
    }
    static Bytes ImageBlock(const std::uint8_t* image, int offset, int size)
    {
        return Bytes(image + offset, image + offset + size);
    }

    // Emulated device whose stored images, system items and faults the tests set and inspect.
    DeviceEmulator device;
};

} // namespace

TEST_F(EmulatorRoundTrip, EveryWriteIsStoredByTheDeviceAsSent)
{
    // A distinct fill per source lets a wrong source show up as a mismatch.
    FillPattern(g_PresetImage, kPresetImageSize, 11);
    FillPattern(g_PresetBank, kPresetBankSize, 12);
    FillPattern(g_SystemBlock, kSystemBlockSize, 13);
    FillPattern(g_ModeTable, kModeTableSize, 14);

    Run(MakeBlockFrame(1, 0, 9));
    Run(MakeBlockFrame(2, 0, 17));
    Run(MakeBlockFrame(3, 2, 31));
    Run(MakeBlockFrame(4, 9, 35));
    // Item offsets follow item × 8 from each block base: type 1 at 184 (item 9 → 184 + 72), type 2
    // at 32, type 3 at 296 + channel × 288 (channel 2, item 31 → 296 + 576 + 248), type 4 at 1448
    // + channel × 296.
    const Bytes working = device.Image(0);
    for (auto [offset, size] : {std::pair{184 + 72, 8}, {32 + 136, 8}, {296 + 576 + 248, 8}, {1448 + 9 * 296 + 280, 8}})
        EXPECT_EQ(ImageBlock(working.data(), offset, size), ImageBlock(g_PresetImage, offset, size)) << offset;

    // Records are 112 bytes for type 1, 96 for type 2, 288 per music channel and 296 per output;
    // slot 0 comes from the image and slots 4 and 6 from the bank.
    Run(MakeRecordFrame(0, 1, 0, TRUE, FALSE));
    Run(MakeRecordFrame(0, 2, 0, TRUE, FALSE));
    Run(MakeRecordFrame(4, 3, 1, FALSE, TRUE));
    Run(MakeRecordFrame(6, 4, 11, FALSE, TRUE));
    EXPECT_EQ(ImageBlock(device.Image(0).data(), 184, 112), ImageBlock(g_PresetImage, 184, 112));
    EXPECT_EQ(ImageBlock(device.Image(0).data(), 32, 96), ImageBlock(g_PresetImage, 32, 96));
    EXPECT_EQ(ImageBlock(device.Image(4).data(), 296 + 288, 288), ImageBlock(PresetBankSlot(4), 296 + 288, 288));
    EXPECT_EQ(ImageBlock(device.Image(6).data(), 1448 + 11 * 296, 296),
              ImageBlock(PresetBankSlot(6), 1448 + 11 * 296, 296));

    // Each of these subcommands stores 8 bytes of g_SystemBlock taken from SystemItemOffset(sub).
    for (int sub : {2, 5, 8, 10, 11, 97}) {
        Run(MakeSystemFrame(sub, 0));
        EXPECT_EQ(device.SystemItem(sub), ImageBlock(g_SystemBlock, SystemItemOffset(sub), 8)) << sub;
    }
    Run(MakeSystemFrame(64, 0));
    EXPECT_EQ(device.ModeTable(), ImageBlock(g_ModeTable, 0, 98));
    Run(MakeSystemFrame(0, 3));
    // A name write carries 15 name bytes and a terminating zero, 16 bytes in all.
    Bytes name = ImageBlock(PresetBankSlot(3), 0, 15);
    name.push_back(0);
    EXPECT_EQ(ImageBlock(device.Image(3).data(), 0, 16), name);
    // Subcommand 52 carries this single byte, which the device takes as its current preset.
    g_SystemBlock[kSysItem52] = 2;
    Run(MakeSystemFrame(52, 0));
    EXPECT_EQ(device.CurrentPreset(), 2);
    for (int sub : {65, 96, 98})
        Run(MakeSystemFrame(sub, 0));
    // Of subcommands 65, 96 and 98, exactly one factory reset is recorded, and no frame in the
    // whole test is rejected.
    EXPECT_EQ(device.FactoryResets(), 1);
    EXPECT_EQ(device.RejectedFrames(), 0);
}

TEST_F(EmulatorRoundTrip, LockedOutputDataStaysScrambledInTheDeviceAndComesBackAsStored)
{
    FillPattern(g_PresetImage, kPresetImageSize, 21);
    const Bytes original = ImageBlock(g_PresetImage, 1448, 296 * 2);
    g_bDataLocked = 1;
    g_strLockCode = "246810";
    // Output 0's record also carries the lock marker and code, so only output 1's bytes are
    // checked against the plain image.
    Run(MakeRecordFrame(0, 4, 0, TRUE, FALSE));
    Run(MakeRecordFrame(0, 4, 1, TRUE, FALSE));
    EXPECT_TRUE(device.Locked());
    const Bytes stored = ImageBlock(device.Image(0).data(), 1448 + 296, 296);
    for (int i = 0; i < 296; ++i)
        ASSERT_EQ(stored[size_t(i)], original[size_t(296 + i)] ^ 0x83) << i;

    // Clears the image so the read-back can only come from the device.
    std::memset(g_PresetImage + 1448, 0, 296 * 2);
    Run(MakeReadFrame(0, 4, 1, TRUE, FALSE));
    // The read stores the received bytes as they are, still XORed, without unscrambling them.
    EXPECT_EQ(ImageBlock(g_PresetImage, 1448 + 296, 296), stored) << "stored as received";
}

TEST_F(EmulatorRoundTrip, EveryReadIsParsedIntoTheRightBytes)
{
    const Bytes bankPattern = [] {
        Bytes b(5000);
        FillPattern(b.data(), 5000, 77);
        return b;
    }();
    // Bank slot 3 on the device gets a 5000-byte pattern; output 11 of the working image is filled
    // with 0x5C.
    device.SetImageBytes(3, 0, bankPattern);
    device.SetImageBytes(0, 1448 + 11 * 296, Bytes(296, 0x5C));
    device.SetSystemItem(10, {1, 2, 3, 4, 5, 6, 7, 8});
    device.SetSystemItem(8, {8, 7, 6, 5, 4, 3, 2, 1});
    device.SetModeTable(Bytes(98, 0x42));
    device.SetStatus({3, 1, 4, 1, 5});

    for (int k = 0; k < kOutputCount; ++k)
        Run(MakeReadFrame(3, 4, k, FALSE, TRUE));
    for (int m = 0; m < kMusicCount; ++m)
        Run(MakeReadFrame(3, 3, m, FALSE, TRUE));
    // Reading all outputs and music channels of slot 3 fills bytes 296 to 5000 (4704 bytes) of
    // bank slot 3.
    EXPECT_EQ(ImageBlock(PresetBankSlot(3), 296, 4704), Bytes(bankPattern.begin() + 296, bankPattern.end()));
    Run(MakeReadFrame(0, 4, 11, TRUE, FALSE));
    EXPECT_EQ(ImageBlock(g_PresetImage, 1448 + 11 * 296, 296), Bytes(296, 0x5C));
    Run(MakeReadFrame(0, 1, 0, TRUE, FALSE)); // microphone data is read but not kept
    Run(MakeReadFrame(0, 2, 0, TRUE, FALSE));

    Run(MakeSystemReadFrame(0, 3));
    // The parsed name keeps the first 13 bytes of the pattern, zero-filled to 15.
    Bytes name(bankPattern.begin(), bankPattern.begin() + 13);
    name.resize(15, 0);
    EXPECT_EQ(ImageBlock(PresetBankSlot(3), 0, 15), name);
    Run(MakeSystemReadFrame(10, 0));
    Run(MakeSystemReadFrame(8, 0));
    EXPECT_EQ(ImageBlock(g_SystemBlock, kSysItem10, 8), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(ImageBlock(g_SystemBlock, kSysItem8, 8), (Bytes{8, 7, 6, 5, 4, 3, 2, 1}));
    Run(MakeSystemReadFrame(4, 0));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(g_DeviceVersion)).substr(0, 6), "RERI-V");
    // Block type 7 is the status poll; its answer fills the first five readback values and leaves
    // the sixth at 0.
    Run(MakeBlockFrame(7, 0, 0));
    EXPECT_EQ(std::vector<int>(g_SystemReadback, g_SystemReadback + 6), (std::vector<int>{3, 1, 4, 1, 5, 0}));
    // The answer to system read 204 clears the handshake wait flag.
    g_bHandshakeWait = 1;
    Run(MakeSystemReadFrame(204, 0));
    EXPECT_EQ(g_bHandshakeWait, 0);

    // After all these reads, exactly one preset, one version and one system-data notice arrive,
    // and no all-presets notice.
    Deliver();
    EXPECT_EQ(view.Count(WM_DEV_PRESET_RECEIVED), 1);
    EXPECT_EQ(view.Count(WM_DEV_ALL_PRESETS_RECEIVED), 0);
    EXPECT_EQ(view.Count(WM_DEV_VERSION_RECEIVED), 1);
    EXPECT_EQ(view.Count(WM_DEV_SYSTEM_DATA_RECEIVED), 1);
}

TEST_F(EmulatorRoundTrip, MisbehavingDeviceLeavesTheHeadForTheLinkToRetry)
{
    struct Case {
        Fault fault;
        UINT notified;
    };
    // Only EmptyReply is expected to post a notice; every fault must leave the head queued.
    for (const Case& c : {Case{Fault::Silence, 0}, Case{Fault::CorruptChecksum, 0}, Case{Fault::WrongEndByte, 0},
                          Case{Fault::EmptyReply, WM_DEV_EMPTY_REPLY}, Case{Fault::UpdateStep, 0},
                          Case{Fault::Merged, 0}}) {
        SCOPED_TRACE(int(c.fault));
        view.Clear();
        cmd.ClearQueue();
        cmd.AddCommand(MakeSystemReadFrame(5, 0));
        device.SetFault(c.fault);
        Exchange();
        EXPECT_EQ(cmd.GetCount(), 1);
        if (c.notified) {
            EXPECT_EQ(Posted(c.notified), 1);
        }
        // The fault affects a single exchange, so the retry is answered and pops the head.
        Exchange();
        EXPECT_EQ(cmd.GetCount(), 0) << "answered on the second try";
    }
    // No fault run ever reports the command as done.
    EXPECT_EQ(Posted(WM_DEV_COMMAND_DONE), 0);
}

TEST_F(EmulatorRoundTrip, SplitAndMergedDeliveriesAreAllParsed)
{
    device.SetSystemItem(2, {9, 9, 9, 9, 9, 9, 9, 9});
    // With Split, the answer arrives in 5-byte deliveries that the parser must join.
    device.SetSplitSize(5);
    device.SetFault(Fault::Split);
    Run(MakeSystemReadFrame(2, 0));
    EXPECT_EQ(ImageBlock(g_SystemBlock, kSysItem2, 8), Bytes(8, 9));

    device.SetFault(Fault::Merged);
    cmd.AddCommand(MakeSystemReadFrame(10, 0));
    cmd.AddCommand(MakeSystemReadFrame(11, 0));
    // Under Merged, the first answer is held back, so this request gets no delivery.
    EXPECT_TRUE(device.Receive(Bytes(cmd.GetHead()->GetBuffer(), cmd.GetHead()->GetBuffer() + 24)).empty());
    auto second = MakeSystemReadFrame(11, 0);
    const auto deliveries = device.Receive(Bytes(second->GetBuffer(), second->GetBuffer() + 24));
    ASSERT_EQ(deliveries.size(), 1u);
    // The second request returns both 24-byte answers as one 48-byte delivery, and one Feed must
    // pop both heads.
    EXPECT_EQ(deliveries[0].size(), 48u);
    Feed(cmd, deliveries[0]);
    EXPECT_EQ(cmd.GetCount(), 0) << "both answers in one read are parsed";
    EXPECT_EQ(Posted(WM_DEV_OUTPUT_MAP_RECEIVED), 2);
}

TEST_F(EmulatorRoundTrip, ADroppedConnectionAnswersNothingUntilReconnected)
{
    cmd.AddCommand(MakeSystemReadFrame(4, 0));
    device.SetFault(Fault::Drop);
    // The Drop fault disconnects the emulator; later exchanges get no answer until Reconnect.
    Exchange();
    EXPECT_FALSE(device.Connected());
    Exchange();
    EXPECT_EQ(cmd.GetCount(), 1);
    device.Reconnect();
    Exchange();
    EXPECT_EQ(cmd.GetCount(), 0);
}

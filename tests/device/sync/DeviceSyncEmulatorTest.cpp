// The start-up synchronisation and a preset round trip against the device emulator over loopback TCP.
#include "../DeviceSyncTestFixture.h"

#include "device/link/LinkMessages.h"
#include "device/net/Net_Socket.h"
#include "model/document/SessionState.h"
#include "model/image/InitData.h"
#include "model/image/QueueLock.h"
#include "model/records/LinkStateFlags.h"
#include "model/records/RecordFlags.h"
#include "support/emulator/TcpEmulatorServer.h"

#include <thread>

using namespace std::chrono_literals;
using namespace sync_test;
using emulator::Bytes;

namespace {

// Copies the text without its terminator into a zeroed field of kPresetNameSize bytes, so every
// byte after the text stays zero.
Bytes Name(const char* text)
{
    Bytes name(kPresetNameSize, 0);
    std::memcpy(name.data(), text, std::strlen(text));
    return name;
}

// Returns n bytes filled by device_test::FillPattern from the seed. A later comparison with the
// device's copy only matches if the same seed was used.
Bytes Pattern(int n, std::uint8_t seed)
{
    Bytes bytes(std::size_t(n), 0);
    device_test::FillPattern(bytes.data(), n, seed);
    return bytes;
}

// A device on a loopback port and a Wi-Fi link to it, brought up the way the connection code does.
class SyncEmulatorTest : public ::testing::Test {
protected:
    // InitData runs before the globals are cleared, and the progress sink and close callback are
    // set before any link traffic. Setting g_nDeviceVariant to 1 lets the start-up test see it
    // become 2 once the identity is accepted. Pinging until one WM_NET_REACHABLE arrives, and then
    // stopping the ping, leaves the socket ready for Connect.
    void SetUp() override
    {
        InitData();
        device_test::ClearDeviceGlobals();
        g_bRecordChanges = 0;
        g_bTransferring = 0;
        g_nDeviceVariant = 1;
        g_pDataProgress = &progress;
        // A rejected identity makes the view close the link, and this routes that request into the
        // same teardown the fixture uses.
        view.onCloseLink = [this] { CloseLink(); };
        ASSERT_TRUE(server.Listening());
        SetDeviceAddress("127.0.0.1", server.Port());
        // Short socket timeouts keep a stalled exchange from holding a test for long.
        link.m_NetSocket.SetTimeoutsForTesting(1000, 1000);
        // The real adapter list (loopback is in the device's subnet); the emulator answers the ping, so that the
        // tests do not depend on a machine that allows ping (the system ping has its own test).
        link.m_NetSocket.SetProbes({nullptr, [](const QString&) { return true; }});
        link.m_NetSocket.StartPing();
        ASSERT_TRUE(owner.WaitFor(WM_NET_REACHABLE, 1, 10s));
        link.m_NetSocket.StopPing(TRUE);
    }

    void TearDown() override
    {
        CloseLink();
        g_pDataProgress = nullptr;
        g_bRecordChanges = 0;
        g_bTransferring = 0;
        // The variant is left at 2, the value the sequence fixture's TearDown also sets.
        g_nDeviceVariant = 2;
        device_test::ClearDeviceGlobals();
    }

    // Connect, handshake and identity request, worker started.
    void Connect()
    {
        // Connect returns 1 when the TCP connection to the emulator succeeds.
        ASSERT_EQ(link.m_NetSocket.Connect(), 1);
        g_nLinkType = 2;
        link.m_nProgressCount = 0;
        link.SetConnected(1);
        {
            // The network flag and the handshake and identity request are set and queued under
            // g_csQueue before the I/O thread exists. This makes them the first frames the device
            // receives, which is why the rejected-identity test counts exactly two.
            std::scoped_lock lock(g_csQueue);
            g_bNetConnected = 1;
            sync.ReadSystemData(0);
        }
        link.StartIoThread();
    }

    // What the connect button does to an open link.
    void CloseLink()
    {
        // The worker is stopped before the socket is closed. The link type and network flag that
        // Connect set are then cleared, so CloseLink can run twice: once from the view callback
        // and again in TearDown.
        link.StopIoThread(TRUE);
        link.m_NetSocket.Close();
        g_nLinkType = 0;
        g_bNetConnected = 0;
    }

    // The view's handler of the identity notification, once it arrives.
    void AcceptIdentity()
    {
        ASSERT_TRUE(owner.WaitFor(WM_DEV_VERSION_RECEIVED, 1, 10s));
        // The identity check runs on the calling thread after the notification arrives, as the
        // view's handler would run it.
        sync.CheckDeviceIdentity();
    }

    void FillDevice()
    {
        // The name is written over the start of the working image, so the first bytes of image 0
        // hold "Working set" and the pattern follows. Stored slots get names only. System items 2,
        // 5, 8, 10 and 11 get patterns seeded with sub*3, for example seed 15 for item 5.
        device.SetImageBytes(0, 0, Pattern(kPresetImageSize, 5));
        device.SetImageBytes(0, 0, Name("Working set"));
        for (int slot = 1; slot <= kPresetSlotCount; ++slot)
            device.SetImageBytes(slot, 0, Name(("Stored " + std::to_string(slot)).c_str()));
        for (int sub : {2, 5, 8, 10, 11})
            device.SetSystemItem(sub, Pattern(kItemSize, std::uint8_t(sub * 3)));
    }

    testing_support::RecordingReceiver owner;
    emulator::DeviceEmulator device;
    emulator::TcpEmulatorServer server{device};
    CDeviceLink link{owner.GetSafeHwnd()};
    RecordingSyncView view;
    TestRecords records;
    CDeviceSync sync{link, view, records};
    device_test::RecordingProgress progress;
};

Bytes OutputBlocks(const std::uint8_t* image)
{
    // Takes all output blocks as one run of kOutputCount*kOutputBlockSize bytes starting at output
    // 0's offset, which treats the blocks as adjacent.
    return Slice(image + kOutputBlockOffset(0), kOutputCount * kOutputBlockSize);
}

} // namespace

TEST_F(SyncEmulatorTest, StartUpReadFillsImageBankNamesAndSystemItemsWithTheDevicesContents)
{
    FillDevice();
    Connect();
    AcceptIdentity();
    ASSERT_TRUE(owner.WaitFor(WM_DEV_PRESET_RECEIVED, 1, 20s));

    EXPECT_EQ(std::string(reinterpret_cast<const char*>(g_DeviceVersion)), device.Identity());
    // An accepted identity moves the variant from the 1 set in SetUp to 2 and turns record changes
    // on.
    EXPECT_EQ(g_nDeviceVariant, 2);
    EXPECT_EQ(g_bRecordChanges, 1);
    const Bytes working = device.Image(0);
    EXPECT_EQ(OutputBlocks(g_PresetImage), OutputBlocks(working.data()));
    // A name reply carries 13 characters, then two zeros.
    EXPECT_EQ(Slice(g_PresetImage, 15), Slice(working.data(), 15));
    for (int slot = 1; slot <= kPresetSlotCount; ++slot)
        EXPECT_EQ(Slice(PresetBankSlot(slot), 15), Slice(device.Image(slot).data(), 15)) << "slot " << slot;
    for (int sub : {2, 5, 8, 10, 11})
        EXPECT_EQ(Slice(g_SystemBlock + SystemItemOffset(sub), kItemSize), device.SystemItem(sub)) << sub;
    // The current-preset byte of the local system block must equal the device's current preset
    // after the start-up read.
    EXPECT_EQ(g_SystemBlock[kSysItem52], device.CurrentPreset());

    // One bar covers the system read and the preset: 13 system reads, then 12 output records.
    ASSERT_TRUE(owner.WaitFor(WM_DEV_COMMAND_DONE, 1, 5s));
    // 13 system reads plus 12 output reads make 25 counted frames at positions 0 to 24. The range
    // and the final position are therefore both 24.
    EXPECT_EQ(view.LastArg("SetDataProgressRange"), 24);
    const auto positions = progress.Positions();
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(positions.back(), 24);
    EXPECT_EQ(owner.Last(WM_DEV_COMMAND_DONE).lParam, 0) << "the end of a read sequence";
    EXPECT_EQ(device.RejectedFrames(), 0);
}

TEST_F(SyncEmulatorTest, ARejectedIdentityClosesTheLinkAndBlanksTheIdentity)
{
    device.SetIdentity("VIDA-A1.00");
    Connect();
    AcceptIdentity();

    EXPECT_EQ(view.Count("CloseLink"), 1);
    EXPECT_EQ(link.IsConnected(), 0);
    EXPECT_FALSE(link.HasIoThread());
    EXPECT_EQ(link.m_Command.GetCount(), 0);
    // A rejected identity leaves all kDeviceVersionSize bytes as spaces, not zeros.
    EXPECT_EQ(Slice(g_DeviceVersion, kDeviceVersionSize), Bytes(kDeviceVersionSize, ' '));
    EXPECT_EQ(g_nDeviceVariant, 1);
    EXPECT_EQ(g_bRecordChanges, 0);
    EXPECT_EQ(device.ReceivedFrames().size(), 2u) << "only the handshake and the identity request";
}

TEST_F(SyncEmulatorTest, APresetSentToASlotComesBackByteForByte)
{
    Connect();
    AcceptIdentity();
    ASSERT_TRUE(owner.WaitFor(WM_DEV_PRESET_RECEIVED, 1, 20s));
    ASSERT_TRUE(owner.WaitFor(WM_DEV_COMMAND_DONE, 1, 5s));

    device_test::FillPattern(g_PresetImage + kOutputBlockOffset(0), kOutputCount * kOutputBlockSize, 77);
    const Bytes sent = OutputBlocks(g_PresetImage);
    const Bytes name = Name("Evening");
    std::memcpy(PresetBankSlot(4), name.data(), name.size());
    // Clearing the recorded messages makes the later waits count only the completions of the send
    // and the read.
    owner.Clear();

    sync.SendPreset(4, FALSE);
    ASSERT_TRUE(owner.WaitFor(WM_DEV_COMMAND_DONE, 1, 20s));
    EXPECT_EQ(owner.Last(WM_DEV_COMMAND_DONE).lParam, 1) << "the end of a send sequence";
    EXPECT_EQ(OutputBlocks(device.Image(4).data()), sent);
    EXPECT_EQ(Slice(device.Image(4).data(), 15), Slice(name.data(), 15));
    // The name write takes position 0 and outputs 0 to 11 take positions 1 to 12, so the send
    // finishes at 12.
    EXPECT_EQ(progress.Positions().back(), 12);

    // The output blocks are zeroed before the read, so a match afterwards proves the bytes came
    // back from slot 4 on the device.
    std::memset(g_PresetImage + kOutputBlockOffset(0), 0, std::size_t(kOutputCount * kOutputBlockSize));
    sync.ReadPreset(4);
    ASSERT_TRUE(owner.WaitFor(WM_DEV_PRESET_RECEIVED, 1, 20s));
    EXPECT_EQ(owner.Last(WM_DEV_PRESET_RECEIVED).wParam, 4u);
    EXPECT_EQ(OutputBlocks(g_PresetImage), sent);
    // The mute around both transfers was undone on the device.
    ASSERT_TRUE(owner.WaitFor(WM_DEV_COMMAND_DONE, 2, 20s));
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // The queue is polled until empty, up to 10 seconds, so that the closing unmute frame has gone
    // out before the device's item 5 is compared.
    while (link.m_Command.GetCount() != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(link.m_Command.GetCount(), 0);
    EXPECT_EQ(device.SystemItem(5)[6], g_SystemBlock[kSysItem5 + 6]);
}

// A whole session over the fake HID device with the device emulator behind it, run by the real I/O worker: the
// connect, the handshake, the identity, reads of system data and of a whole record, and an edit that reaches the
// device's memory.
#include "../UsbLinkTestSupport.h"

#include "../DeviceTestFixture.h"
#include "device/link/LinkMessages.h"
#include "device/protocol/FrameBuilders.h"
#include "device/protocol/FrameFormat.h"
#include "device/usb/HidPaths.h"
#include "model/image/QueueLock.h"
#include "support/WaitUntil.h"
#include "support/emulator/DeviceEmulator.h"

#include <thread>

using namespace std::chrono_literals;
using namespace usb_test;
using emulator::Bytes;

namespace {

class UsbSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        device_test::ClearDeviceGlobals();
        ClearUsbGlobals();
        hid.AddDevice("/dev/hidraw2", 0x0483, 0x5750, 0x0200, &device);
    }
    void TearDown() override
    {
        link.StopIoThread(TRUE);
        link.m_NetSocket.StopPing(TRUE);
        usb.CloseHidDevice();
        device_test::ClearDeviceGlobals();
        ClearUsbGlobals();
    }

    // The view's USB link opening: an empty queue, the handshake read first, then the worker.
    void OpenLink()
    {
        link.m_Command.ClearQueue();
        link.m_nProgressCount = 0;
        link.SetConnected(1);
        g_bHandshakeWait = 1;
        {
            std::lock_guard lock(g_csQueue);
            link.m_Command.AddCommand(MakeSystemReadFrame(frame::kSysHandshake, 0));
        }
        link.StartIoThread();
    }
    bool WaitForEmptyQueue(std::chrono::milliseconds limit = 10s)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (link.m_Command.GetCount() != 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            QCoreApplication::processEvents(); // the parser sends some notifications and waits for them
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    QTemporaryDir dir;
    platform::SettingsStore settings{dir.filePath(QStringLiteral("settings.ini"))};
    testing_support::RecordingReceiver view;
    emulator::DeviceEmulator device;
    testing_support::FakeHidBackend hid;
    CDeviceLink link{view.GetSafeHwnd()};
    RecordingUsbOwner owner;
    CUsbLink usb{link, hid, owner, settings};
};

} // namespace

TEST_F(UsbSessionTest, ConnectHandshakeIdentityReadsAndAnEditReachTheDevice)
{
    ASSERT_EQ(usb.ConnectUsb(), 1);
    EXPECT_EQ(g_strHidPath, "/dev/hidraw2");
    OpenLink();
    ASSERT_TRUE(WaitForEmptyQueue());
    // The worker pops the answered handshake a moment before it clears the flag.
    testing_support::WaitUntil([] { return g_bHandshakeWait == 0; });
    EXPECT_EQ(g_bHandshakeWait, 0) << "the handshake was answered";

    device.SetSystemItem(10, {1, 2, 3, 4, 5, 6, 7, 8});
    device.SetImageBytes(0, 1448 + 11 * 296, Bytes(296, 0x5C));
    {
        std::lock_guard lock(g_csQueue);
        link.m_Command.AddCommand(MakeSystemReadFrame(frame::kSysIdentity, 0));
        link.m_Command.AddCommand(MakeSystemReadFrame(frame::kSysSpeakers0to7, 0));
        link.m_Command.AddCommand(MakeReadFrame(0, frame::kTypeOutput, 11, TRUE, FALSE)); // a reply of 5 reports
    }
    ASSERT_TRUE(WaitForEmptyQueue());

    // An edit of one output item goes out as an item write.
    const int itemOffset = 1448 + 9 * 296 + 280;
    const Bytes edited{9, 8, 7, 6, 5, 4, 3, 2};
    std::copy(edited.begin(), edited.end(), g_PresetImage + itemOffset);
    link.m_Command.AddCommand(MakeBlockFrame(frame::kTypeOutput, 9, 35));
    ASSERT_TRUE(WaitForEmptyQueue());
    link.StopIoThread(TRUE);

    EXPECT_EQ(std::string(reinterpret_cast<char*>(g_DeviceVersion)).substr(0, 6), "RERI-V");
    EXPECT_EQ(Bytes(g_SystemBlock + kSysItem10, g_SystemBlock + kSysItem10 + 8), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Bytes(g_PresetImage + 1448 + 11 * 296, g_PresetImage + 1448 + 12 * 296), Bytes(296, 0x5C));
    const Bytes stored = device.Image(0);
    EXPECT_EQ(Bytes(stored.begin() + itemOffset, stored.begin() + itemOffset + 8), edited);
    EXPECT_EQ(device.RejectedFrames(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.Count(WM_LINK_LOST), 0);
}

TEST_F(UsbSessionTest, ALinkObjectDestroyedWhileTheWorkerRunsItsCyclesIsLeftAloneFromThen)
{
    auto second = std::make_unique<CUsbLink>(link, hid, owner, settings);
    ASSERT_EQ(second->ConnectUsb(), 1);
    g_nLinkType = 1;
    link.SetChangeSource([] { return MakeBlockFrame(7, 0, 0); }); // an idle link polls without end
    link.SetConnected(1);
    link.StartIoThread();
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (device.ReceivedFrames().size() < 4 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(2ms);
    ASSERT_GE(device.ReceivedFrames().size(), 4u);

    second.reset(); // the worker is somewhere in its USB cycle
    const std::size_t sent = device.ReceivedFrames().size();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(device.ReceivedFrames().size(), sent) << "no cycle runs through the object that is gone";
    EXPECT_EQ(link.StopIoThread(TRUE), 1);
}

// The view's device link: the first USB attempt against the fake HID device with the emulator behind it, and
// edits made through the view reaching the emulator's memory over the connected Wi-Fi link.
#include "ViewFixture.h"

#include "device/link/LinkFlags.h"
#include "device/protocol/FrameBuilders.h"
#include "device/protocol/FrameFormat.h"
#include "model/image/QueueLock.h"
#include "model/text/TextFields.h"
#include "support/ConnectedLink.h"
#include "support/WaitUntil.h"
#include "support/emulator/DeviceEmulator.h"

using namespace view_test;

namespace {

class ViewLinkTest : public ViewFixture {
protected:
    void TearDown() override
    {
        StopLinkThreads();
        if (view)
            view->Usb().CloseHidDevice();
        ViewFixture::TearDown();
    }
    bool WaitForEmptyQueue()
    {
        return testing_support::WaitUntil([&] { return view->Link().m_Command.GetCount() == 0; });
    }
    emulator::DeviceEmulator device;
};

} // namespace

TEST_F(ViewLinkTest, TheFirstUsbAttemptEmptiesTheQueueReadsHandshakeAndIdentityAndStartsBothThreads)
{
    hid.AddDevice("/dev/hidraw2", 0x0483, 0x5750, 0x0200, &device);
    StartQuietly();
    // A frame queued while nothing was connected must never reach the device.
    view->Link().m_Command.AddCommand(MakeBlockFrame(frame::kTypeOutput, 3, 35));
    view->OnStartUsbLink();

    EXPECT_TRUE(view->Link().HasIoThread());
    EXPECT_TRUE(view->Link().m_NetSocket.IsPingRunning());
    EXPECT_EQ(view->Link().IsConnected(), 1);
    EXPECT_EQ(g_nLinkType, 1);
    ASSERT_TRUE(WaitForEmptyQueue());
    const auto frames = device.ReceivedFrames();
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames[0].type, frame::kTypeSystem);
    EXPECT_EQ(frames[0].channel, frame::kSysHandshake);
    EXPECT_EQ(frames[1].channel, frame::kSysIdentity);
    // The full read that follows may already ask for output 3: only a write of its item 35 is the stale frame.
    for (const auto& f : frames)
        EXPECT_FALSE(f.command == frame::kCmdWrite && f.type == frame::kTypeOutput && f.channel == 3 && f.index == 35)
            << "the stale frame was sent";
}

TEST_F(ViewLinkTest, WithoutADeviceOnlyTheWatchdogStarts)
{
    StartQuietly();
    view->Link().m_Command.AddCommand(MakeBlockFrame(frame::kTypeOutput, 3, 35));
    EXPECT_EQ(view->OnStartUsbLink(), 1);
    EXPECT_TRUE(view->Link().m_NetSocket.IsPingRunning());
    EXPECT_FALSE(view->Link().HasIoThread());
    EXPECT_EQ(view->Link().IsConnected(), 0);
    EXPECT_EQ(view->Link().m_Command.GetCount(), 1) << "nothing to open, nothing emptied";
}

TEST_F(ViewLinkTest, APresetNameGivenWhileConnectedReachesTheDevice)
{
    StartQuietly();
    testing_support::ConnectedLink link(view->Link(), view->Sync(), ChangePumpPending());
    ASSERT_TRUE(link.Connect());

    view->SetPresetName(QStringLiteral("Evening"));
    ASSERT_TRUE(link.WaitUntilSent());
    const auto image = link.device.Image(0);
    EXPECT_EQ(BytesToString(image.data(), kPresetNameSize), "Evening");
    EXPECT_EQ(link.device.RejectedFrames(), 0);

    // A master level out of range is put back, under the queue lock, while the worker runs.
    g_SystemBlock[kSysItem5] = 70;
    view->RefreshPages();
    EXPECT_EQ(g_SystemBlock[kSysItem5], 60);
    link.Close();
}

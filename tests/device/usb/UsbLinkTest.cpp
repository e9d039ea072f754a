// The USB link against the fake HID stack: choosing and opening a device, the in-use record shared between
// instances, the reports a frame travels in, the cycle's time limits on a test clock, and device changes.
#include "../UsbLinkTestSupport.h"

#include "device/link/LinkMessages.h"
#include "device/protocol/FrameBuilders.h"
#include "support/emulator/DeviceEmulator.h"

#include <thread>

using namespace std::chrono_literals;
using namespace usb_test;

namespace {

// Builds a frame of n bytes holding 1, 2, …, n, so each byte's position can be checked after the
// frame is split over reports; for n = 3 the buffer is {1, 2, 3} with length 3.
std::unique_ptr<CSendData> FrameOfLength(int n)
{
    auto frame = std::make_unique<CSendData>();
    std::vector<BYTE> bytes(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        bytes[std::size_t(i)] = BYTE(i + 1);
    frame->SetBuffer(std::move(bytes));
    frame->SetLength(n);
    return frame;
}

// Adds a connect step and a count of link-lost posts on top of the shared fake HID stack,
// settings, link and recording view of UsbLinkFixture.
class UsbLinkTest : public UsbLinkFixture {
protected:
    // Opens the device as the program's USB connect does and marks the link connected.
    void Connect(const char* path)
    {
        // The path is set before the connect so ConnectUsb finds it remembered and, while it is
        // free, opens it directly without enumerating.
        g_strHidPath = path;
        ASSERT_EQ(usb.ConnectUsb(), 1);
        link.SetConnected(1);
    }
    int LinkLostPosts()
    {
        // Posted messages reach the recording view only once the Qt event loop runs, so it is
        // pumped before counting.
        QCoreApplication::processEvents();
        return view.Count(WM_LINK_LOST);
    }
};

} // namespace

TEST_F(UsbLinkTest, TheConnectTakesTheSecondDeviceWhenAnotherInstanceHoldsTheFirst)
{
    hid.AddDevice(kFirst);
    hid.AddDevice(kSecond);
    // A second store over the same settings file, as another running instance would have, marks
    // the first path in use with "0", so the connect passes over it.
    platform::SettingsStore otherInstance(SettingsFile());
    otherInstance.SetString(CUsbLink::kUsbKey, kFirst, "0");

    ASSERT_EQ(usb.ConnectUsb(), 1);
    EXPECT_EQ(g_strHidPath, kSecond);
    EXPECT_EQ(g_nLinkType, 1);
    EXPECT_EQ(g_bUsbOpen, 1);
    EXPECT_EQ(hid.OpenHandles(kSecond), 1);
    EXPECT_EQ(hid.OpenHandles(kFirst), 0);
    EXPECT_EQ(otherInstance.GetString(CUsbLink::kUsbKey, kSecond), QStringLiteral("0")) << "seen by the other instance";
    // Opening the device while the link is not connected clears the owner's network retries
    // exactly once.
    EXPECT_EQ(owner.netReconnectClears, 1) << "an open while nothing is connected clears the network retries";
}

TEST_F(UsbLinkTest, ARememberedFreePathIsOpenedWithoutEnumerating)
{
    hid.AddDevice(kFirst);
    hid.AddDevice(kSecond);
    g_strHidPath = kSecond;
    ASSERT_EQ(usb.ConnectUsb(), 1);
    EXPECT_EQ(g_strHidPath, kSecond);
    EXPECT_EQ(hid.Enumerations(), 0);

    // Once it is marked in use (by this instance or another), the next connect enumerates and takes another.
    link.SetConnected(1);
    usb.CloseHidDevice();
    ASSERT_EQ(usb.ConnectUsb(), 1);
    EXPECT_EQ(g_strHidPath, kFirst);
    EXPECT_EQ(hid.Enumerations(), 1);
    EXPECT_EQ(owner.netReconnectClears, 1) << "not while a link is connected";
}

TEST_F(UsbLinkTest, NoFreeDeviceConnectsNothing)
{
    hid.AddDevice(kFirst);
    hid.AddDevice(kSecond);
    // An open handle held outside the link makes the first path busy in the fake stack, and the
    // second is marked in use in settings, so no device is free and every connect global stays
    // cleared.
    const auto heldByAnotherProgram = hid.Open(kFirst);
    settings.SetString(CUsbLink::kUsbKey, kSecond, "0");
    EXPECT_EQ(usb.ConnectUsb(), 0);
    EXPECT_TRUE(g_strHidPath.isEmpty());
    EXPECT_EQ(g_nLinkType, 0);
    EXPECT_EQ(g_bUsbOpen, 0);
}

TEST_F(UsbLinkTest, OnlyDevicesWithTheProcessorsVendorProductAndReleaseAreListed)
{
    // Only vendor 0x0483, product 0x5750 and release 0x0200 pass: hidraw1 differs in vendor,
    // hidraw2 in product and hidraw3 in release, leaving hidraw0 and hidraw4 in enumeration order.
    hid.AddDevice("/dev/hidraw0", 0x0483, 0x5750, 0x0200);
    hid.AddDevice("/dev/hidraw1", 0x0484, 0x5750, 0x0200);
    hid.AddDevice("/dev/hidraw2", 0x0483, 0x5751, 0x0200);
    hid.AddDevice("/dev/hidraw3", 0x0483, 0x5750, 0x0201);
    hid.AddDevice("/dev/hidraw4", 0x0483, 0x5750, 0x0200);
    EXPECT_EQ(usb.EnumHidDevices(), 1);
    EXPECT_EQ(g_arrHidPaths, (QStringList{"/dev/hidraw0", "/dev/hidraw4"}));
}

TEST_F(UsbLinkTest, AnEnumerationThatFindsNoDeviceEmptiesTheInUseKeyOfEveryInstance)
{
    platform::SettingsStore otherInstance(SettingsFile());
    // The values written here by another instance must go too: with no matching device the key is
    // emptied but kept, and the open flag drops to 0.
    otherInstance.SetString(CUsbLink::kUsbKey, "/dev/hidraw5", "0");
    otherInstance.SetString(CUsbLink::kUsbKey, "/dev/hidraw6", "0");
    g_bUsbOpen = 1;
    hid.AddDevice("/dev/hidraw7", 0x046D, 0xC52B, 0x1200); // some other HID device

    EXPECT_EQ(usb.EnumHidDevices(), 0);
    EXPECT_TRUE(otherInstance.KeyExists(CUsbLink::kUsbKey));
    EXPECT_TRUE(otherInstance.ValueNames(CUsbLink::kUsbKey).isEmpty());
    EXPECT_EQ(g_bUsbOpen, 0);
}

TEST_F(UsbLinkTest, TheInUseRecordMarksAndFreesPathsByName)
{
    // With the key deleted, the first look at a path creates the key again and reports the path
    // free.
    usb.DeleteUsbRegistryKey();
    EXPECT_EQ(usb.IsUsbPathFree(kFirst), 1);
    EXPECT_TRUE(settings.KeyExists(CUsbLink::kUsbKey)) << "a missing key is created by the first look";

    g_strHidPath = kFirst;
    usb.MarkUsbPathInUse();
    EXPECT_EQ(usb.IsUsbPathFree(kFirst), 0);
    EXPECT_EQ(usb.IsUsbPathFree(kSecond), 1);
    EXPECT_EQ(settings.GetString(CUsbLink::kUsbKey, kFirst), QStringLiteral("0"));
    usb.DeleteUsbPathValue();
    EXPECT_EQ(usb.IsUsbPathFree(kFirst), 1);

    // Reset keeps the key and drops every value; delete removes the key itself; create brings it
    // back empty.
    usb.MarkUsbPathInUse();
    usb.ResetUsbRegistryKey();
    EXPECT_TRUE(settings.KeyExists(CUsbLink::kUsbKey));
    EXPECT_TRUE(settings.ValueNames(CUsbLink::kUsbKey).isEmpty());
    usb.DeleteUsbRegistryKey();
    EXPECT_FALSE(settings.KeyExists(CUsbLink::kUsbKey));
    usb.CreateUsbRegistryKey();
    EXPECT_TRUE(settings.KeyExists(CUsbLink::kUsbKey));
}

TEST_F(UsbLinkTest, AFrameTravelsInReportsOfSixtyFourBytesAfterAZeroReportId)
{
    struct Case {
        int frameLength;
        int reports;
    };
    // Cases: 24 and 64 bytes fit one report, 65 needs two, and 200 = 3 × 64 + 8 needs four, the
    // last carrying 8 frame bytes and 56 zeros.
    hid.AddDevice(kFirst);
    Connect(kFirst);
    // The fake keeps every report written to the path, so this counts those from earlier cases and
    // only the new ones are checked.
    int written = 0;
    for (const Case c : {Case{24, 1}, Case{64, 1}, Case{65, 2}, Case{200, 4}}) {
        // The queue is cleared so the new frame is its head and the only frame written.
        link.m_Command.ClearQueue();
        link.m_Command.AddCommand(FrameOfLength(c.frameLength));
        EXPECT_EQ(usb.UsbWriteHead(), 1);
        const auto reports = hid.WrittenReports(kFirst);
        ASSERT_EQ(int(reports.size()) - written, c.reports) << c.frameLength;
        std::vector<BYTE> frameBytes;
        for (std::size_t r = std::size_t(written); r < reports.size(); ++r) {
            ASSERT_EQ(reports[r].size(), 65u);
            EXPECT_EQ(reports[r][0], 0) << "report id";
            frameBytes.insert(frameBytes.end(), reports[r].begin() + 1, reports[r].end());
        }
        // Each report's 64 bytes after the id are joined; the first frameLength bytes must be 1,
        // 2, … and the padding after them zero.
        for (int i = 0; i < int(frameBytes.size()); ++i)
            ASSERT_EQ(frameBytes[std::size_t(i)], i < c.frameLength ? BYTE(i + 1) : 0) << c.frameLength << " @" << i;
        written = int(reports.size());

        // Written once: until it is answered or rewound the next cycle only reads.
        EXPECT_EQ(usb.UsbWriteHead(), 1);
        EXPECT_EQ(int(hid.WrittenReports(kFirst).size()), written);
    }
}

TEST_F(UsbLinkTest, AnEmptyQueueFetchesTheNextChangeAndSendsNothing)
{
    // With nothing queued, the write step pulls the next change from the change source into the
    // queue, returns 0 and writes no report.
    hid.AddDevice(kFirst);
    Connect(kFirst);
    link.SetChangeSource([] { return MakeBlockFrame(7, 0, 0); });
    EXPECT_EQ(usb.UsbWriteHead(), 0);
    EXPECT_EQ(link.m_Command.GetCount(), 1);
    EXPECT_TRUE(hid.WrittenReports(kFirst).empty());
}

TEST_F(UsbLinkTest, ADeviceSendingOnlyAllZeroReportsIsLostThreeSecondsAfterTheCycleStart)
{
    hid.AddDevice(kFirst);
    Connect(kFirst);
    // A zero report every 250 ms on the test clock: 3000 ms is not more than 3 s, so the 13th
    // report, at 3250 ms, ends the cycle with one link-lost post whose lParam is 0.
    hid.AnswerWithZeroReports(kFirst, 250ms);
    link.m_Command.AddCommand(MakeBlockFrame(7, 0, 0));
    const auto start = clock.Now();
    usb.UsbDataCycle();
    EXPECT_EQ(Elapsed(start), 3250ms) << "the first report after more than 3 s ends the cycle";
    EXPECT_EQ(LinkLostPosts(), 1);
    EXPECT_EQ(view.Messages().back().lParam, 0);
    EXPECT_EQ(link.m_Command.GetCount(), 1) << "nothing answered the frame";
}

TEST_F(UsbLinkTest, ASilentDeviceIsLostWhenTheReadWaitsFiveSeconds)
{
    hid.AddDevice(kFirst);
    Connect(kFirst);
    // Nothing answers, so the single read waits the full 5 s on the test clock before the link is
    // reported lost.
    link.m_Command.AddCommand(MakeBlockFrame(7, 0, 0));
    const auto start = clock.Now();
    usb.UsbDataCycle();
    EXPECT_EQ(Elapsed(start), 5000ms);
    EXPECT_EQ(LinkLostPosts(), 1);
}

TEST_F(UsbLinkTest, AFailedReadEndsTheCycleAndTheWorkerStops)
{
    hid.AddDevice(kFirst);
    Connect(kFirst);
    // The same link type the connect sets in the first test, so the worker runs USB cycles; the
    // change source keeps it supplied with frames to write.
    g_nLinkType = 1;
    link.SetChangeSource([] { return MakeBlockFrame(7, 0, 0); });
    hid.RemoveDevice(kFirst); // gone without a notification yet: every read fails
    link.StartIoThread();
    ASSERT_TRUE(view.WaitFor(WM_LINK_LOST, 1, 5s));
    // The worker stops after posting the loss, so stopping it still succeeds and leaves no thread
    // behind.
    EXPECT_EQ(link.StopIoThread(TRUE), 1);
    EXPECT_FALSE(link.HasIoThread());
}

TEST_F(UsbLinkTest, AClosedHandleIsReopenedOnTheSamePathAndTheHeadWrittenAgain)
{
    hid.AddDevice(kFirst);
    Connect(kFirst);
    link.m_Command.AddCommand(FrameOfLength(24));
    ASSERT_EQ(usb.UsbWriteHead(), 1);
    // Closing the handle under a connected link makes the next write step reopen the same path
    // instead of reporting a loss.
    usb.CloseHidDevice();
    EXPECT_EQ(hid.OpenHandles(kFirst), 0);

    EXPECT_EQ(usb.UsbWriteHead(), 0) << "the reopen cycle reads nothing";
    EXPECT_EQ(hid.OpenHandles(kFirst), 1);
    // The reopened handle gets the head rewound and written again: two one-report writes of the
    // 24-byte frame in all.
    EXPECT_EQ(usb.UsbWriteHead(), 1);
    EXPECT_EQ(hid.WrittenReports(kFirst).size(), 2u) << "rewound and written again";
    EXPECT_EQ(LinkLostPosts(), 0);

    usb.CloseHidDevice();
    // With the device gone the single reopen attempt fails and posts one link lost.
    hid.RemoveDevice(kFirst);
    EXPECT_EQ(usb.UsbWriteHead(), 0);
    EXPECT_EQ(LinkLostPosts(), 1) << "the one reopen attempt failed";
}

// ---- Device changes ----

TEST_F(UsbLinkTest, AnArrivalWhileDisconnectedConnectsOnlyTheProcessor)
{
    const DeviceInterfaceChange keyboard{DBT_DEVTYP_DEVICEINTERFACE, "/dev/hidraw3"};
    const DeviceInterfaceChange oldFirmware{DBT_DEVTYP_DEVICEINTERFACE, "/dev/hidraw4"};
    const DeviceInterfaceChange processor{DBT_DEVTYP_DEVICEINTERFACE, "/dev/hidraw5"};
    // The keyboard differs in vendor and product, the old firmware only in release 0x0100; both
    // arrivals are handled (TRUE) yet neither connects.
    hid.AddDevice("/dev/hidraw3", 0x046D, 0xC52B, 0x1200);
    hid.AddDevice("/dev/hidraw4", 0x0483, 0x5750, 0x0100);
    EXPECT_EQ(usb.OnDeviceChange(DBT_DEVICEARRIVAL, &keyboard), TRUE);
    EXPECT_EQ(usb.OnDeviceChange(DBT_DEVICEARRIVAL, &oldFirmware), TRUE);
    EXPECT_TRUE(owner.connectedPaths.isEmpty());

    // The processor arrives with the fake's default attributes, but a running firmware update
    // keeps it from being connected until the flag drops.
    hid.AddDevice("/dev/hidraw5");
    owner.updateRunning = true;
    usb.OnDeviceChange(DBT_DEVICEARRIVAL, &processor);
    EXPECT_TRUE(owner.connectedPaths.isEmpty()) << "not during a firmware update";
    owner.updateRunning = false;
    usb.OnDeviceChange(DBT_DEVICEARRIVAL, &processor);
    EXPECT_EQ(owner.connectedPaths, QStringList{"/dev/hidraw5"});

    // Once a USB link is connected, a further arrival is ignored.
    link.SetConnected(1);
    g_nLinkType = 1;
    usb.OnDeviceChange(DBT_DEVICEARRIVAL, &processor);
    EXPECT_EQ(owner.connectedPaths.size(), 1) << "a second device while connected changes nothing";
}

// Runs the removal once with kUpdateCodeStart and once with kUpdateCodeBoot as the owner's update
// code.
class UsbRemovalTest : public UsbLinkTest, public ::testing::WithParamInterface<int> {};

TEST_P(UsbRemovalTest, RemovalOfTheOpenDeviceDuringTheUpdateStartOnlyLetsGoOfIt)
{
    const int code = GetParam();
    hid.AddDevice(kFirst);
    hid.AddDevice(kSecond);
    Connect(kFirst);
    owner.updateCode = code;
    hid.RemoveDevice(kFirst);
    // The upper-case name must still match the open path for the removal to count as the open
    // device.
    const DeviceInterfaceChange removed{DBT_DEVTYP_DEVICEINTERFACE, "/DEV/HIDRAW0"}; // names compare without case
    usb.OnDeviceChange(DBT_DEVICEREMOVECOMPLETE, &removed);

    EXPECT_EQ(link.IsConnected(), 1) << "the link itself stays up";
    EXPECT_EQ(owner.closes, 0);
    EXPECT_EQ(owner.failuresShown, 0);
    EXPECT_EQ(g_strHidPath, kFirst);
    EXPECT_TRUE(MarkedInUse(settings, kFirst));
    // Only the start step lets go of the handle; at the boot step the handle stays open, and in
    // both the path stays recorded and marked in use.
    EXPECT_EQ(g_bUsbOpen, code == kUpdateCodeStart ? 0 : 1) << std::hex << code;
}

INSTANTIATE_TEST_SUITE_P(UpdateSteps, UsbRemovalTest, ::testing::Values(kUpdateCodeStart, kUpdateCodeBoot));

TEST_F(UsbLinkTest, RemovalOfTheOpenDeviceDuringAnyOtherExchangeClosesTheLink)
{
    // Run without and with firmware mode; the owner is reset so each pass counts its own closes
    // and failures.
    for (const int firmwareMode : {0, 1}) {
        SCOPED_TRACE(firmwareMode);
        owner = RecordingUsbOwner{};
        hid.AddDevice(kFirst);
        Connect(kFirst);
        g_bFirmwareMode = firmwareMode;
        // In firmware mode a nonzero update code that is neither the start nor the boot code is
        // set, so the removal closes the link.
        owner.updateCode = firmwareMode ? 0x37 : 0;
        hid.RemoveDevice(kFirst);
        const DeviceInterfaceChange removed{DBT_DEVTYP_DEVICEINTERFACE, kFirst};
        usb.OnDeviceChange(DBT_DEVICEREMOVECOMPLETE, &removed);

        EXPECT_EQ(g_bUsbOpen, 0);
        EXPECT_EQ(owner.closes, 1);
        EXPECT_EQ(owner.failuresShown, firmwareMode ? 0 : 1) << "the update reports its own failure";
        EXPECT_FALSE(MarkedInUse(settings, kFirst));
        EXPECT_TRUE(g_strHidPath.isEmpty());
        EXPECT_EQ(g_bFirmwareMode, 0);
        EXPECT_TRUE(g_arrHidPaths.isEmpty());
        // The state is put back as the view's close would leave it, so the next pass can connect
        // afresh.
        usb.CloseHidDevice(); // the view's close after CloseLinkForRemoval
        link.SetConnected(0);
        g_nLinkType = 0;
    }
}

TEST_F(UsbLinkTest, RemovalOfAnUnrelatedDeviceLeavesTheOpenLinkAlone)
{
    emulator::DeviceEmulator device;
    // An emulator behind the open device lets a real exchange run after the unrelated removals.
    hid.AddDevice(kFirst, 0x0483, 0x5750, 0x0200, &device);
    hid.AddDevice(kSecond);
    hid.AddDevice("/dev/hidraw9", 0x046D, 0xC52B, 0x1200);
    Connect(kFirst);
    for (const char* path : {kSecond, "/dev/hidraw9"}) {
        hid.RemoveDevice(path);
        const DeviceInterfaceChange removed{DBT_DEVTYP_DEVICEINTERFACE, path};
        usb.OnDeviceChange(DBT_DEVICEREMOVECOMPLETE, &removed);
    }
    // The removed paths leave the path list, but the open handle, the open flag and the owner stay
    // untouched.
    EXPECT_EQ(g_arrHidPaths, QStringList{kFirst});
    EXPECT_TRUE(usb.IsHidDeviceOpen());
    EXPECT_EQ(g_bUsbOpen, 1);
    EXPECT_EQ(owner.closes, 0);

    link.m_Command.AddCommand(MakeBlockFrame(7, 0, 0));
    usb.UsbDataCycle();
    // The block frame is answered and leaves the queue.
    EXPECT_EQ(link.m_Command.GetCount(), 0) << "the next exchange still works";
    EXPECT_EQ(LinkLostPosts(), 0);

    usb.CloseHidDevice();
    EXPECT_EQ(hid.OpenHandles(kFirst), 0) << "and closing releases the one handle";
}

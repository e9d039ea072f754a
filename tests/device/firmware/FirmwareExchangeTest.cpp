// Whole updates against the emulator's firmware loader, over loopback TCP and over the fake HID device, with the
// I/O worker running the firmware cycles: a good loader ends in WM_DEV_FIRMWARE_DONE, a loader that fails a step
// ends in WM_LINK_LOST, and either way the link can be opened again afterwards.
#include "../FirmwareTestSupport.h"
#include "../UsbLinkTestSupport.h"

#include "device/firmware/UpgradeFilePath.h"
#include "device/link/DeviceLink.h"
#include "device/link/LinkFlags.h"
#include "device/link/LinkMessages.h"
#include "device/protocol/DeviceMessages.h"
#include "device/usb/UsbLink.h"
#include "platform/Language.h"
#include "support/FakeHidBackend.h"
#include "support/FinishesUnaided.h"
#include "support/FirmwareLink.h"
#include "support/RecordingReceiver.h"
#include "support/WaitUntil.h"
#include "support/emulator/EmulatorLoader.h"
#include "support/emulator/TcpEmulatorServer.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>

using namespace firmware_test;
using namespace std::chrono_literals;
using testing_support::WaitUntil;
using emulator::Bytes;
using emulator::EmulatorLoader;
using emulator::LoaderFailure;
using emulator::LoaderStep;

namespace {

// The status text the English strings give for a finished update. SetUp sets g_nLanguage to 0, so
// the comparisons see these strings.
const QString kDone = QStringLiteral("Update successfully");

// One way for the emulated loader to fail: the step it fails at, how it fails, which occurrence of
// that step, and whether the test file holds a DSP image.
struct FailureCase {
    const char* name;
    LoaderStep step;
    LoaderFailure how;
    int occurrence;
    bool dspFile; // the file has a DSP part
};

class FirmwareExchangeTest : public ::testing::Test {
protected:
    // The shared flags are reset so that a cancel or firmware mode left over from another test
    // cannot end or change this update. The shortened timing keeps failing cases to fractions of a
    // second.
    void SetUp() override
    {
        g_nLanguage = 0;
        g_bFirmwareMode = 0;
        g_bUpgradeCancel = 0;
        Firmware().SetTimingForTesting(firmware_test::FastTiming());
    }
    void TearDown() override
    {
        g_bFirmwareMode = 0;
        g_bUpdateDone = 0;
        g_nLinkType = 0;
        g_strUpgradeFile.clear();
    }

    // The file is written under the same name each time, so a later call replaces the earlier
    // file. A load that is not accepted stops the test at once.
    void LoadFile(const QByteArray& bytes)
    {
        g_strUpgradeFile = WriteFile(dir, QStringLiteral("update.bin"), bytes);
        ASSERT_EQ(Firmware().LoadUpdateFile(), 1);
    }

    // Waits for the outcome of the update: WM_DEV_FIRMWARE_DONE or WM_LINK_LOST.
    UINT Outcome() { return testing_support::UpdateOutcome(view); }

    // 5958 DSP frames of 44 bytes give 262152 bytes, which is the 0x3FFFF-byte image and 9 padding
    // bytes. The padding must arrive as zeros. With no MCU part, both the header and the checksum
    // fall back: the header is empty and XorChecksum returns its seed.
    void ExpectCompleteUpdate(const QByteArray& dsp, const QByteArray& mcu)
    {
        EXPECT_TRUE(WaitUntil([&] { return loader.Finished(); }, 20s));
        EXPECT_TRUE(loader.Problems().empty()) << loader.Problems().front();
        const Bytes received = loader.DspData();
        ASSERT_EQ(received.size(), dsp.isEmpty() ? 0u : 5958u * 44);
        EXPECT_TRUE(std::equal(dsp.begin(), dsp.end(), received.begin(),
                               [](char a, std::uint8_t b) { return std::uint8_t(a) == b; }));
        EXPECT_TRUE(std::all_of(received.begin() + dsp.size(), received.end(), [](std::uint8_t b) { return b == 0; }));
        EXPECT_EQ(loader.McuHeader(), mcu.isEmpty() ? Bytes{} : Bytes(mcu.begin(), mcu.begin() + 4));
        EXPECT_EQ(loader.EndChecksum(), XorChecksum(mcu));
        // The worker moves the bar to its end just after it has posted the end of the update.
        WaitUntil([&] { return dialog.progress.pos == dialog.progress.upper; });
        EXPECT_EQ(dialog.progress.pos, dialog.progress.upper);
        EXPECT_EQ(dialog.status.Last(), kDone);
        EXPECT_EQ(g_bUpdateDone, 1);
    }

    void ExpectFailedUpdate(UINT outcome)
    {
        EXPECT_EQ(outcome, WM_LINK_LOST);
        // Posted messages are delivered first, so a WM_DEV_FIRMWARE_DONE sent after the failure
        // would still be counted.
        QCoreApplication::processEvents();
        EXPECT_EQ(view.Count(WM_DEV_FIRMWARE_DONE), 0);
        EXPECT_FALSE(dialog.status.Texts().contains(kDone)) << dialog.status.Texts().join(" / ").toStdString();
        EXPECT_EQ(g_bUpdateDone, 0);
    }

    // The link losing the answer of an MCU data frame once, after the device took the frame: since the loader
    // appends MCU data as it comes, that frame must not go again. The update fails, told once, and a new update
    // on a clean link completes.
    void LoseTheAnswerOfAnMcuDataFrame()
    {
        // The body is six chunks less five bytes, so it takes six data frames and the last of them
        // is short. The answer of the third frame is dropped, so a correct sender stops after
        // three frames.
        constexpr int kTaken = 3;
        const QByteArray mcu = Pattern(4 + 6 * update::kMcuChunk - 5, 44);
        LoadFile(McuFile(mcu));
        loader.FailAt(LoaderStep::McuData, LoaderFailure::Drop, kTaken);
        StartUpdate();
        ExpectFailedUpdate(Outcome());
        // Once the worker has stopped and the queued messages are processed, no later report can
        // arrive, so the count of exactly one WM_LINK_LOST is final.
        link.StopIoThread(TRUE);
        QCoreApplication::processEvents();
        EXPECT_EQ(view.Count(WM_LINK_LOST), 1);
        EXPECT_EQ(loader.FramesOf(update::kMcuData), kTaken);
        // The loader keeps what it took: exactly the first three chunks after the 4-byte header,
        // with no repeat of the third chunk.
        const QByteArray taken = mcu.mid(update::kMcuHeaderSize, kTaken * update::kMcuChunk);
        EXPECT_EQ(loader.McuData(), Bytes(taken.begin(), taken.end()));
        EXPECT_EQ(loader.FramesOf(update::kEnd), 0);

        // The second half checks that the failure left nothing behind. The link must reconnect,
        // and the failure is switched off with occurrence -1 before a full MCU-only update is run.
        ASSERT_TRUE(ConnectAgain());
        CloseLink();
        loader.FailAt(LoaderStep::McuData, LoaderFailure::Drop, -1);
        view.Clear();
        dialog.status.Clear();
        LoadFile(McuFile(mcu));
        StartUpdate();
        ASSERT_EQ(Outcome(), UINT(WM_DEV_FIRMWARE_DONE));
        ExpectCompleteUpdate({}, mcu);
    }

    // Each transport subclass supplies its own update object and its own ways to open, reopen and
    // close the link. The shared checks above run unchanged over TCP and USB.
    virtual CFirmwareUpdate& Firmware() = 0;
    // The link reopened in firmware-update mode, as the update dialog does it.
    virtual void StartUpdate() = 0;
    // The link opens again in the normal mode and the device answers.
    virtual bool ConnectAgain() = 0;
    virtual void CloseLink() = 0;

    // These base members are built before any subclass member. The subclass's update object and
    // transport can therefore refer to link, firmwareView and device.
    QTemporaryDir dir;
    testing_support::RecordingReceiver view;
    emulator::DeviceEmulator device;
    EmulatorLoader loader{device};
    // The recorders stand in for the dialog's controls for the whole test. The bar's upper bound
    // of 5000 is the value ExpectCompleteUpdate waits for the position to reach.
    PublishedDialog dialog{5000};
    RecordingFirmwareView firmwareView;
    CDeviceLink link{view.GetSafeHwnd()};
};

// ---- TCP ----

class NetFirmwareTest : public FirmwareExchangeTest {
protected:
    void SetUp() override
    {
        FirmwareExchangeTest::SetUp();
        // Each test starts with the link already reaching the emulator through the loopback
        // server. If it cannot, the test stops here.
        ASSERT_TRUE(testing_support::ReachEmulator(link, server, view));
    }
    void TearDown() override
    {
        testing_support::CloseNetLink(link);
        FirmwareExchangeTest::TearDown();
    }

    void StartUpdate() override { ASSERT_TRUE(testing_support::OpenNetForUpdate(link)); }
    bool ConnectAgain() override { return testing_support::NetConnectsAgain(link, view); }
    void CloseLink() override { link.m_NetSocket.Close(); }

    CFirmwareUpdate& Firmware() override { return firmware; }

    // firmware is declared before server, so it is destroyed after the server. Both live for the
    // whole test.
    CFirmwareUpdate firmware{link, firmwareView};
    emulator::TcpEmulatorServer server{device};
};

TEST_F(NetFirmwareTest, CompleteUpdateEndsInFirmwareDone)
{
    const QByteArray mcu = Pattern(4 + 150, 40);
    LoadFile(LongFile(&mcu));
    // The loader restarts after the end command. After the worker stops, exactly one restart must
    // be seen, and a normal connection must then succeed.
    loader.RestartAfterEnd(true);
    StartUpdate();
    ASSERT_EQ(Outcome(), UINT(WM_DEV_FIRMWARE_DONE));
    ExpectCompleteUpdate(DspImage(), mcu);
    // The DSP part is erased once. An MCU-only file queues no 0x3A frame, as
    // McuOnlyUpdateSendsTheChecksumOfItsImage checks.
    EXPECT_EQ(loader.FramesOf(0x3A), 1);
    // Only the first four texts are compared. The later progress texts depend on timing.
    EXPECT_EQ(dialog.status.Texts().mid(0, 4),
              (QStringList{QStringLiteral("Connected NetWork"), QStringLiteral("Firmware update begins Do not interrupt"),
                           QStringLiteral("Erasing......"), QStringLiteral("Programming Do not interrupt")}));
    link.StopIoThread(TRUE);
    EXPECT_EQ(loader.Restarts(), 1);
    EXPECT_TRUE(ConnectAgain());
}

TEST_F(NetFirmwareTest, EndCommandIsNotWaitedFor)
{
    const QByteArray mcu = Pattern(4 + 60, 41);
    LoadFile(McuFile(mcu));
    // The loader gives no reply to the end command, yet the update is still reported done. This
    // shows that the worker does not wait on that reply.
    loader.FailAt(LoaderStep::End, LoaderFailure::Silence);
    StartUpdate();
    EXPECT_EQ(Outcome(), UINT(WM_DEV_FIRMWARE_DONE));
    EXPECT_EQ(dialog.status.Last(), kDone);
}

TEST_F(NetFirmwareTest, AnOrderlyCloseByTheDeviceIsReconnectedLikeAReset)
{
    const QByteArray mcu = Pattern(4 + 150, 43);
    LoadFile(LongFile(&mcu));
    // The device closes the connection in an orderly way at a DSP data frame. Two server
    // connections show that the link connected again and the update went on to complete.
    loader.FailAt(LoaderStep::DspData, LoaderFailure::Close, 4);
    StartUpdate();
    ASSERT_EQ(Outcome(), UINT(WM_DEV_FIRMWARE_DONE));
    ExpectCompleteUpdate(DspImage(), mcu);
    EXPECT_EQ(server.Connections(), 2);
}

TEST_F(NetFirmwareTest, FailingLoaderEndsTheUpdateAndTheLinkOpensAgain)
{
    const FailureCase cases[] = {
        // First: a loader that failed an update stays in loader mode.
        {"misses the boot pattern", LoaderStep::Boot, LoaderFailure::Refuse, 0, false},
        {"stays busy erasing", LoaderStep::Erase, LoaderFailure::Refuse, 0, true},
        {"refuses a DSP data frame", LoaderStep::DspData, LoaderFailure::Refuse, 3, true},
        {"silent at an MCU data frame", LoaderStep::McuData, LoaderFailure::Silence, 0, false},
    };
    const QByteArray mcu = Pattern(4 + 200, 42);
    // The cases share one fixture. Each case clears the recorders, checks that the link opens
    // again after its failure, closes the link, and switches its failure off before the next case
    // arms a new one.
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        loader.FailAt(c.step, c.how, c.occurrence);
        LoadFile(c.dspFile ? LongFile(&mcu) : McuFile(mcu));
        view.Clear();
        dialog.status.Clear();
        StartUpdate();
        ExpectFailedUpdate(Outcome());
        // The worker is stopped before the reconnect, so the failed update's cycles cannot run
        // against the new connection.
        link.StopIoThread(TRUE);
        EXPECT_TRUE(ConnectAgain());
        CloseLink();
        loader.FailAt(c.step, LoaderFailure::Refuse, -1);
    }
}

TEST_F(NetFirmwareTest, AnMcuDataFrameWhoseAnswerIsLostIsNeverSentAgain)
{
    LoseTheAnswerOfAnMcuDataFrame();
}

// ---- USB ----

class UsbFirmwareTest : public FirmwareExchangeTest {
protected:
    static constexpr const char* kPath = "/dev/hidraw0";

    void SetUp() override
    {
        usb_test::ClearUsbGlobals();
        FirmwareExchangeTest::SetUp();
        // The fake HID node is backed by the emulator. Reports written to kPath reach the same
        // loader that the checks read.
        hid.AddDevice(kPath, kUsbVendorId, kUsbProductId, kUsbVersionNumber, &device);
    }
    void TearDown() override
    {
        link.StopIoThread(TRUE);
        link.m_NetSocket.StopPing(TRUE);
        // The HID handle is closed after the worker and the ping have stopped, so no cycle is
        // still using it.
        usb.CloseHidDevice();
        usb_test::ClearUsbGlobals();
        FirmwareExchangeTest::TearDown();
    }

    void StartUpdate() override { ASSERT_TRUE(testing_support::OpenUsbForUpdate(link, usb)); }
    // The view's close of the USB link.
    void CloseLink() override { testing_support::CloseUsbLink(link, usb); }
    bool ConnectAgain() override { return testing_support::UsbConnectsAgain(link, usb, device, view); }

    // Counts the written 65-byte reports whose bytes 1, 2 and 64 hold 0x43, 0x11 and 0x11. Each
    // match adds a bool, which counts as 0 or 1.
    int BootPatternsWritten() const
    {
        int n = 0;
        for (const auto& report : hid.WrittenReports(kPath))
            n += report.size() == 65 && report[1] == 0x43 && report[2] == 0x11 && report[64] == 0x11;
        return n;
    }

    // These are built after the base members, so usb can take the base link. firmware is declared
    // after usb, so it is destroyed before the USB link it points to.
    platform::SettingsStore settings{dir.filePath(QStringLiteral("settings.ini"))};
    testing_support::FakeHidBackend hid;
    usb_test::RecordingUsbOwner owner;
    CUsbLink usb{link, hid, owner, settings};
    CFirmwareUpdate& Firmware() override { return firmware; }

    CFirmwareUpdate firmware{link, firmwareView, &usb};
};

TEST_F(UsbFirmwareTest, CompleteUpdateEndsInFirmwareDone)
{
    const QByteArray mcu = Pattern(4 + 96, 50);
    LoadFile(LongFile(&mcu));
    loader.RestartAfterEnd(true);
    // A window that one late wake-up on a busy machine cannot use up, so the pattern's repetition shows.
    FirmwareTiming timing = firmware_test::FastTiming();
    // A 300 ms boot window replaces the 40 ms one from FastTiming.
    timing.usbBootWindow = std::chrono::milliseconds(300);
    Firmware().SetTimingForTesting(timing);
    StartUpdate();
    ASSERT_EQ(Outcome(), UINT(WM_DEV_FIRMWARE_DONE));
    ExpectCompleteUpdate(DspImage(), mcu);
    EXPECT_GT(BootPatternsWritten(), 1) << "the pattern goes out again and again";
    EXPECT_EQ(dialog.status.Texts().mid(0, 4),
              (QStringList{QStringLiteral("Connected Usb"), QStringLiteral("Firmware update begins Do not interrupt"),
                           QStringLiteral("Erasing......"), QStringLiteral("Programming Do not interrupt")}));
    // After the start command the device is closed and opened again. Exactly one handle stays
    // open, so the earlier handle was not left behind.
    EXPECT_EQ(hid.OpenHandles(kPath), 1) << "reopened after the start command";
    link.StopIoThread(TRUE);
    EXPECT_TRUE(ConnectAgain());
}

// The device restarts into its loader under another hidraw node, while an unrelated node goes away: the view's
// thread hears of every change while the worker waits to reopen the device.
TEST_F(UsbFirmwareTest, TheLoaderIsReopenedUnderItsNewNodeWhileOtherNodesComeAndGo)
{
    constexpr const char* kLoaderPath = "/dev/hidraw1";
    constexpr const char* kKeyboardPath = "/dev/hidraw5";
    const auto notify = [&](UINT event, const char* path) {
        const DeviceInterfaceChange change{DBT_DEVTYP_DEVICEINTERFACE, QString::fromLatin1(path)};
        usb.OnDeviceChange(event, &change);
    };
    FirmwareTiming timing = firmware_test::FastTiming();
    // A longer loader restart keeps the worker waiting while the test removes and adds nodes and
    // sends each change to the USB link.
    timing.loaderRestart = 300ms;
    Firmware().SetTimingForTesting(timing);
    hid.AddDevice(kKeyboardPath, 0x046D, 0xC31C, 0x0111);
    const QByteArray mcu = Pattern(4 + 96, 53);
    LoadFile(McuFile(mcu));
    owner.updateRunning = true;
    StartUpdate();
    ASSERT_TRUE(WaitUntil([&] { return dialog.status.Texts().contains("Firmware update begins Do not interrupt"); }));

    owner.updateCode = update::kStart;
    hid.RemoveDevice(kPath);
    notify(DBT_DEVICEREMOVECOMPLETE, kPath);
    hid.AddDevice(kLoaderPath, kUsbVendorId, kUsbProductId, kUsbVersionNumber, &device);
    notify(DBT_DEVICEARRIVAL, kLoaderPath);
    hid.RemoveDevice(kKeyboardPath);
    notify(DBT_DEVICEREMOVECOMPLETE, kKeyboardPath);

    ASSERT_EQ(Outcome(), UINT(WM_DEV_FIRMWARE_DONE));
    ExpectCompleteUpdate({}, mcu);
    // Only the loader's new node is held and listed. Both removed nodes are gone from the shared
    // path globals.
    EXPECT_EQ(hid.OpenHandles(kLoaderPath), 1);
    EXPECT_EQ(g_strHidPath, kLoaderPath);
    EXPECT_EQ(g_arrHidPaths, QStringList{kLoaderPath});
}

// A device that answers a long erase with nothing but empty reports: a stop ends the wait, and so does the USB link
// going away (its destructor waits for the worker's cycle), after which no cycle reaches the link that is gone.
TEST_F(UsbFirmwareTest, AnEraseWaitFedEmptyReportsEndsOnAStopOrWhenTheUsbLinkGoesAway)
{
    struct Case {
        const char* name;
        std::function<void(std::unique_ptr<CUsbLink>&)> end;
    };
    const Case cases[] = {
        {"a stop", [&](std::unique_ptr<CUsbLink>&) { link.StopIoThread(TRUE); }},
        {"the USB link destroyed", [](std::unique_ptr<CUsbLink>& usbLink) { usbLink.reset(); }},
    };
    FirmwareTiming timing = firmware_test::FastTiming();
    // The erase reply wait is set to an hour, so neither a timeout nor a reply can end the wait.
    // Only the stop or the destruction under test can end it.
    for (auto& w : timing.replyWaits)
        if (w.code == update::kErase)
            w.usb = std::chrono::hours(1);
    const QByteArray mcu = Pattern(4 + 96, 54);
    // The file is written directly because each case builds its own CFirmwareUpdate, and LoadFile
    // would load into the fixture's update object instead.
    g_strUpgradeFile = WriteFile(dir, QStringLiteral("update.bin"), LongFile(&mcu));
    loader.FailAt(LoaderStep::Erase, LoaderFailure::Refuse, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh CUsbLink is made for each case, because the second case destroys it.
        auto usbLink = std::make_unique<CUsbLink>(link, hid, owner, settings);
        CFirmwareUpdate update(link, firmwareView, usbLink.get());
        update.SetTimingForTesting(timing);
        ASSERT_EQ(update.LoadUpdateFile(), 1);
        g_nLinkType = 1;
        ASSERT_EQ(usbLink->ConnectUsb(), 1);
        // The queue is emptied before firmware mode is turned on, so the firmware cycles find it
        // empty and begin queueing update frames themselves.
        link.m_Command.ClearQueue();
        g_bFirmwareMode = 1;
        link.StartIoThread();
        ASSERT_TRUE(WaitUntil([&] { return loader.FramesOf(update::kErase) > 0; }));
        hid.AnswerWithZeroReports(kPath, 1ms);
        // More than three zero reports served shows that the erase wait is being fed empty reports
        // before the case tries to end it.
        ASSERT_TRUE(WaitUntil([&] { return hid.ZeroReportsServed(kPath) > 3; }));

        // The cancel flag is only the fallback handed to FinishesUnaided. The expectation holds
        // only if the case's own ending stops the wait without that fallback.
        EXPECT_TRUE(testing_support::FinishesUnaided([&] { c.end(usbLink); }, [] { g_bUpgradeCancel = 1; }));
        link.StopIoThread(TRUE);
        // The zero-report answering and the cancel flag are reset, so the next case starts from a
        // quiet device.
        hid.AnswerWithZeroReports(kPath, -1ms);
        g_bUpgradeCancel = 0;
        // After the destroy case, usbLink is null and there is nothing left to close.
        if (usbLink) {
            usbLink->CloseHidDevice();
            usbLink->DeleteUsbPathValue();
        }
    }
}

TEST_F(UsbFirmwareTest, McuOnlyUpdateSendsTheChecksumOfItsImage)
{
    const QByteArray mcu = Pattern(4 + 333, 51);
    LoadFile(McuFile(mcu));
    StartUpdate();
    ASSERT_EQ(Outcome(), UINT(WM_DEV_FIRMWARE_DONE));
    ExpectCompleteUpdate({}, mcu);
    EXPECT_EQ(loader.FramesOf(0x3A), 0);
    // 333 body bytes need 7 data frames of 48 bytes: 6 × 48 = 288, and the remaining 45 bytes fill
    // a seventh frame.
    EXPECT_EQ(loader.FramesOf(0x38), 7);
}

TEST_F(UsbFirmwareTest, FailingLoaderEndsTheUpdateAndTheLinkOpensAgain)
{
    // Unlike the TCP cases, the MCU silence comes at occurrence 2, and a refused end command also
    // counts as a failure.
    const FailureCase cases[] = {
        // First: a loader that failed an update stays in loader mode.
        {"misses the boot pattern", LoaderStep::Boot, LoaderFailure::Refuse, 0, false},
        {"stays busy erasing", LoaderStep::Erase, LoaderFailure::Refuse, 0, true},
        {"refuses a DSP data frame", LoaderStep::DspData, LoaderFailure::Refuse, 3, true},
        {"silent at an MCU data frame", LoaderStep::McuData, LoaderFailure::Silence, 2, false},
        {"refuses the end command", LoaderStep::End, LoaderFailure::Refuse, 0, false},
    };
    const QByteArray mcu = Pattern(4 + 200, 52);
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        loader.FailAt(c.step, c.how, c.occurrence);
        LoadFile(c.dspFile ? LongFile(&mcu) : McuFile(mcu));
        view.Clear();
        dialog.status.Clear();
        StartUpdate();
        ExpectFailedUpdate(Outcome());
        link.StopIoThread(TRUE);
        EXPECT_TRUE(ConnectAgain());
        CloseLink();
        loader.FailAt(c.step, LoaderFailure::Refuse, -1);
    }
}

TEST_F(UsbFirmwareTest, AnMcuDataFrameWhoseAnswerIsLostIsNeverSentAgain)
{
    LoseTheAnswerOfAnMcuDataFrame();
}

} // namespace

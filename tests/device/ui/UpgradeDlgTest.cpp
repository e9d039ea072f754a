// The firmware update dialog driven as a user would: its choices with a recording main view, the pacing of a
// reopen that keeps failing, Cancel, its thread's lifetime, and whole updates against the emulator's loader over
// loopback TCP and over the fake HID device, with screenshots in English and Chinese.
#include "../FirmwareTestSupport.h"
#include "../UsbLinkTestSupport.h"
#include "DialogTestSupport.h"

#include "controls/progress/GradientProgressCtrl.h"
#include "controls/statics/TransparentStatic.h"
#include "device/firmware/UpgradeFilePath.h"
#include "device/firmware/UpgradeRunning.h"
#include "device/link/DeviceLink.h"
#include "device/link/LinkFlags.h"
#include "device/link/LinkMessages.h"
#include "device/protocol/DeviceMessages.h"
#include "device/ui/UpgradeDlg.h"
#include "device/ui/UpgradeView.h"
#include "device/usb/HidPaths.h"
#include "platform/LocalText.h"
#include "res/DeviceDialogTemplates.h"
#include "support/FirmwareLink.h"
#include "support/RecordingMessageBox.h"
#include "support/RecordingReceiver.h"
#include "support/emulator/EmulatorLoader.h"
#include "support/emulator/TcpEmulatorServer.h"

#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <utility>

using namespace std::chrono_literals;
using dialog_test::Click;
using dialog_test::LanguageScope;
using dialog_test::WaitUntil;

namespace {

// The English failure status, compared against the dialog's status in tests that run in language
// 0.
const QString kFailed = QStringLiteral("The firmware update failed");

// Clears every global that the update dialog and link read. It runs before and after each test, so
// one test's link type, HID paths or file cannot leak into the next.
void ResetUpdateGlobals()
{
    g_bFirmwareMode = 0;
    g_bUpgradeRunning = 0;
    g_bUpgradeCancel = 0;
    g_nLinkType = 0;
    g_arrHidPaths.clear();
    g_arrFreeHidPaths.clear();
    g_strUpgradeFile.clear();
}

// The main view's part, recorded: the reopen fails until the attempt numbered reopenAt (0: never).
class RecordingUpgradeView : public IUpgradeView {
public:
    // Stands in for the file picker by setting the shared path, which the dialog then shows in its
    // file box.
    int ChooseUpdateFile() override
    {
        g_strUpgradeFile = QStringLiteral("/firmware/chosen.bin");
        return 1;
    }
    // Counts the read and returns fileSendable, so a test can make the dialog see a refused file
    // by setting it to 0.
    int LoadUpdateFile() override { return loads += 1, fileSendable; }
    int CloseLinkForUpdate() override { return closes += 1, 0; }
    // Publishes the configured paths into g_arrHidPaths as a real enumeration would. The count
    // returned decides between no device, one device or a menu.
    int EnumHidDevices() override
    {
        g_arrHidPaths = devices;
        return int(devices.size());
    }
    int IsNetReachable() const override { return reachable; }
    int ConnectUsbForUpdate(const QString& path) override
    {
        opened << path;
        return 0;
    }
    int ConnectNetForUpdate() override
    {
        opened << QStringLiteral("net");
        return 0;
    }
    // Records each call's keepTrying flag and reports success only on the call whose 1-based count
    // equals reopenAt. With reopenAt 0 no call succeeds, since the count starts at 1.
    int UpdateReconnectStep(BOOL keepTrying) override
    {
        attempts.push_back(keepTrying);
        return int(attempts.size()) == reopenAt ? 1 : 0;
    }
    void CloseLinkOnUpdateCancel() override { ++cancels; }
    void HoldUpdateEnd() override { holding = true; }
    // Releases the hold and returns whether the update ended while it was held. endHeld is
    // cleared, so a second call reports false.
    bool TellHeldUpdateEnd() override
    {
        holding = false;
        return std::exchange(endHeld, false);
    }

    QStringList devices;
    int reachable = 0;
    int reopenAt = 0;
    int fileSendable = 1;
    int loads = 0, closes = 0, cancels = 0;
    bool holding = false; // the update's end is held while the exit question is open
    bool endHeld = false; // the update reaches its end under the question
    QStringList opened;
    std::vector<BOOL> attempts;
};

// Each test gets a fresh recording view and a fresh message-box recorder. The dialog is made by
// Open, so a test can set up the view first, and calling Open again replaces the previous dialog.
class UpgradeDlgTest : public ::testing::Test {
protected:
    void SetUp() override { ResetUpdateGlobals(); }
    void TearDown() override { ResetUpdateGlobals(); }

    void Open()
    {
        dlg = std::make_unique<CUpgradeDlg>(view);
        dlg->SetPacingPeriod(3);
        ASSERT_TRUE(dlg->Create());
        dlg->show();
    }
    QWidget* Item(UINT id) const { return dlg->GetDlgItem(id); }

    testing_support::RecordingMessageBox boxes;
    RecordingUpgradeView view;
    std::unique_ptr<CUpgradeDlg> dlg;
};

// Opening publishes the dialog's progress and status objects through g_pUpgradeProgress and
// g_pUpgradeStatus, and Cancel sets both back to nullptr. The buttons must fit the window, and the
// link group stays hidden and outside it.
TEST_F(UpgradeDlgTest, OpensPublishingItsBarAndStatusAndShowsTheFile)
{
    g_strUpgradeFile = QStringLiteral("/firmware/last.bin");
    Open();
    EXPECT_EQ(dlg->width(), CUpgradeDlg::kWidth);
    // Both buttons must lie inside the window less its bottom margin, so neither is cut by the
    // edge.
    const QRect inside = dlg->rect().adjusted(0, 0, 0, -CUpgradeDlg::kBottomMargin);
    for (UINT button : {res::kIdUpgradeStart, res::kIdUpgradeCancel})
        EXPECT_TRUE(inside.contains(Item(button)->geometry())) << "button " << button << " cut by the window's edge";
    EXPECT_FALSE(dlg->rect().intersects(Item(res::kIdUpgradeLinkGroup)->geometry()));
    EXPECT_EQ(g_pUpgradeProgress.load(), &dlg->Progress());
    EXPECT_EQ(g_pUpgradeStatus.load(), &dlg->Status());
    EXPECT_EQ(dlg->GetDlgItemText(res::kIdUpgradeFile), QStringLiteral("/firmware/last.bin"));
    EXPECT_FALSE(Item(res::kIdUpgradeLinkGroup)->isVisible());
    Click(Item(res::kIdUpgradeBrowse));
    EXPECT_EQ(dlg->GetDlgItemText(res::kIdUpgradeFile), QStringLiteral("/firmware/chosen.bin"));
    // The pacing thread is already alive after opening and browsing, with no press of Start yet.
    EXPECT_TRUE(dlg->Pacing()->IsAlive());
    Click(Item(res::kIdUpgradeCancel));
    EXPECT_EQ(g_pUpgradeProgress.load(), nullptr);
    EXPECT_EQ(g_pUpgradeStatus.load(), nullptr);
}

// The view's defaults mean no HID device and no reachable network. Start then shows one message
// and reads no file, opens no link, starts no pacing and leaves the running flag at 0.
TEST_F(UpgradeDlgTest, NoDeviceAndNoNetworkShowsTheNoConnectionMessageAndStartsNothing)
{
    Open();
    Click(Item(res::kIdUpgradeStart));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].text, QStringLiteral("No connection can be opened"));
    EXPECT_TRUE(view.opened.isEmpty());
    EXPECT_EQ(view.loads, 0);
    EXPECT_FALSE(dlg->Pacing()->IsRunning());
    EXPECT_EQ(g_bUpgradeRunning, 0);
}

// The file is read before the link is touched. A refused file or a dismissed device menu leaves
// the link open and g_nLinkType unchanged, and only a sendable file makes Start close and reopen
// the link.
TEST_F(UpgradeDlgTest, TheLinkIsClosedOnlyForAFileThatWillBeSent)
{
    // One device: a refused file ends the press with the link as it was.
    view.devices = {QStringLiteral("/dev/hidraw4")};
    view.fileSendable = 0;
    Open();
    Click(Item(res::kIdUpgradeStart));
    EXPECT_EQ(view.loads, 1);
    EXPECT_EQ(view.closes, 0);
    EXPECT_TRUE(view.opened.isEmpty());
    EXPECT_EQ(g_nLinkType, 0);
    EXPECT_FALSE(dlg->Pacing()->IsRunning());

    // Several devices: the choice dismissed, nothing read and nothing closed.
    view.devices << QStringLiteral("/dev/hidraw5");
    view.fileSendable = 1;
    // The menu runs modally inside the Start click. The close is therefore scheduled beforehand on
    // a 50 ms timer that fires from within that loop.
    QTimer::singleShot(50, dlg.get(), [&] { dlg->LinkMenu()->close(); });
    Click(Item(res::kIdUpgradeStart));
    // loads stays at 1 because the menu was dismissed before any file read.
    EXPECT_EQ(view.loads, 1);
    EXPECT_EQ(view.closes, 0);

    // A sendable file: read first, then the link closed and reopened for the update.
    Click(Item(res::kIdUpgradeCancel));
    // Back to one device on a fresh dialog, so Start takes it without a menu.
    view.devices = {QStringLiteral("/dev/hidraw4")};
    Open();
    Click(Item(res::kIdUpgradeStart));
    // The counters carry over from the earlier parts, so 2 loads and 1 close mean exactly one of
    // each for this press.
    EXPECT_EQ(view.loads, 2);
    EXPECT_EQ(view.closes, 1);
    EXPECT_EQ(view.opened, QStringList{QStringLiteral("/dev/hidraw4")});
    Click(Item(res::kIdUpgradeCancel));
}

// With reopenAt 0 every reconnect step fails. Pacing makes kTicks + 1 attempts, the last with
// keepTrying FALSE, then clears g_bUpgradeRunning and writes the failure text to both the status
// object and the status line.
TEST_F(UpgradeDlgTest, ReopenThatKeepsFailingEndsInTheFailureTextAfterTheFinalAttempt)
{
    view.devices = {QStringLiteral("/dev/hidraw4")};
    Open();
    // The global path is cleared and a path typed in the file box, which shows that Start takes
    // the box's text as the file.
    g_strUpgradeFile.clear();
    static_cast<QLineEdit*>(Item(res::kIdUpgradeFile))->setText(QStringLiteral("/firmware/typed.bin"));
    Click(Item(res::kIdUpgradeStart));
    EXPECT_EQ(g_strUpgradeFile, QStringLiteral("/firmware/typed.bin")) << "the typed path is the file";
    EXPECT_EQ(view.opened, QStringList{QStringLiteral("/dev/hidraw4")});
    // Type 1 is the USB link, taken because the one HID device is used without a menu.
    EXPECT_EQ(g_nLinkType, 1);
    EXPECT_EQ(g_bUpgradeRunning, 1);
    EXPECT_TRUE(dlg->Pacing()->IsRunning());

    ASSERT_TRUE(WaitUntil([&] { return g_bUpgradeRunning == 0; }, 10s));
    EXPECT_EQ(view.attempts.size(), std::size_t(CUpData_Thread::kTicks + 1));
    EXPECT_EQ(view.attempts.back(), FALSE);
    EXPECT_EQ(dlg->Status().Text(), kFailed);
    EXPECT_EQ(dlg->StatusLine()->GetText(), kFailed);
    // A failed run leaves the dialog usable: a second Start opens the device again, giving two
    // entries in opened.
    Click(Item(res::kIdUpgradeStart));
    EXPECT_EQ(view.opened.size(), 2) << "a new press starts again";
}

// The reconnect succeeds on its third attempt, which ends pacing with the neutral updating text.
// The bar's upper bound is then taken from g_nUpgradeSteps, which is 77 here.
TEST_F(UpgradeDlgTest, ReopenThatSucceedsShowsANeutralTipInTheUsersLanguage)
{
    for (int language : {0, 1}) {
        LanguageScope scope(language);
        // A fresh view for each language, so the attempt count starts from zero. Open replaces the
        // dialog from the previous round.
        view = RecordingUpgradeView{};
        view.reachable = 1;
        view.reopenAt = 3;
        g_nUpgradeSteps = 77;
        Open();
        Click(Item(res::kIdUpgradeStart)); // no device, network reachable: straight to the network
        EXPECT_EQ(view.opened, QStringList{QStringLiteral("net")});
        ASSERT_TRUE(WaitUntil([&] { return g_bUpgradeRunning == 0; }, 10s));
        EXPECT_EQ(view.attempts.size(), 3u);
        EXPECT_EQ(dlg->Status().Text(), language ? GetLocalText("正在更新...") : QStringLiteral("Updating..."));
        EXPECT_EQ(dlg->Progress().GetUpper(), 77);
        EXPECT_FALSE(dlg->Pacing()->IsRunning());
        Click(Item(res::kIdUpgradeCancel));
    }
}

// Three devices and a reachable network give the entries USB1 to USB3 followed by the device
// address. Choosing the second entry opens the second path.
TEST_F(UpgradeDlgTest, SeveralDevicesOfferNumberedEntriesAndTheNetworkAddress)
{
    view.devices = {QStringLiteral("/dev/hidraw1"), QStringLiteral("/dev/hidraw2"), QStringLiteral("/dev/hidraw3")};
    view.reachable = 1;
    Open();
    QStringList offered;
    // The menu is modal within the Start click. Its entries are therefore read, and the choice
    // made, from a timer that fires inside that loop.
    QTimer::singleShot(50, dlg.get(), [&] {
        QMenu* menu = dlg->LinkMenu();
        for (QAction* a : menu->actions())
            offered << a->text();
        // Index 1 is "USB2", which maps to the second HID path.
        menu->setActiveAction(menu->actions().at(1));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &enter);
    });
    Click(Item(res::kIdUpgradeStart));
    EXPECT_EQ(offered, (QStringList{"USB1", "USB2", "USB3", DeviceIp()}));
    EXPECT_EQ(view.opened, QStringList{QStringLiteral("/dev/hidraw2")});
    Click(Item(res::kIdUpgradeCancel));
}

// With g_bFirmwareMode at 0, Cancel closes without asking. With it set, a Yes/No question appears:
// No keeps the dialog open, and Yes calls CloseLinkOnUpdateCancel and hides it.
TEST_F(UpgradeDlgTest, CancelAsksOnlyDuringAnUpdate)
{
    Open();
    Click(Item(res::kIdUpgradeCancel));
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_FALSE(dlg->isVisible());

    Open();
    g_bFirmwareMode = 1;
    boxes.answer = platform::IDNO;
    Click(Item(res::kIdUpgradeCancel));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].type & platform::MB_TYPEMASK, platform::MB_YESNO);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(view.cancels, 0);
    boxes.answer = platform::IDYES;
    dlg->close(); // the close box asks the same
    QApplication::processEvents();
    EXPECT_EQ(view.cancels, 1);
    // The cancel flag is expected back at 0 once the dialog has closed.
    EXPECT_EQ(g_bUpgradeCancel, 0);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(view.holding) << "the end is no longer held once the question has closed";

    // An update that ended under the question leaves nothing to abort.
    Open();
    // Firmware mode is still 1 and the answer is still Yes. This time TellHeldUpdateEnd returns
    // true, so the dialog closes without the cancel hook, and cancels stays at 1 from before.
    view.endHeld = true;
    Click(Item(res::kIdUpgradeCancel));
    EXPECT_EQ(view.cancels, 1);
    EXPECT_FALSE(view.holding);
    EXPECT_FALSE(dlg->isVisible());
}

// Ten rounds of opening and closing, every odd round with pacing running, must each leave the
// pacing thread neither alive nor running. The update timer map must end at its starting count.
TEST_F(UpgradeDlgTest, NoThreadIsLeftAfterTenOpeningsAndClosings)
{
    view.devices = {QStringLiteral("/dev/hidraw4")};
    // The count is taken before the rounds and compared after them, so a timer entry left by any
    // round shows as a difference.
    const int timers = g_UpdateTimerMap.GetCount();
    for (int i = 0; i < 10; ++i) {
        Open();
        if (i % 2)
            Click(Item(res::kIdUpgradeStart)); // pacing while it closes
        // The pointer is kept before Cancel, so the thread can be checked after the dialog hides
        // but before it is destroyed.
        CUpData_Thread* pacing = dlg->Pacing();
        // Firmware mode is cleared, so Cancel closes without the exit question.
        g_bFirmwareMode = 0;
        Click(Item(res::kIdUpgradeCancel));
        EXPECT_FALSE(pacing->IsAlive());
        EXPECT_FALSE(pacing->IsRunning());
        dlg.reset();
    }
    EXPECT_EQ(g_UpdateTimerMap.GetCount(), timers);
}

// ---- Whole updates against the emulator's loader, over loopback TCP and over the fake HID device ----

enum class Transport { Net, Usb };

// The main view's update services over a real link to the emulator: the network, or the USB link when given.
class EmulatorUpgradeView : public IUpgradeView {
public:
    // File choice and loading go to CFirmwareUpdate and link calls go to the helpers for the
    // chosen transport. A nullptr usb selects the network.
    EmulatorUpgradeView(CDeviceLink& link, CFirmwareUpdate& firmware, CUsbLink* usb)
        : m_link(link), m_firmware(firmware), m_usb(usb)
    {
    }
    int ChooseUpdateFile() override { return m_firmware.ChooseUpdateFile(); }
    int LoadUpdateFile() override { return m_firmware.LoadUpdateFile(); }
    int CloseLinkForUpdate() override
    {
        if (m_usb)
            testing_support::CloseUsbLink(m_link, *m_usb);
        else
            testing_support::CloseNetLink(m_link);
        return 0;
    }
    int EnumHidDevices() override
    {
        if (m_usb)
            return m_usb->EnumHidDevices();
        // Over the network no HID device is listed, which sends the dialog to the network link.
        g_arrHidPaths.clear();
        return 0;
    }
    int IsNetReachable() const override { return m_usb ? 0 : m_link.m_NetSocket.IsReachable(); }
    int ConnectUsbForUpdate(const QString&) override
    {
        return m_usb && testing_support::OpenUsbForUpdate(m_link, *m_usb) ? 1 : 0;
    }
    int ConnectNetForUpdate() override
    {
        return !m_usb && m_link.m_NetSocket.IsReachable() && testing_support::OpenNetForUpdate(m_link) ? 1 : 0;
    }
    // Each reconnect step simply tries the transport's open again, and keepTrying is ignored.
    int UpdateReconnectStep(BOOL) override { return m_usb ? ConnectUsbForUpdate({}) : ConnectNetForUpdate(); }
    void CloseLinkOnUpdateCancel() override { CloseLinkForUpdate(); }
    // Nothing ever holds the update's end here, so TellHeldUpdateEnd always reports none.
    void HoldUpdateEnd() override {}
    bool TellHeldUpdateEnd() override { return false; }

private:
    CDeviceLink& m_link;
    CFirmwareUpdate& m_firmware;
    CUsbLink* m_usb;
};

// Runs once over the network and once over USB. In USB mode a fake HID device backed by the
// emulator is added. In network mode the link must reach the emulator's TCP server before the test
// starts.
class UpgradeDlgEmulatorTest : public ::testing::TestWithParam<Transport> {
protected:
    static constexpr const char* kUsbPath = "/dev/hidraw0";

    void SetUp() override
    {
        ResetUpdateGlobals();
        usb_test::ClearUsbGlobals();
        g_nLanguage = 0;
        firmware.SetTimingForTesting(firmware_test::FastTiming());
        if (Usb())
            hid.AddDevice(kUsbPath, kUsbVendorId, kUsbProductId, kUsbVersionNumber, &device);
        else
            ASSERT_TRUE(testing_support::ReachEmulator(link, server, receiver));
    }
    void TearDown() override
    {
        // The dialog is destroyed before the link it used is closed and the globals are cleared.
        dlg.reset();
        view.CloseLinkForUpdate();
        g_bUpdateDone = 0;
        usb_test::ClearUsbGlobals();
        ResetUpdateGlobals();
    }
    bool Usb() const { return GetParam() == Transport::Usb; }

    // Writes the file, types its path and presses Start. With exactly one link available, Start
    // takes it without a menu and reopens it in firmware-update mode.
    void RunUpdate(const QByteArray& file)
    {
        const QString path = firmware_test::WriteFile(dir, QStringLiteral("update.bin"), file);
        dlg = std::make_unique<CUpgradeDlg>(view);
        ASSERT_TRUE(dlg->Create());
        dlg->show();
        static_cast<QLineEdit*>(dlg->GetDlgItem(res::kIdUpgradeFile))->setText(path);
        Click(dlg->GetDlgItem(res::kIdUpgradeStart));
        // 1 is the USB link type and 2 the network, as in the other tests of this file.
        ASSERT_EQ(g_nLinkType, Usb() ? 1 : 2) << "the one link there is was taken without asking";
        ASSERT_EQ(g_bFirmwareMode, 1) << "the link reopened in firmware-update mode";
    }

    // The main view's end of an update: the worker stops and the link closes; a loss reports the failure.
    UINT Outcome()
    {
        // The message returned by UpdateOutcome decides the result. Closing the link and clearing
        // firmware mode then do the main view's part.
        const UINT outcome = testing_support::UpdateOutcome(receiver);
        view.CloseLinkForUpdate();
        g_bFirmwareMode = 0;
        // On link loss, the failure text goes only to a status that is still published; the
        // pointer is null once the dialog has withdrawn it.
        if (outcome == WM_LINK_LOST)
            if (IUpgradeStatus* status = g_pUpgradeStatus)
                status->SetText(kFailed);
        return outcome;
    }

    bool ConnectsAgain()
    {
        return Usb() ? testing_support::UsbConnectsAgain(link, usb, device, receiver)
                     : testing_support::NetConnectsAgain(link, receiver);
    }

    QTemporaryDir dir;
    testing_support::RecordingMessageBox boxes;
    testing_support::RecordingReceiver receiver;
    emulator::DeviceEmulator device;
    emulator::EmulatorLoader loader{device};
    emulator::TcpEmulatorServer server{device};
    platform::SettingsStore settings{dir.filePath(QStringLiteral("settings.ini"))};
    testing_support::FakeHidBackend hid;
    usb_test::RecordingUsbOwner owner;
    firmware_test::RecordingFirmwareView firmwareView;
    // Members are built in declaration order, so the link exists before the USB link, the firmware
    // update and the view that take it by reference. GetParam already works in these initialisers.
    CDeviceLink link{receiver.GetSafeHwnd()};
    CUsbLink usb{link, hid, owner, settings};
    CFirmwareUpdate firmware{link, firmwareView, Usb() ? &usb : nullptr};
    EmulatorUpgradeView view{link, firmware, Usb() ? &usb : nullptr};
    std::unique_ptr<CUpgradeDlg> dlg;
};

INSTANTIATE_TEST_SUITE_P(Transports, UpgradeDlgEmulatorTest, ::testing::Values(Transport::Net, Transport::Usb),
                         [](const auto& info) { return info.param == Transport::Usb ? "Usb" : "Net"; });

// A 4 + 150 = 154-byte MCU pattern goes inside a long file, and the loader restarts after the end.
// The outcome must be DONE with a full bar whose upper bound is g_nUpgradeSteps, followed by the
// success text, no loader problems and a new connection.
TEST_P(UpgradeDlgEmulatorTest, CompleteUpdateFillsTheBarAndShowsTheSuccessText)
{
    const QByteArray mcu = firmware_test::Pattern(4 + 150, 40);
    loader.RestartAfterEnd(true);
    RunUpdate(firmware_test::LongFile(&mcu));
    ASSERT_EQ(Outcome(), UINT(WM_DEV_FIRMWARE_DONE));
    // The bar is updated through events, so it is waited for rather than read once.
    EXPECT_TRUE(WaitUntil([&] { return dlg->ProgressBar()->GetPos() == dlg->ProgressBar()->GetUpper(); }));
    EXPECT_EQ(dlg->ProgressBar()->GetUpper(), g_nUpgradeSteps.load());
    EXPECT_TRUE(WaitUntil([&] { return dlg->StatusLine()->GetText() == QStringLiteral("Update successfully"); }));
    EXPECT_TRUE(loader.Problems().empty());
    // Only the network run saves a picture, so each file name is written once.
    if (!Usb())
        dialog_test::SaveShot(*dlg, "device-update-done-en.png");
    EXPECT_TRUE(ConnectsAgain());
}

// The loader is set to refuse a DSP data frame, so the update ends in WM_LINK_LOST and the bar
// stays short of full. FailAt is called again with -1 before the reconnect is checked.
TEST_P(UpgradeDlgEmulatorTest, LoaderThatFailsADataFrameEndsInTheFailureText)
{
    const QByteArray mcu = firmware_test::Pattern(4 + 200, 42);
    loader.FailAt(emulator::LoaderStep::DspData, emulator::LoaderFailure::Refuse, 3);
    RunUpdate(firmware_test::LongFile(&mcu));
    ASSERT_EQ(Outcome(), UINT(WM_LINK_LOST));
    EXPECT_TRUE(WaitUntil([&] { return dlg->StatusLine()->GetText() == kFailed; }));
    EXPECT_LT(dlg->ProgressBar()->GetPos(), dlg->ProgressBar()->GetUpper());
    loader.FailAt(emulator::LoaderStep::DspData, emulator::LoaderFailure::Refuse, -1);
    EXPECT_TRUE(ConnectsAgain());
}

// Draws the dialog mid-update at 67 of 200 with a status chosen by language, and saves one picture
// for each language.
TEST(Screenshot, UpdateDialogInEnglishAndChinese)
{
    ResetUpdateGlobals();
    RecordingUpgradeView view;
    for (int language : {0, 1}) {
        LanguageScope scope(language);
        g_strUpgradeFile = QStringLiteral("/home/user/firmware/VRQA730_V1.02.bin");
        CUpgradeDlg dlg(view);
        ASSERT_TRUE(dlg.Create());
        dlg.show();
        dlg.Progress().SetRange(0, 200);
        dlg.Progress().SetPos(67);
        dlg.Status().SetText(LocalPick("数据传输中 请勿中断", "Programming Do not interrupt"));
        // Waits for the bar, since the position reaches it through the event queue.
        WaitUntil([&] { return dlg.ProgressBar()->GetPos() == 67; });
        dialog_test::SaveShot(dlg, QStringLiteral("device-update-%1.png").arg(language ? "zh" : "en"));
    }
    ResetUpdateGlobals();
}

} // namespace

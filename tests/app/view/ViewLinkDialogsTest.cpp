// Against the device emulator: the factory settings chosen from the settings popup, a preset group made current, a
// transfer shown in the program's progress dialog, and the close button's teardown with a connected worker.
#include "LinkedViewFixture.h"
#include "ViewPopups.h"

#include "device/protocol/FrameFormat.h"
#include "device/ui/DisplayDlg.h"
#include "device/usb/UsbLink.h"
#include "model/document/FileTypes.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "res/MenuTables.h"
#include "support/RecordingFileDialog.h"

using namespace view_test;

namespace {

// Adds nothing to LinkedViewFixture; each test starts the view against the emulator itself.
class ViewLinkDialogsTest : public LinkedViewFixture {};

} // namespace

TEST_F(ViewLinkDialogsTest, FactorySettingsResetTheConnectedDeviceOnOkOnlyAndOfflineShowTheNotice)
{
    // The connection state, the button the confirmation box is answered with, the factory resets
    // the emulator must count, and the notice text, or null when no notice is expected.
    struct Case {
        bool connected;
        UINT button;
        int resets;
        const char* notice;
    };
    // Only the connected case answered with button 1 resets the device; button 2, and button 1
    // while offline, leave its count unchanged.
    const Case cases[] = {
        {true, 2, 0, nullptr},
        {true, 1, 1, nullptr},
        {false, 1, 0, "No connection can be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "connected " << c.connected << " button " << c.button);
        // Each case builds its own view; the end of the loop stops the threads, drops the view and
        // resets the link globals.
        StartView();
        if (c.connected) {
            ASSERT_TRUE(ConnectThroughWatchdog());
        }
        const int resetsBefore = device.FactoryResets();
        const std::size_t boxesBefore = boxes.Requests().size();
        {
            // The answer is scoped so that its hook and recorded titles cover only this choice;
            // the confirmation box is asked in every case, offline included.
            ModalAnswer answer(c.button);
            ChooseFromPopup(view->m_btnSettingsMenu, res::kCmdFactorySettings);
            EXPECT_EQ(answer.titles, QStringList{"Restore factory settings"});
        }
        // The reset reaches the emulator through the worker thread, so the test waits for it
        // before counting.
        if (c.resets) {
            EXPECT_TRUE(WaitUntil([&] { return device.FactoryResets() == resetsBefore + c.resets; }));
        }
        if (c.connected) {
            ASSERT_TRUE(Quiet());
        }
        EXPECT_EQ(device.FactoryResets() - resetsBefore, c.resets);
        if (!c.connected) {
            EXPECT_EQ(view->Link().m_Command.GetCount(), 0) << "nothing is queued offline";
        }
        const auto requests = boxes.Requests();
        // Counted against the requests made before the choice, so that only boxes from this case
        // count.
        ASSERT_EQ(requests.size() - boxesBefore, c.notice ? 1u : 0u);
        if (c.notice) {
            EXPECT_EQ(requests.back().text, QString(c.notice));
            // The offline notice closes itself after 2000 ms.
            EXPECT_EQ(requests.back().timeoutMs, 2000);
        }
        // Threads are stopped before the view is destroyed, the worker first and then the
        // watchdog.
        StopLinkThreads();
        view.reset();
        ResetLinkGlobals();
    }
}

TEST_F(ViewLinkDialogsTest, AGroupButtonSendsTheWholeGroupTableWithTheNewGroupAndTheCurrentGroupSendsNothing)
{
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    // Counts system frames on the mode-table sub-command; frames with an empty payload are not
    // counted.
    const auto groupTableWrites = [this] {
        const auto frames = device.ReceivedFrames();
        return std::count_if(frames.begin(), frames.end(), [](const emulator::WireFrame& f) {
            return f.type == frame::kTypeSystem && f.channel == frame::kSysModeTable && !f.payload.empty();
        });
    };
    // Copies the view's table under g_csQueue, the same lock the test's own writes to g_ModeTable
    // take.
    const auto viewTable = [] {
        std::scoped_lock lock(g_csQueue);
        return emulator::Bytes(std::begin(g_ModeTable), std::end(g_ModeTable));
    };
    const auto before = groupTableWrites();
    // Group 2 must not already be current, or the click would send nothing.
    ASSERT_NE(viewTable()[kModeTableGroup], 2);
    {
        std::scoped_lock lock(g_csQueue);
        // Marks a byte inside group 2's row, so the device's copy shows that the whole table was
        // sent, not only the group index.
        g_ModeTable[kModeGroupOffset(2) + 1] = 0x5A; // a word of group 2's row travels with it
    }

    // The group buttons are hidden; their command arrives as a click's would.
    platform::SendMessage(view->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(view_id::kGroup2, BN_CLICKED));
    EXPECT_TRUE(WaitUntil([&] { return device.ModeTable() == viewTable(); }, 30s));
    EXPECT_EQ(device.ModeTable()[kModeTableGroup], 2);
    EXPECT_EQ(device.ModeTable()[kModeGroupOffset(2) + 1], 0x5A);
    // Exactly one table write for the change of group.
    EXPECT_EQ(groupTableWrites() - before, 1);

    platform::SendMessage(view->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(view_id::kGroup2, BN_CLICKED));
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(groupTableWrites() - before, 1) << "the current group again sends nothing";
    std::scoped_lock lock(g_csQueue);
    // Clears the table so that the next test does not start with group 2 and the marker; the lock
    // is held until the test returns.
    std::fill(std::begin(g_ModeTable), std::end(g_ModeTable), 0);
}

TEST_F(ViewLinkDialogsTest, SavingAllPresetsShowsTheProgressDialogWhoseBarTheRepliesMove)
{
    // The program's own progress dialog is used, so the bar watched below is the real one.
    realLinkDialogs = true;
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    auto* hosted = dynamic_cast<CHostedDisplayDlg*>(view->m_pages.progress.get());
    ASSERT_NE(hosted, nullptr);
    CDisplayDlg* dialog = hosted->Dialog();
    // The published progress pointer is the dialog's own bar, which the replies move.
    ASSERT_EQ(g_pDataProgress.load(), &dialog->DataProgress());

    testing_support::RecordingFileDialog files;
    QTemporaryDir folder;
    // The file dialog answers with a path in a temporary folder carrying the all-presets
    // extension.
    files.answer = folder.filePath("all." + g_strExtAll);
    ChooseFromPopup(view->m_btnPresetMenu, res::kCmdSaveAllPresets);
    EXPECT_TRUE(dialog->isVisible());
    const int upper = dialog->DataProgress().GetUpper();
    // Six slots times twelve outputs is 72 answers; the first answer moves nothing, which leaves
    // 71 steps.
    EXPECT_EQ(upper, 71) << "six slots of twelve outputs, the first answer showing no progress";
    // The bar follows the replies (sampled while they arrive) until the dialog hides itself at the end.
    std::vector<int> seen;
    // Each poll records the position when it differs from the last one recorded; more than two
    // distinct, sorted values show a bar that moves step by step and never backwards.
    EXPECT_TRUE(WaitUntil([&] {
        if (seen.empty() || seen.back() != dialog->DataProgress().GetPos())
            seen.push_back(dialog->DataProgress().GetPos());
        return !dialog->isVisible();
    }, 20s));
    EXPECT_GT(seen.size(), 2u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(dialog->DataProgress().GetPos(), upper) << "the last answer fills the bar";
    // The file appears after the transfer ends, so the test waits up to 10 s for it.
    EXPECT_TRUE(WaitUntil([&] { return QFile::exists(*files.answer); }, 10s));
}

TEST_F(ViewLinkDialogsTest, TheCloseButtonStopsTheWorkerBeforeTheLinkDialogsGoAndForgetsTheUsbPath)
{
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    ASSERT_TRUE(view->Link().IsIoRunning());
    const QString path = QStringLiteral("/dev/hidraw-test");
    // A stored USB path under the USB key, which closing the view must delete.
    g_strHidPath = path;
    store.SetString(CUsbLink::kUsbKey, path, QStringLiteral("1"));

    // Snapshot taken when a recorder is deleted; -1 means the recorder was never deleted.
    struct AtDeletion {
        int workerRunning = -1;
        IDataProgress* published = nullptr;
    };
    AtDeletion progressGone, monitorGone;
    // Builds a deletion hook that records whether the worker is running and which progress pointer
    // is published at that moment.
    const auto look = [this](AtDeletion& at) {
        return [this, &at] {
            at.workerRunning = view->Link().IsIoRunning();
            at.published = g_pDataProgress.load();
        };
    };
    progress->onDelete = look(progressGone);
    monitor->onDelete = look(monitorGone);
    // Before closing, the published pointer is the progress recorder's bar.
    ASSERT_EQ(g_pDataProgress.load(), progress->ProgressBar());

    controls_test::Click(view->m_btnClose);
    for (const AtDeletion* at : {&progressGone, &monitorGone}) {
        // Both recorders were deleted after the worker had stopped and after the progress pointer
        // was withdrawn.
        EXPECT_EQ(at->workerRunning, 0);
        EXPECT_EQ(at->published, nullptr);
    }
    // The page slots and both dialog globals are empty after the close.
    EXPECT_EQ(view->m_pages.progress, nullptr);
    EXPECT_EQ(view->m_pages.dataMonitor, nullptr);
    EXPECT_EQ(g_pDisplayDlg, nullptr);
    EXPECT_EQ(g_pLockDataDlg, nullptr);
    EXPECT_FALSE(store.GetString(CUsbLink::kUsbKey, path).has_value());
    g_strHidPath.clear();
}

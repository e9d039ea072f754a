// The device lock in the main view: presets arriving locked or not, the lock button with the program's code entry,
// locking, unlocking and the reset against the device emulator, and preset files that bring a lock.
#include "LinkedViewFixture.h"
#include "OutputBlocks.h"
#include "ViewPopups.h"

#include "app/view/ViewPageFactory.h"
#include "model/image/DefaultOutputs.h"
#include "model/image/OutputLock.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/speakers/SpeakerPairs.h"
#include "presets/JsonPresetFile.h"
#include "res/LockPanelDialogTemplates.h"
#include "platform/ui/SkinnedDialog.h"
#include "res/MenuTables.h"
#include "support/RecordingFileDialog.h"

#include <QDir>
#include <QTest>

#include <cstring>
#include <mutex>

using namespace view_test;
using emulator::Bytes;

namespace {

Bytes ScrambledOutputs(Bytes outputs)
{
    // Block k starts k times kOutputBlockSize bytes in, so `outputs` must hold kOutputCount whole
    // blocks. Each block is scrambled with its own index, so two blocks with equal bytes can come
    // out different. `outputs` is taken by value, so the caller's plain bytes stay as they were.
    for (int k = 0; k < kOutputCount; ++k)
        ScrambleOutputRecord(outputs.data() + kOutputBlockSize * k, k);
    return outputs;
}

// Patterned outputs with the lock record's marker and code; not left/right linked, so that nothing copies one
// output's equaliser onto another.
void FillOutputs(std::uint8_t* image, std::uint8_t marker, const char* code)
{
    // Each output byte gets its own value from its position. For example, i = 100 gives 1300 + 1 =
    // 1301, whose low byte is 0x15. This lets a block that is copied, swapped or left unscrambled
    // show up in the byte comparisons.
    for (int i = kOutputsBegin; i < kOutputsEnd; ++i)
        image[i] = std::uint8_t((i * 13 + i / 97) & 0xFF);
    // The lock record lies inside the output range, which the tests' slicing of OutputBlocks at
    // kLockRecordOffset - kOutputsBegin shows. It is therefore written after the pattern and
    // overwrites those bytes.
    std::uint8_t* record = image + kLockRecordOffset;
    record[kLockMarker] = marker;
    record[kLockLRLinkFlag] = 0;
    // Exactly kLockCodeSize bytes are copied with no terminator. Every caller here passes a
    // six-character code, including the six spaces used for "no code".
    std::memcpy(record + kLockCode, code, kLockCodeSize);
}

// Clears the lock globals the view shares with the tests, so that neither one table case nor one
// test leaves a lock behind for the next.
void PutBackUnlocked()
{
    g_bDataLocked = 0;
    g_bLockMarkerPlain = 0;
    g_bLockButtonUsed = 0;
    g_strLockCode.clear();
    g_bLRLinked = 0;
}

// Runs `act` on the next modal dialog that opens, once, while it lives.
class OnNextModal {
public:
    // The modal dialog runs its own event loop, so the code that opened it is blocked until it
    // closes. Polling every 10 ms from this timer is what reaches the dialog while it is open.
    explicit OnNextModal(std::function<void(QWidget&)> act) : m_act(std::move(act))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* dialog = QApplication::activeModalWidget(); dialog && m_act) {
                // The action is moved out and cleared before it runs. A tick that fires inside the
                // dialog's event loop while `act` is still running then finds m_act empty, so the
                // action runs once.
                const auto act = std::move(m_act);
                m_act = nullptr;
                act(*dialog);
            }
        });
        m_timer.start();
    }

private:
    std::function<void(QWidget&)> m_act;
    // The timer stops when the object is destroyed. A scope around the click therefore bounds how
    // long it watches for a dialog.
    QTimer m_timer;
};

class ViewDeviceLockTest : public LinkedViewFixture {
protected:
    void SetUp() override
    {
        LinkedViewFixture::SetUp();
        // The lock globals are put back after the base's set-up and again after its tear-down, so
        // every test starts and ends unlocked whatever ran before.
        PutBackUnlocked();
    }
    void TearDown() override
    {
        LinkedViewFixture::TearDown();
        PutBackUnlocked();
    }

    // The lock button is hidden in the program; it is shown here so that it can be clicked.
    void ClickLockButton()
    {
        view->m_btnLock.show();
        controls_test::Click(view->m_btnLock);
        // Lets events queued by the click be handled before the caller checks the pages and
        // globals.
        QCoreApplication::processEvents();
    }
    void ClickLockButtonWith(int result, const QString& code, BOOL reset = FALSE)
    {
        // Queues the answer the scripted code entry gives when this click opens it: the button
        // result, the typed code and whether the reset button was used.
        dialogs.codeAnswers.push_back({result, code, reset});
        ClickLockButton();
    }
    void ExpectPages(bool locked, bool mixer)
    {
        // The overlay shows exactly when locked. When unlocked, the mixer toggle chooses between
        // the mixing page and the output page. For example, locked = false and mixer = true
        // expects only the mixing page shown and the lock button unchecked.
        EXPECT_EQ(overlay->shown, locked);
        EXPECT_EQ(output->shown, !locked && !mixer);
        EXPECT_EQ(mixing->shown, !locked && mixer);
        EXPECT_EQ(view->m_btnLock.GetCheck() != 0, locked);
    }
};

} // namespace

TEST_F(ViewDeviceLockTest, ArrivingPresetsAreUnscrambledByTheirMarkerAndShowTheOverlayWhateverTheToggleSays)
{
    // Marker 0x20 arrives plain. Markers 0x21 and 0x00 arrive scrambled and must come out locked.
    // Each of the first two markers is tried with the mixer toggle both ways, to show that the
    // overlay wins whatever the toggle says.
    const struct {
        std::uint8_t marker;
        bool mixer;
        bool locked;
    } cases[] = {
        {0x20, false, false}, {0x20, true, false}, {0x21, false, true}, {0x21, true, true}, {0x00, false, true},
    };
    StartQuietly();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "marker " << int(c.marker) << " mixer " << c.mixer);
        PutBackUnlocked();
        // The "before" code reveals whether the arrival touched g_strLockCode. Only locked
        // arrivals may replace it with the record's code.
        g_strLockCode = QStringLiteral("before");
        view->m_btnMixerEq.SetCheck(c.mixer);
        FillOutputs(g_PresetImage, c.marker, "Xy3456");
        const Bytes plain = OutputBlocks(g_PresetImage);
        if (c.locked)
            std::memcpy(g_PresetImage + kOutputsBegin, ScrambledOutputs(plain).data(), plain.size());

        view->OnPresetReceived(0);
        EXPECT_EQ(OutputBlocks(g_PresetImage), plain);
        EXPECT_EQ(g_bDataLocked, c.locked ? 1 : 0);
        EXPECT_EQ(g_strLockCode, c.locked ? QStringLiteral("Xy3456") : QStringLiteral("before"));
        ExpectPages(c.locked, c.mixer);
    }
}

TEST_F(ViewDeviceLockTest, LockingSendsScrambledOutputsThatReadBackAsTheyWereAndOnlyTheExactCodeUnlocks)
{
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    {
        // The preset image and record tree are shared with the link's work, so they are written
        // and loaded under g_csQueue.
        std::scoped_lock lock(g_csQueue);
        FillOutputs(g_PresetImage, 0x20, "      ");
        view->RecordTree()->LoadFromImage(g_PresetImage, -1);
    }

    ClickLockButtonWith(platform::IDOK, QStringLiteral("Ab12cd"));
    EXPECT_EQ(dialogs.calls.back(), "lockCode(0)");
    ASSERT_TRUE(Quiet());
    const Bytes sent = OutputBlocks(g_PresetImage);
    // The record as sent holds marker 0x21, link flag 0, then the six code bytes in plain form.
    EXPECT_EQ(Bytes(sent.begin() + kLockRecordOffset - kOutputsBegin, sent.begin() + kLockRecordOffset - kOutputsBegin + 8),
              (Bytes{0x21, 0, 'A', 'b', '1', '2', 'c', 'd'}));
    EXPECT_TRUE(device.Locked());
    // The device holds the scrambled form of what the program's image holds in plain form.
    EXPECT_EQ(OutputBlocks(device.Image(0).data()), ScrambledOutputs(sent)) << "marker and link flag plain, the rest not";
    ExpectPages(true, false);

    // Read back over scribbled outputs: the device's scrambled data comes back as it was sent.
    {
        std::scoped_lock lock(g_csQueue);
        // The outputs are scribbled with 0x5A and the code is cleared, so only a real read can
        // bring back the sent bytes and the code. g_bySys98Value starts at 0x77, so the wait below
        // can tell when the preset notice has set it to 0.
        std::memset(g_PresetImage + kOutputsBegin, 0x5A, kOutputsEnd - kOutputsBegin);
        g_strLockCode.clear();
        g_bySys98Value = 0x77;
        view->Sync().ReadPreset(0);
    }
    // The read's end is told before its last output block is filed; the preset's notice, handled last, unlocks it.
    ASSERT_TRUE(WaitUntil([] { return g_bySys98Value == 0 && g_bTransferring == 0; }));
    EXPECT_EQ(OutputBlocks(g_PresetImage), sent);
    EXPECT_EQ(g_strLockCode, QStringLiteral("Ab12cd"));
    ExpectPages(true, false);
    ASSERT_TRUE(Quiet());

    // A code that differs in case only: the mismatch box, nothing sent, still locked.
    const std::size_t framesBefore = device.ReceivedFrames().size();
    const std::size_t boxesBefore = boxes.Requests().size();
    ClickLockButtonWith(platform::IDOK, QStringLiteral("ab12cd"));
    // Once locked, the button opens the code entry in its second mode (argument 1) instead of lock
    // mode (argument 0).
    EXPECT_EQ(dialogs.calls.back(), "lockCode(1)");
    ASSERT_TRUE(Quiet());
    ASSERT_EQ(boxes.Requests().size(), boxesBefore + 1);
    // The expected mismatch box text below is written exactly as the program shows it, wording
    // included.
    EXPECT_EQ(boxes.Requests().back().text,
              QStringLiteral("Password and enter the password to encrypt the file does not match!"));
    EXPECT_EQ(boxes.Requests().back().timeoutMs, 2000);
    EXPECT_EQ(WritesSince(framesBefore), 0);
    EXPECT_TRUE(device.Locked());
    ExpectPages(true, false);

    // The mixer toggle is checked before unlocking, so the unlocked view must come back on the
    // mixing page rather than the output page.
    view->m_btnMixerEq.SetCheck(TRUE);
    ClickLockButtonWith(platform::IDOK, QStringLiteral("Ab12cd"));
    ASSERT_TRUE(Quiet());
    EXPECT_FALSE(device.Locked());
    Bytes unlocked = sent;
    // After unlocking, the device holds the same plain outputs with only the marker put back to
    // 0x20.
    unlocked[kLockRecordOffset - kOutputsBegin] = 0x20;
    EXPECT_EQ(OutputBlocks(device.Image(0).data()), unlocked);
    EXPECT_EQ(g_bDataLocked, 0);
    EXPECT_EQ(g_bLockMarkerPlain, 1);
    ExpectPages(false, true);
}

TEST_F(ViewDeviceLockTest, LockingAndUnlockingKeepTheLeftRightLinkOnTheDevice)
{
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    {
        std::scoped_lock lock(g_csQueue);
        FillOutputs(g_PresetImage, 0x20, "      ");
        // The link flag is set both in the image's lock record and in g_bLRLinked, so the view
        // sees the outputs as linked.
        g_PresetImage[kLockRecordOffset + kLockLRLinkFlag] = 1;
        view->RecordTree()->LoadFromImage(g_PresetImage, -1);
        g_bLRLinked = 1;
    }
    const auto deviceLockRecord = [this] {
        const Bytes image = device.Image(0);
        return Bytes(image.begin() + kLockRecordOffset, image.begin() + kLockRecordOffset + 2);
    };

    ClickLockButtonWith(platform::IDOK, QStringLiteral("Ab12cd"));
    ASSERT_TRUE(Quiet());
    // Locking changes the marker to 0x21 and keeps the link flag at 1. Unlocking below gives 0x20
    // and still 1.
    EXPECT_EQ(deviceLockRecord(), (Bytes{0x21, 1}));

    ClickLockButtonWith(platform::IDOK, QStringLiteral("Ab12cd"));
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(deviceLockRecord(), (Bytes{0x20, 1}));
}

TEST_F(ViewDeviceLockTest, TheResetPutsTheFactoryOutputsOnTheDeviceAndKeepsInputsSystemBytesAndName)
{
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    {
        std::scoped_lock lock(g_csQueue);
        FillOutputs(g_PresetImage, 0x20, "      ");
        // Every byte before the outputs gets a pattern (i times 7), so the reset touching any of
        // them would show in the comparisons below.
        for (int i = 0; i < kOutputsBegin; ++i)
            g_PresetImage[i] = std::uint8_t(i * 7);
        std::memcpy(g_PresetImage, "Stage A\0\0\0\0\0\0\0\0", kPresetNameSize);
        view->RecordTree()->LoadFromImage(g_PresetImage, -1);
    }
    ClickLockButtonWith(platform::IDOK, QStringLiteral("Zz9876"));
    ASSERT_TRUE(Quiet());
    ASSERT_TRUE(device.Locked());
    const Bytes before(g_PresetImage, g_PresetImage + kOutputsBegin);
    const Bytes systemBefore(g_SystemBlock, g_SystemBlock + kSystemBlockSize);

    // Cancelled without the reset: nothing changes.
    const std::size_t framesBefore = device.ReceivedFrames().size();
    // The reset is chosen by the third answer field, not by the button result. IDCANCEL with reset
    // FALSE must send nothing and leave the lock set.
    ClickLockButtonWith(platform::IDCANCEL, {});
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(WritesSince(framesBefore), 0);
    EXPECT_EQ(g_bDataLocked, 1);

    ClickLockButtonWith(platform::IDCANCEL, {}, TRUE);
    ASSERT_TRUE(Quiet());
    Bytes factory;
    // The expected factory outputs are the default records joined in their order.
    for (const OutputBlockBytes& block : g_DefaultOutRecords)
        factory.insert(factory.end(), block.begin(), block.end());
    EXPECT_EQ(OutputBlocks(device.Image(0).data()), factory);
    EXPECT_EQ(OutputBlocks(g_PresetImage), factory);
    EXPECT_FALSE(device.Locked());
    EXPECT_EQ(Bytes(g_PresetImage, g_PresetImage + kOutputsBegin), before);
    EXPECT_EQ(Bytes(g_SystemBlock, g_SystemBlock + kSystemBlockSize), systemBefore);
    const Bytes deviceImage = device.Image(0);
    // The device's first 15 bytes must still match the image as it was before, which includes the
    // "Stage A" name.
    EXPECT_EQ(Bytes(deviceImage.begin(), deviceImage.begin() + 15), Bytes(before.begin(), before.begin() + 15));
    EXPECT_EQ(g_bDataLocked, 0);
    // Unlike an unlock by code, which sets g_bLockMarkerPlain to 1, the reset leaves it at 0.
    EXPECT_EQ(g_bLockMarkerPlain, 0);
    ExpectPages(false, false);
}

TEST_F(ViewDeviceLockTest, TheLockButtonRunsTheProgramsCodeEntryInLockThenUnlockModeAndItsResetButton)
{
    const struct {
        int locale;
        const char* lockCaptions[2];
        const char* unlockCaptions[2];
        const char* suffix;
    } cases[] = {
        {platform::kLocaleEnglishUS, {"OK", "Cancel"}, {"Unlock", "reset"}, "en"},
        {platform::kLocaleChineseSimplified, {"确定", "取消"}, {"确定", "清除数据"}, "zh"},
    };
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix);
        PutBackUnlocked();
        store.DeleteKey(CRegistrySettings::kDspMcuKey); // the language comes from the locale
        Start(c.locale);
        view->KillTimer(kFirstUsbTimer);
        // The program's real code entry replaces the scripted one, so a real modal dialog opens
        // and OnNextModal drives it.
        view->m_pages.dialogs.lockCode = MakeModalDialogs().lockCode;

        QStringList captions;
        // Builds the dialog action. It records the captions of the OK and second buttons, types
        // `typed` into the code edit, saves a picture of the dialog, then clicks `button`.
        const auto answer = [&captions](const QString& shot, const QString& typed, UINT button) {
            return [&captions, shot, typed, button](QWidget& dialog) {
                auto* entry = dynamic_cast<platform::ui::SkinnedDialog*>(&dialog);
                ASSERT_NE(entry, nullptr);
                for (UINT id : {res::kIdCodeOk, res::kIdCodeSecond})
                    captions << entry->GetDlgItemText(id);
                auto* edit = qobject_cast<QLineEdit*>(platform::ui::FindControl(&dialog, res::kIdCodeEdit));
                QTest::keyClicks(edit, typed);
                EXPECT_TRUE(testing_support::WindowPicture(dialog).save(QString(VRQA_ARTIFACT_DIR) + "/" + shot));
                controls_test::Click(*platform::ui::FindControl(&dialog, button));
            };
        };
        {
            // ClickLockButton returns only after the modal dialog closes. Ending the scope then
            // stops the watcher before the next click.
            OnNextModal typing(answer(QString("lock_code_entry_lock_%1.png").arg(c.suffix), "Ab12cd", res::kIdCodeOk));
            ClickLockButton();
        }
        EXPECT_EQ(captions, (QStringList{c.lockCaptions[0], c.lockCaptions[1]}));
        EXPECT_EQ(g_strLockCode, QStringLiteral("Ab12cd"));
        EXPECT_EQ(g_bDataLocked, 1);
        EXPECT_EQ(g_PresetImage[kLockRecordOffset], 0x21);
        ExpectPages(true, false);

        captions.clear();
        {
            // An empty code with the second button is the reset ("reset" or "清除数据"). It unlocks
            // and puts the factory record into the first output block.
            OnNextModal reset(answer(QString("lock_code_entry_unlock_%1.png").arg(c.suffix), "", res::kIdCodeSecond));
            ClickLockButton();
        }
        EXPECT_EQ(captions, (QStringList{c.unlockCaptions[0], c.unlockCaptions[1]}));
        EXPECT_EQ(g_bDataLocked, 0);
        EXPECT_EQ(Bytes(g_PresetImage + kOutputsBegin, g_PresetImage + kOutputsBegin + kOutputBlockSize),
                  Bytes(g_DefaultOutRecords[0].begin(), g_DefaultOutRecords[0].end()));
        ExpectPages(false, false);
        // The view is dropped so that the next locale's Start builds a new one.
        view.reset();
    }
}

TEST_F(ViewDeviceLockTest, ALoadedFileShowsTheOverlayWithItsCodeWhenLockedAndThePagesWhenNot)
{
    StartQuietly();
    QTemporaryDir folder;
    testing_support::RecordingFileDialog files;
    const struct {
        bool locked;
        const char* code;
    } cases[] = {{true, "Q1w2e3"}, {false, ""}, {true, "Rr5566"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Each file is named after its code, so the unlocked case's file is just ".qejs".
        const QString path = folder.filePath(QStringLiteral("%1.qejs").arg(c.code));
        {
            std::scoped_lock lock(g_csQueue);
            FillOutputs(g_PresetImage, 0x20, "      ");
            // The lock state is put in the globals before writing, because the file takes it from
            // there.
            g_bDataLocked = c.locked ? 1 : 0;
            g_strLockCode = QString::fromLatin1(c.code);
        }
        ASSERT_TRUE(CJsonPresetFile().WriteSingleFile(path));
        // After writing, the globals are cleared, the code is set to "before" and the lock button
        // is checked the opposite way. Only the load can then make them match the file.
        PutBackUnlocked();
        g_strLockCode = QStringLiteral("before");
        view->m_btnLock.SetCheck(!c.locked);

        files.answer = path;
        ChooseFromPopup(view->m_btnPresetMenu, res::kCmdLoadPcPresetFile);
        QCoreApplication::processEvents();
        EXPECT_EQ(g_bDataLocked, c.locked ? 1 : 0);
        EXPECT_EQ(g_strLockCode, c.locked ? QString::fromLatin1(c.code) : QStringLiteral("before"));
        ExpectPages(c.locked, false);
    }
}

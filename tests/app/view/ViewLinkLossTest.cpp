// A link lost while a transfer holds the device muted, or while edits wait for the device's answer, against the
// device emulator: the user is told what did not reach the device, and the next connect to that device, of the same
// run or of the next (after a kill too, even one at any settings write of that connect), gives it its sound back over
// its own master item; another device is left alone. Where the settings cannot keep that, only this run's connect
// does, and the user is told so; a mark they will not let go of is acted on only by the run that saw the cut, and
// said so. A disconnect or close asked for during such a transfer stops it and gives the device its sound back first.
#include "LinkedViewFixture.h"

#include "device/sync/LinkedDevice.h"
#include "device/sync/MutedTransfer.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "presets/JsonPresetFile.h"
#include "support/RecordingFileDialog.h"
#include "support/UnwritableSettings.h"
#include "support/emulator/MemoryDump.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <mutex>

using namespace view_test;

namespace {

constexpr int kSysMaster = 5, kUnmuteByte = 6;
constexpr int kSystemType = 9, kOutputType = 4;
constexpr std::uint8_t kWrite = 0xA1, kRead = 0xA2;

const QString kFailure = QStringLiteral("Connection failure!");
const QString kUpdateFirmware = QStringLiteral("Please Update the Firmware!");
const QString kUnsentEdits = QStringLiteral(
    "The last changes did not reach the device: at the next connect they are replaced by the device's values.");
const QString kAllPresets = QStringLiteral("Sending all presets");
const QString kPresetsPartlyWritten = QStringLiteral("the device's presets may be partly written.");

QString CutTransfer(const QString& name, const QString& left)
{
    return name + QStringLiteral(" was interrupted: ") + left +
           QStringLiteral("\nThe device stays muted until the next connect, which switches its sound back as it was.");
}

QString MuteLifted(const QString& name)
{
    return name + QStringLiteral(" had been interrupted and left the device muted.\nIts sound is now switched back as "
                                 "it was.");
}

class ViewLinkLossTest : public LinkedViewFixture {
protected:
    void SetUp() override
    {
        LinkedViewFixture::SetUp();
        StartView();
        ASSERT_TRUE(ConnectThroughWatchdog());
    }

    int DeviceUnmute() const { return device.SystemItem(kSysMaster)[kUnmuteByte]; }
    CKTV_OutData& Out(int output) { return *view->RecordTree()->GetOutData(output); }

    bool Lost()
    {
        return WaitUntil([&] { return view->Link().IsConnected() == 0 && g_nLinkType == 0; }, 30s);
    }

    // The connect button, as the user presses it after a loss: the link is ready once the start-up read is done.
    bool Reconnect() { return ReconnectTo(device); }
    bool ReconnectTo(const emulator::DeviceEmulator& linked)
    {
        device.SetFault(emulator::Fault::None, 0);
        g_bySys98Value = 0x77;
        view->OnConnectButton();
        return WaitUntil([&] { return view->Link().IsConnected() && g_bRecordChanges && g_bySys98Value == 0; }, 20s)
            && QuietAt(linked);
    }

    // The first frame the device received from `from` on with that command on system item 5; -1 when none.
    std::ptrdiff_t FirstMasterFrame(std::size_t from, std::uint8_t command) const
    {
        const auto frames = device.ReceivedFrames();
        for (std::size_t i = from; i < frames.size(); ++i)
            if (frames[i].command == command && frames[i].type == kSystemType && frames[i].channel == kSysMaster)
                return std::ptrdiff_t(i);
        return -1;
    }

    // The patterns of the test's preset files: what the device already holds, as the user saved it.
    QString WrittenFile(const QString& name, BOOL (CJsonPresetFile::*write)(const QString&))
    {
        const QString path = files.filePath(name);
        std::scoped_lock lock(g_csQueue);
        EXPECT_TRUE((CJsonPresetFile().*write)(path));
        return path;
    }

    // The next connect, by the connect button, goes to the device served there.
    bool ConnectTo(const emulator::TcpEmulatorServer& at)
    {
        SetDeviceAddress(QString::fromStdString(at.Host()), at.Port());
        return ReconnectTo(at.Device());
    }

    void StartLoadAllPresets()
    {
        dialog.answer = WrittenFile(QStringLiteral("all.qeja"), &CJsonPresetFile::WriteCompleteFile);
        EXPECT_TRUE(view->LoadAllPresetsFile());
    }

    // Load All Presets started and held up by the device at the third output record of slot 2.
    void StartLoadAllPresetsCutAtSlot2(emulator::Fault fault, int times)
    {
        device.ArmFault(fault, times, {3, 2, kOutputType});
        StartLoadAllPresets();
    }

    QByteArray SettingsOnDisk() const
    {
        QFile file(store.FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The program killed: its settings stay as they are on disk now, whatever its teardown would write.
    void Kill() { KillLeaving(SettingsOnDisk()); }
    // Killed when its settings file was `onDisk`.
    void KillLeaving(const QByteArray& onDisk)
    {
        view.reset();
        ResetLinkGlobals();
        QFile file(store.FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(onDisk);
    }

    // The mute mark of the linked device in those settings, as a new run reads it.
    std::optional<MutedTransfer> MarkIn(const QByteArray& settings)
    {
        QFile file(files.filePath(QStringLiteral("settings%1.ini").arg(++copies)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(settings);
        file.close();
        LinkedDevice linked;
        {
            std::scoped_lock lock(g_csQueue);
            linked = CurrentLinkedDevice();
        }
        return LoadLeftMuted(platform::SettingsStore(file.fileName()), linked);
    }

    // The program started again, with the device answering, and connected.
    bool StartAgain(int locale = platform::kLocaleEnglishUS)
    {
        device.SetFault(emulator::Fault::None, 0);
        StartView(locale);
        return ConnectThroughWatchdog();
    }

    int OutputWritesToSlot2Since(std::size_t from) const
    {
        const auto frames = device.ReceivedFrames();
        return int(std::count_if(frames.begin() + std::ptrdiff_t(from), frames.end(), [](const emulator::WireFrame& f) {
            return f.command == kWrite && f.slot == 2 && f.type == kOutputType;
        }));
    }

    // Writes of system item 0, which the change pump sends once the queue runs empty.
    int ChangePumpWritesSince(std::size_t from) const
    {
        const auto frames = device.ReceivedFrames();
        return int(std::count_if(frames.begin() + std::ptrdiff_t(from), frames.end(), [](const emulator::WireFrame& f) {
            return f.command == kWrite && f.type == kSystemType && f.channel == 0;
        }));
    }

    // Boxes shown from `before` on.
    std::vector<platform::MessageBoxRequest> BoxesSince(std::size_t before) const
    {
        const auto requests = boxes.Requests();
        return {requests.begin() + std::ptrdiff_t(std::min(before, requests.size())), requests.end()};
    }

    QTemporaryDir files;
    int copies = 0;
    testing_support::RecordingFileDialog dialog;
};

} // namespace

namespace {

// A transfer cut short while it holds the device muted: each is a test entry of its own, every one a connect, a
// loss and a reconnect.
struct CutTransferCase {
    const char* name;
    enum class Start { AllPresetsFile, OnePresetFile, Recall } start;
    emulator::Fault fault;
    emulator::WriteTrigger trigger; // where the device stops answering
    QString transfer;
    QString left;     // what the transfer may have left on the device
    QString headline; // how the link ended
};

const QString kRecalling = QStringLiteral("Recalling preset 2");
const QString kRecalled = QStringLiteral("preset 2 may be only partly recalled.");

const CutTransferCase kCutTransfers[] = {
    {"LoadAllPresetsAtTheThirdOutputRecordOfSlot2", CutTransferCase::Start::AllPresetsFile, emulator::Fault::Silence,
     {3, 2, kOutputType}, kAllPresets, kPresetsPartlyWritten, kFailure},
    {"AOnePresetFileAtTheThirdOutputRecord", CutTransferCase::Start::OnePresetFile, emulator::Fault::Silence,
     {3, 0, kOutputType}, QStringLiteral("Sending the current preset"), kPresetsPartlyWritten, kFailure},
    {"ASlotRecalledAtItsFirstWriteTheMute", CutTransferCase::Start::Recall, emulator::Fault::Silence,
     {1, 0, kSystemType}, kRecalling, kRecalled, kFailure},
    {"ASlotRecalledWithEmptyRepliesFromTheMuteOn", CutTransferCase::Start::Recall, emulator::Fault::EmptyReply,
     {1, 0, kSystemType}, kRecalling, kRecalled, kUpdateFirmware},
    {"ASlotRecalledWithEmptyRepliesFromItsNameOn", CutTransferCase::Start::Recall, emulator::Fault::EmptyReply,
     {2, 0, kSystemType}, kRecalling, kRecalled, kUpdateFirmware},
};

class ViewLinkLossCutTest : public ViewLinkLossTest, public ::testing::WithParamInterface<CutTransferCase> {
protected:
    void Start(CutTransferCase::Start start)
    {
        switch (start) {
        case CutTransferCase::Start::AllPresetsFile:
            dialog.answer = WrittenFile(QStringLiteral("all.qeja"), &CJsonPresetFile::WriteCompleteFile);
            EXPECT_TRUE(view->LoadAllPresetsFile());
            break;
        case CutTransferCase::Start::OnePresetFile:
            dialog.answer = WrittenFile(QStringLiteral("one.qejs"), &CJsonPresetFile::WriteSingleFile);
            EXPECT_TRUE(view->LoadPresetFile());
            break;
        case CutTransferCase::Start::Recall: view->ReadPreset(2); break;
        }
    }
};

std::string CutTransferName(const ::testing::TestParamInfo<CutTransferCase>& info) { return info.param.name; }

} // namespace

TEST_P(ViewLinkLossCutTest, ATransferCutShortWhileMutedIsReportedAndTheNextConnectUnmutesTheItemItReads)
{
    const CutTransferCase& c = GetParam();
    ASSERT_EQ(DeviceUnmute(), 1);
    const std::size_t before = boxes.Requests().size();
    device.ArmFault(c.fault, -1, c.trigger);
    Start(c.start);
    ASSERT_TRUE(Lost());
    EXPECT_EQ(DeviceUnmute(), 0) << "the link was lost while the transfer held the device muted";
    auto shown = BoxesSince(before);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back().text, c.headline + "\n\n" + CutTransfer(c.transfer, c.left)) << "the user changed nothing";
    EXPECT_EQ(shown.back().timeoutMs, -5) << "an English warning that stays until it is read";

    emulator::Bytes sounding = device.SystemItem(kSysMaster);
    sounding[kUnmuteByte] = 1;
    const std::size_t from = device.ReceivedFrames().size();
    ASSERT_TRUE(Reconnect());
    EXPECT_EQ(device.SystemItem(kSysMaster), sounding) << "only the unmute flag written";
    const std::ptrdiff_t restored = FirstMasterFrame(from, kWrite), read = FirstMasterFrame(from, kRead);
    ASSERT_GE(restored, 0) << "the unmute was not written back";
    EXPECT_GT(restored, read) << "written over the item the start-up read brought";
    {
        std::scoped_lock lock(g_csQueue);
        EXPECT_EQ(g_SystemBlock[kSysItem5 + kUnmuteByte], 1) << "the program reads the device's sound as on";
    }
    shown = BoxesSince(before + 1);
    ASSERT_EQ(shown.size(), 1u) << "the connect says once that the sound is back";
    EXPECT_EQ(shown.back().text, MuteLifted(c.transfer));
    EXPECT_EQ(shown.back().timeoutMs, -3) << "an English prompt that stays until it is read";
}

INSTANTIATE_TEST_SUITE_P(EachTransfer, ViewLinkLossCutTest, ::testing::ValuesIn(kCutTransfers), CutTransferName);

TEST_F(ViewLinkLossTest, TheNextRunsConnectGivesTheDeviceItsSoundBackOnce)
{
    StartLoadAllPresetsCutAtSlot2(emulator::Fault::Silence, -1);
    ASSERT_TRUE(Lost());
    ASSERT_EQ(DeviceUnmute(), 0);

    // The program closed, the device back, the program started again over the same settings.
    view.reset();
    ResetLinkGlobals();
    device.SetFault(emulator::Fault::None, 0);
    std::size_t before = boxes.Requests().size();
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    EXPECT_EQ(DeviceUnmute(), 1);
    auto shown = BoxesSince(before);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back().text, MuteLifted(kAllPresets));

    before = boxes.Requests().size();
    view->OnConnectButton();
    ASSERT_EQ(view->Link().IsConnected(), 0);
    ASSERT_TRUE(Reconnect());
    EXPECT_TRUE(BoxesSince(before).empty()) << "said once";
}

TEST_F(ViewLinkLossTest, TheSoundIsGivenBackOnlyToTheDeviceTheTransferMutedAndOverItsOwnMasterItem)
{
    emulator::DeviceEmulator other;
    emulator::TcpEmulatorServer otherServer{other};
    other.SetSystemItem(kSysMaster, {50, 0, 0, 40, 0, 7, 1, 0}); // -10 dB, gate 40, attenuation 7, sounding
    StartLoadAllPresetsCutAtSlot2(emulator::Fault::Silence, -1);
    ASSERT_TRUE(Lost());
    ASSERT_EQ(DeviceUnmute(), 0);

    const std::size_t before = boxes.Requests().size();
    const emulator::MemoryDump untouched = emulator::TakeMemoryDump(other);
    ASSERT_TRUE(ConnectTo(otherServer));
    const emulator::MemoryDump otherNow = emulator::TakeMemoryDump(other);
    EXPECT_EQ(otherNow.system, untouched.system) << "another device is left alone";
    EXPECT_EQ(otherNow.images, untouched.images);
    EXPECT_TRUE(BoxesSince(before).empty());
    view->OnConnectButton();
    ASSERT_EQ(view->Link().IsConnected(), 0);

    // The muted device, its level turned down meanwhile, connects again.
    emulator::Bytes own = device.SystemItem(kSysMaster);
    own[0] = 40;
    device.SetSystemItem(kSysMaster, own);
    ASSERT_TRUE(ConnectTo(server));
    own[kUnmuteByte] = 1;
    EXPECT_EQ(device.SystemItem(kSysMaster), own) << "sounding again at its own level";
    const auto shown = BoxesSince(before);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back().text, MuteLifted(kAllPresets));
}

TEST_F(ViewLinkLossTest, AKillWhileATransferHoldsTheDeviceMutedLeavesTheSoundOwedToTheNextRunAndOnlyThen)
{
    // Killed while the device is held muted: the next run gives the sound back and says so.
    const std::size_t start = device.ReceivedFrames().size();
    StartLoadAllPresetsCutAtSlot2(emulator::Fault::Silence, -1);
    ASSERT_TRUE(WaitUntil([&] { return OutputWritesToSlot2Since(start) == 3; }));
    ASSERT_EQ(DeviceUnmute(), 0);
    ASSERT_NO_FATAL_FAILURE(Kill());
    std::size_t before = boxes.Requests().size();
    ASSERT_TRUE(StartAgain());
    EXPECT_EQ(DeviceUnmute(), 1);
    auto shown = BoxesSince(before);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back().text, MuteLifted(kAllPresets));

    // Killed after a transfer the device answered to its end, and muted since at the device: it stays muted.
    StartLoadAllPresets();
    ASSERT_EQ(g_bTransferring, 1);
    ASSERT_TRUE(WaitUntil([&] { return g_bTransferring == 0 && DeviceUnmute() == 1; }, 30s) && Quiet());
    view->Link().StopIoThread(TRUE); // its last reports are in
    QCoreApplication::processEvents();
    emulator::Bytes muted = device.SystemItem(kSysMaster);
    muted[kUnmuteByte] = 0;
    device.SetSystemItem(kSysMaster, muted);
    ASSERT_NO_FATAL_FAILURE(Kill());
    before = boxes.Requests().size();
    ASSERT_TRUE(StartAgain());
    EXPECT_EQ(DeviceUnmute(), 0);
    EXPECT_TRUE(BoxesSince(before).empty());
}

TEST_F(ViewLinkLossTest, AKillAtAnySettingsWriteOfTheConnectGivingTheSoundBackLeavesTheMarkWholeAndTheSoundOwed)
{
    // What a kill at a moment leaves, the settings file and the device's master item; and the boxes shown until then.
    struct Moment {
        QByteArray settings;
        emulator::Bytes master;
        std::size_t boxes;
    };
    const auto now = [&] { return Moment{SettingsOnDisk(), device.SystemItem(kSysMaster), boxes.Requests().size()}; };
    const auto soundNotices = [&](std::size_t from, std::size_t to) {
        const auto shown = boxes.Requests();
        const auto lifted = [](const platform::MessageBoxRequest& box) { return box.text == MuteLifted(kAllPresets); };
        return std::count_if(shown.begin() + std::ptrdiff_t(from), shown.begin() + std::ptrdiff_t(to), lifted);
    };
    StartLoadAllPresetsCutAtSlot2(emulator::Fault::Silence, -1);
    ASSERT_TRUE(Lost());
    ASSERT_NO_FATAL_FAILURE(Kill());
    ASSERT_EQ(DeviceUnmute(), 0);

    // The next start gives the sound back: each of its writes to the settings file, up to the mark's removal once
    // the device has answered the unmute.
    std::vector<Moment> writes;
    store.SetWriteObserver([&] { writes.push_back(now()); });
    const std::size_t started = boxes.Requests().size();
    ASSERT_TRUE(StartAgain());
    ASSERT_EQ(DeviceUnmute(), 1);
    ASSERT_TRUE(WaitUntil([&] { return !MarkIn(SettingsOnDisk()); }));
    store.SetWriteObserver(nullptr);
    ASSERT_FALSE(writes.empty());

    for (std::size_t write = 0; write < writes.size(); ++write) {
        SCOPED_TRACE(testing::Message() << "killed at write " << write + 1 << " of " << writes.size());
        const Moment& at = writes[write];
        if (at.master[kUnmuteByte] == 0) {
            const std::optional<MutedTransfer> mark = MarkIn(at.settings);
            EXPECT_TRUE(mark && mark->transfer == TransferKind::AllPresets) << "the device muted, the mark not whole";
        }
        ASSERT_NO_FATAL_FAILURE(KillLeaving(at.settings));
        device.SetSystemItem(kSysMaster, at.master);
        const std::size_t before = boxes.Requests().size();
        ASSERT_TRUE(StartAgain());
        EXPECT_EQ(DeviceUnmute(), 1);
        EXPECT_EQ(soundNotices(started, at.boxes) + soundNotices(before, boxes.Requests().size()), 1)
            << "the sound given back once, and said so";
    }
}

namespace {

// Settings that cannot keep the mute, in each language of the box's last sentence: an entry each.
struct UnkeptMuteCase {
    const char* name;
    int locale;
    QString sound; // the box's last sentence
};

const UnkeptMuteCase kUnkeptMuteCases[] = {
    {"English", platform::kLocaleEnglishUS,
     QStringLiteral("The device stays muted until the next connect while this program runs; if the program is "
                    "closed first, press MUTE to switch its sound back.")},
    {"SimplifiedChinese", platform::kLocaleChineseSimplified,
     QString::fromUtf8("设备将保持静音，直到本程序运行期间的下次连接时恢复原来的声音设置；如果先关闭程序，请按MUTE恢复声音。")},
};

class ViewLinkLossUnkeptMuteTest : public ViewLinkLossTest, public ::testing::WithParamInterface<UnkeptMuteCase> {};

std::string UnkeptMuteName(const ::testing::TestParamInfo<UnkeptMuteCase>& info) { return info.param.name; }

} // namespace

TEST_P(ViewLinkLossUnkeptMuteTest, SettingsThatCannotKeepTheMuteGiveTheSoundBackInThisRunOnlyAndSaySo)
{
    const UnkeptMuteCase& c = GetParam();
    view.reset();
    ResetLinkGlobals();
    store = platform::SettingsStore(testing_support::SettingsPathUnderPlainFile(dir.path()));
    ASSERT_TRUE(StartAgain(c.locale));
    ASSERT_EQ(DeviceUnmute(), 1);
    std::size_t before = boxes.Requests().size();
    StartLoadAllPresetsCutAtSlot2(emulator::Fault::Silence, -1);
    ASSERT_TRUE(Lost());
    auto shown = BoxesSince(before);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown.back().text.endsWith(QLatin1Char('\n') + c.sound)) << shown.back().text.toStdString();

    // This run's next connect still gives the sound back.
    before = boxes.Requests().size();
    ASSERT_TRUE(Reconnect());
    EXPECT_EQ(DeviceUnmute(), 1);
    EXPECT_EQ(BoxesSince(before).size(), 1u) << "the sound is back, and said so";

    // Cut again, then the program closed and started again: it finds no mark, writes nothing, says nothing.
    StartLoadAllPresetsCutAtSlot2(emulator::Fault::Silence, -1);
    ASSERT_TRUE(Lost());
    view.reset();
    ResetLinkGlobals();
    before = boxes.Requests().size();
    const std::size_t from = device.ReceivedFrames().size();
    ASSERT_TRUE(StartAgain(c.locale));
    EXPECT_EQ(DeviceUnmute(), 0) << "left to the user's MUTE, as the box said";
    EXPECT_LT(FirstMasterFrame(from, kWrite), 0);
    EXPECT_TRUE(BoxesSince(before).empty());
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, ViewLinkLossUnkeptMuteTest, ::testing::ValuesIn(kUnkeptMuteCases),
                         UnkeptMuteName);

TEST_F(ViewLinkLossTest, AMarkTheSettingsWillNotLetGoOfGivesTheSoundBackOnlyInTheRunThatSawTheCut)
{
    const QString kMarkKept = QStringLiteral(
        "The settings cannot be written, so they still note the interruption: while they cannot be written, a later "
        "start of the program leaves the device's sound as it is; if the device is muted then, press MUTE to switch "
        "its sound back.");
    const QString kMuteLeft = QStringLiteral(
        "The settings still note that Sending all presets had been interrupted and left the device muted. They cannot "
        "be written, so the note cannot be cleared, and the program leaves the device's sound as it is.\nThe device is "
        "muted: press MUTE to switch its sound back.");
    // A later run reads the file itself: QSettings keeps a refused removal in memory for the path it was made on.
    int runs = 0;
    const auto fileAsANewRunSeesIt = [&] {
        const QString folder = dir.filePath(QStringLiteral("run%1").arg(++runs));
        EXPECT_TRUE(QFile::link(dir.path(), folder));
        return platform::SettingsStore(folder + QStringLiteral("/settings.ini"));
    };
    const auto closeThenStartOver = [&](const platform::SettingsStore& settings) {
        view.reset();
        ResetLinkGlobals();
        store = settings;
        return StartAgain();
    };

    // Cut while the settings take writes; then the file stops taking them.
    StartLoadAllPresetsCutAtSlot2(emulator::Fault::Silence, -1);
    ASSERT_TRUE(Lost());
    ASSERT_EQ(DeviceUnmute(), 0);
    auto readOnly = std::make_optional<testing_support::ReadOnlyFile>(store.FilePath());
    if (!readOnly->Holds())
        GTEST_SKIP() << "nothing stops this user writing the file";

    // This run saw the cut: its reconnect gives the sound back once, and says what a later start will do.
    std::size_t before = boxes.Requests().size();
    ASSERT_TRUE(Reconnect());
    EXPECT_EQ(DeviceUnmute(), 1);
    auto shown = BoxesSince(before);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back().text, MuteLifted(kAllPresets) + QLatin1Char('\n') + kMarkKept);
    view->OnConnectButton();
    ASSERT_TRUE(Reconnect());
    EXPECT_EQ(BoxesSince(before).size(), 1u) << "said once";

    // The user mutes the device and closes the program: the next start leaves the user's mute alone, and says so.
    emulator::Bytes muted = device.SystemItem(kSysMaster);
    muted[kUnmuteByte] = 0;
    device.SetSystemItem(kSysMaster, muted);
    before = boxes.Requests().size();
    std::size_t from = device.ReceivedFrames().size();
    ASSERT_TRUE(closeThenStartOver(fileAsANewRunSeesIt()));
    EXPECT_EQ(device.SystemItem(kSysMaster), muted);
    EXPECT_LT(FirstMasterFrame(from, kWrite), 0);
    shown = BoxesSince(before);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back().text, kMuteLeft);
    EXPECT_EQ(shown.back().timeoutMs, -5) << "an English warning that stays until it is read";
    view->OnConnectButton();
    ASSERT_TRUE(Reconnect());
    EXPECT_EQ(DeviceUnmute(), 0);
    EXPECT_EQ(BoxesSince(before).size(), 1u) << "said once";

    // Once the file takes writes again, a start acts on the mark as ever, and the mark goes.
    readOnly.reset();
    before = boxes.Requests().size();
    ASSERT_TRUE(closeThenStartOver(fileAsANewRunSeesIt()));
    EXPECT_EQ(DeviceUnmute(), 1);
    shown = BoxesSince(before);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back().text, MuteLifted(kAllPresets));
    EXPECT_TRUE(WaitUntil([&] {
        QFile file(store.FilePath());
        return file.open(QIODevice::ReadOnly) && !file.readAll().contains("Transfer=");
    })) << "the mark is gone from the file once the device answered";
}

TEST_F(ViewLinkLossTest, ALossDuringTheStartUpReadNamesTheCutTransferAndNoEdits)
{
    StartLoadAllPresetsCutAtSlot2(emulator::Fault::Silence, -1);
    ASSERT_TRUE(Lost());
    const std::size_t before = boxes.Requests().size();
    // The next connect is lost at the write that would give the device its sound back. The preset select the cut
    // transfer left to the change pump goes out ahead of the start-up read or behind it, as the threads run, so the
    // device answers it: lost ahead of the read, it would rightly be told as a change that did not reach the device.
    device.SetFault(emulator::Fault::None, 0);
    device.ArmFault(emulator::Fault::Silence, -1, {1, 0, kSystemType, kSysMaster});
    view->OnConnectButton();
    ASSERT_TRUE(Lost());
    const auto shown = BoxesSince(before);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, kFailure + "\n\n" + CutTransfer(kAllPresets, kPresetsPartlyWritten));

    ASSERT_TRUE(Reconnect());
    EXPECT_EQ(DeviceUnmute(), 1) << "the unmute is still owed";
}

TEST_F(ViewLinkLossTest, ADisconnectOrCloseDuringATransferStopsItAndGivesTheDeviceItsSoundBackFirst)
{
    struct Case {
        const char* what;
        void (CHMT512View::*stop)();
    };
    constexpr Case cases[] = {{"the connect button", &CHMT512View::OnConnectButton},
                              {"the close button", &CHMT512View::OnCloseButton}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!view->Link().IsConnected()) {
            ASSERT_TRUE(Reconnect());
        }
        const std::size_t before = boxes.Requests().size();
        // The device leaves one answer out: the transfer waits until the link is opened again.
        const std::size_t start = device.ReceivedFrames().size();
        StartLoadAllPresetsCutAtSlot2(emulator::Fault::Silence, 1);
        ASSERT_TRUE(WaitUntil([&] { return OutputWritesToSlot2Since(start) == 3; }));
        ASSERT_EQ(DeviceUnmute(), 0);

        const std::size_t from = device.ReceivedFrames().size();
        (view.get()->*c.stop)();
        EXPECT_EQ(view->Link().IsConnected(), 0);
        EXPECT_EQ(DeviceUnmute(), 1);
        // A change the worker had already taken from the records may still go out before it stops.
        EXPECT_LE(WritesSince(from) - ChangePumpWritesSince(from), 2) << "only the record on its way and the unmute";
        const auto shown = BoxesSince(before);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.back().text, kAllPresets + " was stopped: " + kPresetsPartlyWritten +
                                         "\nThe device's sound is switched back as it was.");
        EXPECT_EQ(shown.back().timeoutMs, -5);
    }
}

TEST_F(ViewLinkLossTest, EditsTheDeviceDidNotAcknowledgeAreReportedAsReplacedAtTheNextConnect)
{
    struct Case {
        const char* what;
        std::function<void()> breakLink; // before the edit
    };
    const Case cases[] = {
        {"sent, unanswered", [&] { device.ArmFault(emulator::Fault::Silence, -1, {1, 0, kOutputType}); }},
        {"still in the records behind an unanswered poll",
         [&] {
             device.SetFault(emulator::Fault::Silence, -1);
             const std::size_t from = device.ReceivedFrames().size();
             ASSERT_TRUE(WaitUntil([&] { return device.ReceivedFrames().size() > from; }));
         }},
    };
    int gain = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = boxes.Requests().size();
        c.breakLink();
        {
            std::scoped_lock lock(g_csQueue);
            Out(0).SetGain(WORD(gain += 10));
        }
        ASSERT_TRUE(Lost());
        const auto requests = boxes.Requests();
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.back().text, kFailure + "\n\n" + kUnsentEdits);
        ASSERT_TRUE(Reconnect());
    }
}

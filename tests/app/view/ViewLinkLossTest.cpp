// A link lost while a transfer holds the device muted, or while edits wait for the device's answer, against the
// device emulator: the user is told what did not reach the device, and the next connect gives the device its
// sound back before it reads the device.
#include "LinkedViewFixture.h"

#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "presets/JsonPresetFile.h"
#include "support/RecordingFileDialog.h"

#include <QTemporaryDir>

#include <functional>
#include <mutex>

using namespace view_test;

namespace {

constexpr int kSysMaster = 5, kUnmuteByte = 6;
constexpr int kSystemType = 9, kOutputType = 4;
constexpr std::uint8_t kWrite = 0xA1, kRead = 0xA2;

const QString kFailure = QStringLiteral("Connection failure!");
const QString kUnsentEdits = QStringLiteral(
    "The last changes did not reach the device: at the next connect they are replaced by the device's values.");

QString CutTransfer(const QString& name)
{
    return name + QStringLiteral(" was interrupted: the device's presets may be partly written.\nThe device stays "
                                 "muted until the next connect, which switches its sound back as it was.");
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
    bool Reconnect()
    {
        device.SetFault(emulator::Fault::None, 0);
        g_bySys98Value = 0x77;
        view->OnConnectButton();
        return WaitUntil([&] { return view->Link().IsConnected() && g_bRecordChanges && g_bySys98Value == 0; }, 20s)
            && Quiet();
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

    QTemporaryDir files;
    testing_support::RecordingFileDialog dialog;
};

} // namespace

TEST_F(ViewLinkLossTest, ATransferCutShortWhileMutedIsReportedAndTheNextConnectUnmutesBeforeItReads)
{
    struct Case {
        const char* what;
        emulator::WriteTrigger trigger; // where the device stops answering
        std::function<void()> start;
        QString name;
    };
    const QString allPresets = WrittenFile(QStringLiteral("all.qeja"), &CJsonPresetFile::WriteCompleteFile);
    const QString onePreset = WrittenFile(QStringLiteral("one.qejs"), &CJsonPresetFile::WriteSingleFile);
    const Case cases[] = {
        {"Load All Presets: the third output record of slot 2", {3, 2, kOutputType},
         [&] {
             dialog.answer = allPresets;
             EXPECT_TRUE(view->LoadAllPresetsFile());
         },
         QStringLiteral("Sending all presets")},
        {"a one-preset file: the third output record", {3, 0, kOutputType},
         [&] {
             dialog.answer = onePreset;
             EXPECT_TRUE(view->LoadPresetFile());
         },
         QStringLiteral("Sending the current preset")},
        {"a slot recalled: its first write, the mute", {1, 0, kSystemType}, [&] { view->ReadPreset(2); },
         QStringLiteral("Recalling preset 2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(DeviceUnmute(), 1);
        const std::size_t before = boxes.Requests().size();
        device.ArmFault(emulator::Fault::Silence, -1, c.trigger);
        c.start();
        ASSERT_TRUE(Lost());
        EXPECT_EQ(DeviceUnmute(), 0) << "the link was lost while the transfer held the device muted";
        const auto requests = boxes.Requests();
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.back().text, kFailure + "\n\n" + CutTransfer(c.name) + "\n\n" + kUnsentEdits);
        EXPECT_EQ(requests.back().timeoutMs, -5) << "an English warning that stays until it is read";

        const std::size_t from = device.ReceivedFrames().size();
        ASSERT_TRUE(Reconnect());
        EXPECT_EQ(DeviceUnmute(), 1);
        const std::ptrdiff_t restored = FirstMasterFrame(from, kWrite), read = FirstMasterFrame(from, kRead);
        ASSERT_GE(restored, 0) << "the unmute was not written back";
        EXPECT_LT(restored, read) << "written back before the start-up read";
        EXPECT_EQ(device.ReceivedFrames()[std::size_t(restored)].payload[kUnmuteByte], 1);
        {
            std::scoped_lock lock(g_csQueue);
            EXPECT_EQ(g_SystemBlock[kSysItem5 + kUnmuteByte], 1) << "the program reads the device's sound as on";
        }
        EXPECT_EQ(boxes.Requests().size(), before + 1) << "the connect itself reports nothing";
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

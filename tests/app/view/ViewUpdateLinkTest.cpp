// The firmware update dialog opened over the main view: the view closes its link, reopens it over TCP in
// firmware-update mode, and closes it when the emulator's loader has taken the whole update; a file that cannot
// be sent leaves the link up; a lost answer or an empty reply ends the update, which can then run again; a final
// reconnect attempt that cannot reach the device reports the failure; the question asked on Cancel during the
// update aborts it only while it runs.
#include "LinkedViewFixture.h"

#include "controls/ControlTestSupport.h"
#include "controls/statics/TransparentStatic.h"
#include "device/FirmwareTestSupport.h"
#include "device/firmware/UpgradeFilePath.h"
#include "device/ui/UpgradeDlg.h"
#include "res/DeviceDialogTemplates.h"
#include "support/FinishesUnaided.h"
#include "support/NamedPipe.h"
#include "support/emulator/EmulatorLoader.h"

#include <QDir>
#include <QLineEdit>

using namespace view_test;

namespace {

class ViewUpdateLinkTest : public LinkedViewFixture {
protected:
    void TearDown() override
    {
        dlg.reset();
        g_strUpgradeFile.clear();
        LinkedViewFixture::TearDown();
    }

    // A TCP update of a small file started from the dialog over a connected view.
    void StartUpdate(int locale = platform::kLocaleEnglishUS)
    {
        const QByteArray mcu = firmware_test::Pattern(4 + 150, 40);
        const QString path =
            firmware_test::WriteFile(files, QStringLiteral("update.bin"), firmware_test::LongFile(&mcu));
        loader.RestartAfterEnd(true);
        StartView(locale);
        view->Firmware().SetTimingForTesting(firmware_test::FastTiming());
        ASSERT_TRUE(ConnectThroughWatchdog());

        dlg = std::make_unique<CUpgradeDlg>(*view);
        ASSERT_TRUE(dlg->Create());
        dlg->show();
        static_cast<QLineEdit*>(dlg->GetDlgItem(res::kIdUpgradeFile))->setText(path);
        controls_test::Click(*dlg->GetDlgItem(res::kIdUpgradeStart));
        EXPECT_EQ(g_bFirmwareMode, 1) << "the link reopened in firmware-update mode";
        EXPECT_EQ(g_nLinkType, 2);
    }

    // Over TCP the view tells the update's end once the end command has gone out, since the device restarts
    // without answering it: the loader takes that command a moment later.
    bool LoaderTookTheEnd() { return WaitUntil([&] { return loader.Finished(); }); }

    QTemporaryDir files;
    emulator::EmulatorLoader loader{device};
    std::unique_ptr<CUpgradeDlg> dlg;
};

// Records every box, and answers a question only once `answerWhen` holds, handing out the events meanwhile, as
// a question left open while the update goes on does.
class QuestionLeftOpen final : public platform::MessageBoxService {
public:
    QuestionLeftOpen(testing_support::RecordingMessageBox& record, int answer, std::function<bool()> answerWhen)
        : m_record(record), m_answer(answer), m_answerWhen(std::move(answerWhen))
    {
        m_previous = platform::SetMessageBoxService(this);
    }
    ~QuestionLeftOpen() override { platform::SetMessageBoxService(m_previous); }

    int Show(const platform::MessageBoxRequest& request) override
    {
        const int answer = m_record.Show(request);
        if ((request.type & platform::MB_TYPEMASK) != platform::MB_YESNO) {
            m_boxesUnderIt += m_open ? 1 : 0;
            return answer;
        }
        m_open = true;
        EXPECT_TRUE(WaitUntil(m_answerWhen, 60s)) << "the question's moment came";
        m_open = false;
        return m_answer;
    }
    // Boxes shown while the question was open, where they could go unseen.
    int BoxesUnderIt() const { return m_boxesUnderIt; }

private:
    testing_support::RecordingMessageBox& m_record;
    int m_answer;
    bool m_open = false;
    int m_boxesUnderIt = 0;
    std::function<bool()> m_answerWhen;
    platform::MessageBoxService* m_previous = nullptr;
};

const QString kSuccess = QStringLiteral("Update successfully");
const QString kFailed = QStringLiteral("The firmware update failed");
const QString kEmptyReply = QStringLiteral("Please Update the Firmware!");
const QString kExitQuestion =
    QStringLiteral("Update is not completed, will be forced to exit the damaged equipment, whether to exit?");

} // namespace

TEST_F(ViewUpdateLinkTest, ATcpUpdateOverTheViewEndsInSuccessWithTheLinkClosed)
{
    ASSERT_NO_FATAL_FAILURE(StartUpdate());

    ASSERT_TRUE(WaitUntil([&] { return boxes.Texts().contains(QStringLiteral("Update successfully")); }, 60s));
    EXPECT_TRUE(LoaderTookTheEnd());
    EXPECT_TRUE(loader.Problems().empty());
    EXPECT_EQ(g_bFirmwareMode, 0);
    EXPECT_EQ(g_nLinkType, 0);
    EXPECT_FALSE(view->Link().HasIoThread());
    EXPECT_FALSE(view->Link().m_NetSocket.IsOpen());
    EXPECT_EQ(view->m_btnConnect.ShownFace(), 8753u) << "not connected";
    EXPECT_TRUE(WaitUntil([&] { return dlg->StatusLine()->GetText() == kSuccess; }));
    EXPECT_EQ(boxes.Texts(), QStringList{kSuccess});
}

// The link drops once in the MCU data, after the device took a frame and before its answer came back. The loader
// appends MCU data as it comes, so that frame going again would leave it an image it refuses: the update is told
// as failed, once, and the user can run it again from the start.
TEST_F(ViewUpdateLinkTest, AnMcuDataFrameWhoseAnswerIsLostFailsTheUpdateWhichThenRunsAgain)
{
    loader.FailAt(emulator::LoaderStep::McuData, emulator::LoaderFailure::Drop, 2);
    ASSERT_NO_FATAL_FAILURE(StartUpdate());
    ASSERT_TRUE(WaitUntil([&] { return boxes.Texts().size() >= 2 && g_bFirmwareMode == 0; }, 60s));
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.Texts(), (QStringList{kFailed, QStringLiteral("Connection failure!")}));
    EXPECT_EQ(dlg->StatusLine()->GetText(), kFailed);
    const emulator::Bytes taken = loader.McuData();
    EXPECT_EQ(taken.size(), 2u * update::kMcuChunk) << "no MCU data frame went twice";
    EXPECT_FALSE(loader.Finished());

    loader.FailAt(emulator::LoaderStep::McuData, emulator::LoaderFailure::Drop, -1);
    const qsizetype told = boxes.Texts().size();
    ASSERT_TRUE(WaitUntil([&] { return view->IsNetReachable() != 0; }, 30s));
    controls_test::Click(*dlg->GetDlgItem(res::kIdUpgradeStart));
    ASSERT_TRUE(WaitUntil([&] { return boxes.Texts().contains(kSuccess); }, 60s));
    EXPECT_TRUE(LoaderTookTheEnd());
    EXPECT_TRUE(loader.Problems().empty());
    EXPECT_EQ(boxes.Texts().mid(told), QStringList{kSuccess});
}

// The device answers an MCU data frame with an empty frame: the update is over, as when the link is lost. The
// dialog says so, the device's words are told once, and the user can run the update again from the dialog.
namespace {

struct EmptyReplyWords {
    const char* name;
    int locale;
    const char* told;
    const char* failed;
    const char* success;
    const char* picture;
};

class ViewUpdateEmptyReplyTest : public ViewUpdateLinkTest, public testing::WithParamInterface<EmptyReplyWords> {};

} // namespace

TEST_P(ViewUpdateEmptyReplyTest, AnEmptyReplyEndsTheUpdateWhichThenRunsAgain)
{
    const EmptyReplyWords& words = GetParam();
    const QString told = QString::fromUtf8(words.told);
    const QString success = QString::fromUtf8(words.success);
    loader.FailAt(emulator::LoaderStep::McuData, emulator::LoaderFailure::Empty, 2);
    ASSERT_NO_FATAL_FAILURE(StartUpdate(words.locale));
    ASSERT_TRUE(WaitUntil([&] { return !boxes.Texts().isEmpty() && !view->Link().IsConnected(); }, 60s));
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.Texts(), QStringList{told});
    EXPECT_EQ(dlg->StatusLine()->GetText(), QString::fromUtf8(words.failed));
    EXPECT_EQ(g_bFirmwareMode, 0);
    EXPECT_FALSE(view->Link().HasIoThread());
    EXPECT_FALSE(loader.Finished());
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    EXPECT_TRUE(dlg->grab().toImage().save(QString(VRQA_ARTIFACT_DIR) + "/" + words.picture));

    loader.FailAt(emulator::LoaderStep::McuData, emulator::LoaderFailure::Empty, -1);
    ASSERT_TRUE(WaitUntil([&] { return view->IsNetReachable() != 0; }, 30s));
    controls_test::Click(*dlg->GetDlgItem(res::kIdUpgradeStart));
    ASSERT_TRUE(WaitUntil([&] { return boxes.Texts().contains(success); }, 60s));
    EXPECT_TRUE(LoaderTookTheEnd());
    EXPECT_TRUE(loader.Problems().empty());
    EXPECT_EQ(boxes.Texts(), (QStringList{told, success}));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ViewUpdateEmptyReplyTest,
    testing::Values(EmptyReplyWords{"English", platform::kLocaleEnglishUS, "Please Update the Firmware!",
                                    "The firmware update failed", "Update successfully", "update_empty_reply_en.png"},
                    EmptyReplyWords{"Chinese", platform::kLocaleChineseSimplified, "设备异常 请更新固件!",
                                    "固件更新失败", "更新完成", "update_empty_reply_zh.png"}),
    [](const testing::TestParamInfo<EmptyReplyWords>& info) { return std::string(info.param.name); });

TEST_F(ViewUpdateLinkTest, ARefusedUpdateFileLeavesTheLinkUpAndSendsNothing)
{
    testing_support::NamedPipe pipe(files, QStringLiteral("pipe.bin"));
    ASSERT_TRUE(pipe.Made());
    ASSERT_TRUE(QDir(files.path()).mkdir(QStringLiteral("folder.bin")));
    const QString huge = firmware_test::WriteFile(files, QStringLiteral("huge.bin"), firmware_test::McuFile({}));
    ASSERT_TRUE(QFile::resize(huge, 200 * 1024 * 1024)); // a well-tagged 200 MB file, sparse
    const struct {
        const char* name;
        QString path;
    } refused[] = {
        {"named pipe", pipe.Path()},
        {"directory", files.filePath(QStringLiteral("folder.bin"))},
        {"empty", firmware_test::WriteFile(files, QStringLiteral("empty.bin"), {})},
        {"truncated", firmware_test::WriteFile(files, QStringLiteral("cut.bin"), firmware_test::LongFile(nullptr).left(1000))},
        {"garbage", firmware_test::WriteFile(files, QStringLiteral("garbage.bin"), firmware_test::Pattern(5000, 7))},
        {"200 MB", huge},
    };
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    dlg = std::make_unique<CUpgradeDlg>(*view);
    ASSERT_TRUE(dlg->Create());
    dlg->show();

    for (const auto& file : refused) {
        SCOPED_TRACE(file.name);
        const std::size_t from = device.ReceivedFrames().size();
        const auto shown = boxes.Requests().size();
        static_cast<QLineEdit*>(dlg->GetDlgItem(res::kIdUpgradeFile))->setText(file.path);
        EXPECT_TRUE(testing_support::FinishesUnaided([&] { controls_test::Click(*dlg->GetDlgItem(res::kIdUpgradeStart)); },
                                                     [&] { pipe.Release(); }))
            << "the window waited on the file";
        ASSERT_EQ(boxes.Requests().size(), shown + 1);
        EXPECT_EQ(boxes.Requests().back().text, QStringLiteral("Update file error!"));
        EXPECT_EQ(g_bFirmwareMode, 0);
        EXPECT_EQ(g_nLinkType, 2);
        EXPECT_TRUE(view->Link().IsConnected());
        EXPECT_EQ(view->m_btnConnect.ShownFace(), 8743u) << "connected";
        // The same session goes on: the device keeps being polled, and nothing was written to it.
        EXPECT_TRUE(WaitUntil([&] { return device.ReceivedFrames().size() > from; }));
        EXPECT_EQ(WritesSince(from), 0);
        EXPECT_FALSE(loader.InLoaderMode());
    }
}

TEST_F(ViewUpdateLinkTest, AFinalReconnectThatCannotReachTheDeviceReportsTheFailure)
{
    StartView();
    g_nLinkType = 2;
    g_bFirmwareMode = 1;
    EXPECT_EQ(view->UpdateReconnectStep(TRUE), 0);
    EXPECT_EQ(g_bFirmwareMode, 1) << "still trying";
    EXPECT_TRUE(boxes.Requests().empty());

    EXPECT_EQ(view->UpdateReconnectStep(FALSE), 0);
    EXPECT_EQ(g_bFirmwareMode, 0);
    QCoreApplication::processEvents(); // WM_FIRMWARE_FAILED
    EXPECT_EQ(boxes.Texts(), (QStringList{"Connection failure!", "The firmware update failed"}));
    EXPECT_EQ(boxes.Requests()[1].timeoutMs, 2001);
}

// Cancel asks whether to exit, and the update goes on under the question. An end it reaches meanwhile, success or
// failure, is told once the question has closed, and only once: Yes then leaves the link closed as the end closed
// it, and after No, Quit closes the dialog without asking again; Yes while the update runs aborts it.
namespace {

enum class EndUnderTheQuestion { None, Success, Failure, EmptyReply };

struct ExitAnswer {
    const char* name;
    int answer;
    EndUnderTheQuestion end;
    QStringList boxes;
};

class ViewUpdateExitQuestionTest : public ViewUpdateLinkTest, public testing::WithParamInterface<ExitAnswer> {};

} // namespace

TEST_P(ViewUpdateExitQuestionTest, YesAbortsOnlyAnUpdateStillRunningAndAnEndUnderTheQuestionIsToldOnce)
{
    const ExitAnswer& answer = GetParam();
    // The end is reached once the dialog behind the question shows it.
    QuestionLeftOpen question(boxes, answer.answer, [&] {
        switch (answer.end) {
        case EndUnderTheQuestion::Success: return dlg->StatusLine()->GetText() == kSuccess;
        case EndUnderTheQuestion::Failure:
        case EndUnderTheQuestion::EmptyReply: return dlg->StatusLine()->GetText() == kFailed;
        case EndUnderTheQuestion::None: break;
        }
        return true;
    });
    if (answer.end == EndUnderTheQuestion::Failure)
        loader.FailAt(emulator::LoaderStep::McuData, emulator::LoaderFailure::Refuse, 2);
    if (answer.end == EndUnderTheQuestion::EmptyReply)
        loader.FailAt(emulator::LoaderStep::McuData, emulator::LoaderFailure::Empty, 2);
    ASSERT_NO_FATAL_FAILURE(StartUpdate());
    ASSERT_FALSE(loader.Finished());

    controls_test::Click(*dlg->GetDlgItem(res::kIdUpgradeCancel));
    EXPECT_EQ(dlg->isVisible(), answer.answer == platform::IDNO);
    // The end's message to the view may come after the answer.
    EXPECT_TRUE(WaitUntil([&] { return g_bFirmwareMode == 0 && boxes.Texts().size() >= answer.boxes.size(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.Texts(), answer.boxes);
    EXPECT_EQ(question.BoxesUnderIt(), 0);
    if (answer.end == EndUnderTheQuestion::Success)
        EXPECT_TRUE(LoaderTookTheEnd());
    else
        EXPECT_FALSE(loader.Finished());
    EXPECT_FALSE(view->Link().HasIoThread());
    EXPECT_FALSE(view->Link().m_NetSocket.IsOpen());
    if (answer.end != EndUnderTheQuestion::None) {
        EXPECT_EQ(g_nLinkType, 0);
    }
    if (answer.answer == platform::IDNO) {
        controls_test::Click(*dlg->GetDlgItem(res::kIdUpgradeCancel));
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(boxes.Texts(), answer.boxes) << "no question";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ViewUpdateExitQuestionTest,
    testing::Values(
        ExitAnswer{"YesAfterTheEnd", platform::IDYES, EndUnderTheQuestion::Success, {kExitQuestion, kSuccess}},
        ExitAnswer{"NoAfterTheEnd", platform::IDNO, EndUnderTheQuestion::Success, {kExitQuestion, kSuccess}},
        ExitAnswer{"YesAfterAFailure", platform::IDYES, EndUnderTheQuestion::Failure,
                   {kExitQuestion, kFailed, QStringLiteral("Connection failure!")}},
        ExitAnswer{"NoAfterAFailure", platform::IDNO, EndUnderTheQuestion::Failure,
                   {kExitQuestion, kFailed, QStringLiteral("Connection failure!")}},
        ExitAnswer{"NoAfterAnEmptyReply", platform::IDNO, EndUnderTheQuestion::EmptyReply, {kExitQuestion, kEmptyReply}},
        ExitAnswer{"YesWhileRunning", platform::IDYES, EndUnderTheQuestion::None,
                   {kExitQuestion, QStringLiteral("The firmware update failed!")}}),
    [](const testing::TestParamInfo<ExitAnswer>& info) { return std::string(info.param.name); });

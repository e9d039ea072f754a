// The update rows of the parser's reply step: an answered update frame moves the update dialog's tip and
// progress bar, and the answered end command ends the update.
#include "../FirmwareTestSupport.h"

#include "device/firmware/FirmwareFrames.h"
#include "device/link/DeviceLink.h"
#include "device/net/Net_Socket.h"
#include "device/protocol/DeviceMessages.h"
#include "model/text/LocalText.h"
#include "platform/Language.h"
#include "support/RecordingReceiver.h"
#include "support/emulator/EmulatorCodec.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace firmware_test;

namespace {

// Checks what happens when the device answers a queued update frame: the published dialog's tips,
// the progress position, the shown data-step flag, the done messages and the global done flag.
// SetUp and TearDown reset the language, cancel, done and MCU-image globals, because the parser
// reads them as shared state across tests. Answer queues the frame before it feeds the encoded
// reply, so the acknowledge has a frame to pop. kUpper is the upper bound of every dialog's bar,
// and only the finishing codes move the bar to it.
constexpr int kUpper = 100;
const QString kBegins = QStringLiteral("Firmware update begins Do not interrupt");
const QString kProgramming = QStringLiteral("Programming Do not interrupt");
const QString kDone = QStringLiteral("Update successfully");

class FirmwareReplyStepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Language 0 picks the English tips that kBegins, kProgramming and kDone match.
        g_nLanguage = 0;
        g_bUpgradeCancel = 0;
        g_bUpdateDone = 0;
        g_bHasMcuImage = 0;
    }
    void TearDown() override
    {
        g_bUpgradeCancel = 0;
        g_bUpdateDone = 0;
        g_nLanguage = 0;
    }

    // Queues an update frame and feeds the device's answer to it as a network read.
    void Answer(int code, std::uint8_t command = 0x51)
    {
        const BYTE payload[1] = {0x12};
        link.m_Command.AddCommand(update::MakeUpdateFrame(code, payload, 1));
        emulator::WireFrame reply;
        reply.command = command;
        reply.type = 9;
        // The reply puts the frame's code in its channel byte.
        reply.channel = std::uint8_t(code);
        reply.payload.assign(8, 0);
        emulator::Bytes bytes = emulator::EncodeFrame(reply);
        link.m_Command.FeedNetBytes(bytes.data(), int(bytes.size()));
        // Delivers the queued messages, so the dialog and the receiver have recorded them before
        // the test checks anything.
        QCoreApplication::processEvents();
    }

    int DoneMessages() const
    {
        int n = 0;
        for (const auto& m : view.Messages())
            if (m.message == WM_DEV_FIRMWARE_DONE) {
                // A done message with other parameters is still counted, but it fails the test
                // here.
                EXPECT_EQ(m.wParam, 0u);
                EXPECT_EQ(m.lParam, 57);
                ++n;
            }
        return n;
    }

    testing_support::RecordingReceiver view;
    // The link posts to the recording receiver's handle. update is declared after link and
    // firmwareView, so both exist when it is constructed.
    CDeviceLink link{view.GetSafeHwnd()};
    RecordingFirmwareView firmwareView;
    CFirmwareUpdate update{link, firmwareView};
};

TEST_F(FirmwareReplyStepTest, EachAnsweredCodeShowsItsTipAndMovesTheBar)
{
    struct Row {
        int code;
        int pos;
        int dataStep;
        QString tip; // empty: no tip
        int newPos;
        int newDataStep;
        int done;
    };
    // Rows 0x38 and 0x3B at position 99 stay at 99, while 0x39 and 0x3C jump from 10 to kUpper
    // (100) and clear the data-step flag.
    const Row rows[] = {
        {0x36, 10, 1, kBegins, 11, 0, 0},
        {0x37, 10, 1, {}, 11, 0, 0},
        {0x38, 10, 0, kProgramming, 11, 1, 0},
        {0x38, 10, 1, {}, 11, 1, 0},
        {0x38, 99, 0, kProgramming, 99, 1, 0}, // the bar stops short of its end
        {0x3A, 10, 0, kProgramming, 11, 1, 0},
        {0x3B, 10, 1, kProgramming, 11, 1, 0},
        {0x3B, 99, 1, kProgramming, 99, 1, 0},
        {0x39, 10, 1, kDone, kUpper, 0, 1},
        {0x3C, 10, 1, kDone, kUpper, 0, 1}, // without an MCU image
    };
    // The fixture's update object is shared by all rows, so its reply count keeps rising: the n-th
    // row expects n.
    int replies = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        view.Clear();
        // Cleared for each row because the 0x39 row sets it and the rows after it expect 0.
        g_bUpdateDone = 0;
        // A fresh dialog for each row, so each row's tip list starts empty.
        PublishedDialog dialog(kUpper);
        dialog.progress.pos = r.pos;
        link.m_Command.SetDataStepShown(r.dataStep);

        Answer(r.code);
        EXPECT_EQ(link.m_Command.GetCount(), 0) << "the acknowledge pops the frame";
        EXPECT_EQ(dialog.status.Texts(), r.tip.isEmpty() ? QStringList() : QStringList{r.tip});
        EXPECT_EQ(dialog.progress.pos, r.newPos);
        EXPECT_EQ(link.m_Command.GetDataStepShown(), r.newDataStep);
        EXPECT_EQ(DoneMessages(), r.done);
        EXPECT_EQ(g_bUpdateDone, r.code == 0x39 ? 1 : 0);
        EXPECT_EQ(update.UpdateReplyCount(), ++replies);
    }
}

TEST_F(FirmwareReplyStepTest, DspEndAnswerDoesNotEndAnUpdateWithAnMcuPart)
{
    // With an MCU image, the 0x3C answer shows no tip, leaves the bar at 1 and posts no done
    // message.
    g_bHasMcuImage = 1;
    PublishedDialog dialog(kUpper);
    Answer(0x3C);
    EXPECT_TRUE(dialog.status.Texts().isEmpty());
    EXPECT_EQ(dialog.progress.pos, 1);
    EXPECT_EQ(DoneMessages(), 0);
}

TEST_F(FirmwareReplyStepTest, CancellingHidesTipsAndProgressButTheEndStillCounts)
{
    PublishedDialog dialog(kUpper);
    // Cancel is set before any answer: all tips and bar moves are suppressed, yet 0x39 still posts
    // one done message and sets the done flag.
    g_bUpgradeCancel = 1;
    for (const int code : {0x36, 0x3A, 0x3B, 0x39})
        Answer(code);
    EXPECT_TRUE(dialog.status.Texts().isEmpty());
    EXPECT_EQ(dialog.progress.moves, 0);
    EXPECT_EQ(DoneMessages(), 1);
    EXPECT_EQ(g_bUpdateDone, 1);
}

TEST_F(FirmwareReplyStepTest, ChineseTipsAreLocalised)
{
    // With language 1, each tip is expected as GetLocalText of its Chinese source string.
    g_nLanguage = 1;
    PublishedDialog dialog(kUpper);
    Answer(0x36);
    Answer(0x3B);
    Answer(0x39);
    EXPECT_EQ(dialog.status.Texts(), (QStringList{GetLocalText("固件更新开始 请勿中断"),
                                                   GetLocalText("数据传输中 请勿中断"), GetLocalText("更新完成")}));
}

TEST_F(FirmwareReplyStepTest, UpdateStepReplyToTheEndCommandIsNoSuccess)
{
    PublishedDialog dialog(kUpper);
    // An answer to code 0x39 with command 0x52 leaves the frame queued and marks a busy reply, so
    // nothing finishes.
    Answer(0x39, 0x52);
    EXPECT_TRUE(dialog.status.Texts().isEmpty());
    EXPECT_EQ(DoneMessages(), 0);
    EXPECT_EQ(g_bUpdateDone, 0);
    ASSERT_EQ(link.m_Command.GetCount(), 1);
    EXPECT_EQ(link.m_Command.GetHead()->GetBusyReply(), 1) << "the cycle sees the refusal";
}

TEST_F(FirmwareReplyStepTest, EndOverNetCountsAsAnsweredAtOnce)
{
    PublishedDialog dialog(kUpper);
    dialog.progress.pos = 40;
    link.m_Command.SetDataStepShown(1);
    const BYTE checksum = 0x12;
    link.m_Command.AddCommand(update::MakeUpdateFrame(update::kEnd, &checksum, 1));

    // No bytes are fed: the queued end frame is treated as answered, it is popped, and the bar
    // goes from 40 to kUpper.
    link.m_Command.OnUpdateEndOverNet();
    QCoreApplication::processEvents();
    EXPECT_EQ(link.m_Command.GetCount(), 0);
    EXPECT_EQ(dialog.status.Last(), kDone);
    EXPECT_EQ(dialog.progress.pos, kUpper);
    EXPECT_EQ(link.m_Command.GetDataStepShown(), 0);
    EXPECT_EQ(g_bUpdateDone, 1);
    EXPECT_EQ(DoneMessages(), 1);
}

} // namespace

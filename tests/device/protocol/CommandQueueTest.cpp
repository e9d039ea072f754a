/*
 * Tests the fixture's command queue cmd: append order, popping the head, clearing, rewind, the
 * busy mark, the restart flag and use from two threads. AddCommand returns the new frame's
 * position, or -1 for a null build. Feed passes reply bytes to the parser, which pops the head
 * when a complete acknowledge arrives. A head obtained with GetHead stays usable after the queue
 * drops it.
 */
#include "../DeviceTestFixture.h"

#include "device/protocol/FrameBuilders.h"

#include <atomic>
#include <thread>

using namespace device_test;

namespace {
class CommandQueue : public DeviceTest {};
} // namespace

TEST_F(CommandQueue, KeepsFramesInOrderAndPopsTheHead)
{
    // AddCommand returns the position where the frame landed: 0 for the first, 1 for the second.
    EXPECT_EQ(cmd.AddCommand(QueuedFrame(1)), 0);
    EXPECT_EQ(cmd.AddCommand(QueuedFrame(2)), 1);
    EXPECT_EQ(cmd.AddCommand(nullptr), -1) << "a refused build is not queued";
    EXPECT_EQ(cmd.GetCount(), 2);
    // The number passed to QueuedFrame is read back with GetProgressPos, which tells the frames
    // apart.
    EXPECT_EQ(cmd.GetHead()->GetProgressPos(), 1);
    cmd.PopCommand();
    EXPECT_EQ(cmd.GetHead()->GetProgressPos(), 2);
    cmd.PopCommand();
    EXPECT_EQ(cmd.GetHead(), nullptr);
    // Popping an empty queue does nothing and the count stays 0.
    cmd.PopCommand();
    EXPECT_EQ(cmd.GetCount(), 0);
}

TEST_F(CommandQueue, PopClearsTheSerialExchangeState)
{
    cmd.AddCommand(QueuedFrame());
    // A nonzero serial state stands for an exchange in progress; popping must reset it to 0.
    g_SerialState[0] = 1;
    cmd.PopCommand();
    EXPECT_EQ(g_SerialState[0], 0);
}

TEST_F(CommandQueue, AHeadHeldByACallerOutlivesItsPop)
{
    cmd.AddCommand(QueuedFrame(7));
    const auto head = cmd.GetHead();
    cmd.ClearQueue();
    EXPECT_EQ(cmd.GetCount(), 0);
    EXPECT_EQ(head->GetProgressPos(), 7);
    // The held frame keeps its 24 bytes and its marker after ClearQueue.
    EXPECT_EQ(head->GetLength(), 24);
}

TEST_F(CommandQueue, ClearDropsPartlySentFramesAndThePartialReply)
{
    auto frame = QueuedFrame();
    std::array<BYTE, kReportSize> report{};
    // A 100-byte frame with one report already taken out by NextChunk is only partly sent when it
    // is cleared.
    frame->SetLength(100);
    frame->SetBuffer(Bytes(100, 1));
    frame->NextChunk(report.data());
    cmd.AddCommand(std::move(frame));
    cmd.AddCommand(QueuedFrame());
    const Bytes ack = Ack();
    // The parser keeps these first 10 acknowledge bytes while it waits for the rest.
    Feed(cmd, Bytes(ack.begin(), ack.begin() + 10)); // half an acknowledge
    cmd.ClearQueue();
    EXPECT_EQ(cmd.GetCount(), 0);

    cmd.AddCommand(QueuedFrame());
    // After the clear, the rest of the old acknowledge must be dropped, so the new frame stays
    // queued.
    Feed(cmd, Bytes(ack.begin() + 10, ack.end()));
    EXPECT_EQ(cmd.GetCount(), 1) << "the rest of the old reply must not complete a frame";
    Feed(cmd, ack);
    EXPECT_EQ(cmd.GetCount(), 0);
}

TEST_F(CommandQueue, RewindAndBusyMarkApplyToTheHead)
{
    auto frame = QueuedFrame();
    std::array<BYTE, kReportSize> report{};
    // One chunk is taken out first so the send offset is nonzero before RewindHead sets it back to
    // 0.
    frame->NextChunk(report.data());
    cmd.AddCommand(std::move(frame));
    cmd.RewindHead();
    cmd.MarkHeadBusy();
    EXPECT_EQ(cmd.GetHead()->GetSendOffset(), 0);
    EXPECT_EQ(cmd.GetHead()->GetBusyReply(), 1);
}

TEST_F(CommandQueue, RestartFlagPostsTheResultAndKeepsOrPopsTheHead)
{
    cmd.AddCommand(QueuedFrame());
    // A head without the restart flag returns 0.
    EXPECT_EQ(cmd.HandleRestartFlag(1), 0) << "no flag, nothing to do";

    auto restart = QueuedFrame();
    restart->SetRestartFlag(1);
    cmd.ClearQueue();
    cmd.AddCommand(std::move(restart));
    // With argument 1 the flagged head is kept and 1 is returned; with 0 it is popped; each call
    // posts WM_DEV_RESTART_RESULT with the argument as lParam.
    EXPECT_EQ(cmd.HandleRestartFlag(1), 1);
    EXPECT_EQ(cmd.GetCount(), 1) << "kept for the acknowledge to pop";
    EXPECT_EQ(cmd.HandleRestartFlag(0), 1);
    EXPECT_EQ(cmd.GetCount(), 0);

    ASSERT_TRUE(view.WaitFor(WM_DEV_RESTART_RESULT, 2));
    const auto messages = view.Messages();
    EXPECT_EQ(messages[0].lParam, 1);
    EXPECT_EQ(messages[1].lParam, 0);
}

// One thread appends while another writes, answers, pops and clears; run under ThreadSanitizer.
TEST_F(CommandQueue, AppendingAndPoppingFromTwoThreadsIsSafe)
{
    // MakeBlockFrame(4, i % 12, i % 37) uses only outputs 0-11 and items 0-36, so every build
    // succeeds.
    constexpr int kFrames = 4000;
    std::atomic<bool> appending{true};
    std::thread appender([&] {
        for (int i = 0; i < kFrames; ++i)
            cmd.AddCommand(MakeBlockFrame(4, i % 12, i % 37));
        appending = false;
    });
    std::thread io([&] {
        const Bytes ack = Ack();
        std::array<BYTE, kReportSize> report{};
        // Keeps running while the appender works and for at least kFrames rounds.
        for (int i = 0; appending || i < kFrames; ++i) {
            if (auto head = cmd.GetHead()) {
                while (head->NextChunk(report.data()))
                    EXPECT_EQ(report[1], 0x78);
            }
            // Rotates through pop, a full acknowledge, rewind, and a rare clear every 500 rounds,
            // all racing with the appends.
            switch (i % 4) {
            case 0: cmd.PopCommand(); break;
            case 1: Feed(cmd, ack); break;
            case 2: cmd.RewindHead(); break;
            default: if (i % 500 == 3) cmd.ClearQueue(); break;
            }
        }
    });
    appender.join();
    io.join();
    cmd.ClearQueue();
    EXPECT_EQ(cmd.GetCount(), 0);
}

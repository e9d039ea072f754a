/*
 * Tests the platform message layer with a RecordingReceiver. Posts queue and arrive later, in
 * order, on the receiver's thread. Sends deliver at once and return the handler's result.
 * DispatchPostedMessages drains the queue without the event loop and drops one message id.
 * Vanished handles refuse messages, and timers fire by id until killed.
 */
#include "platform/Messages.h"
#include "support/RecordingReceiver.h"

#include <gtest/gtest.h>


#include <thread>
#include <vector>

using testing_support::RecordingReceiver;

namespace {
constexpr UINT kPing = WM_USER + 7;
}

TEST(Messages, PostedMessagesArriveInOrderOnTheReceiversThread)
{
    RecordingReceiver receiver;
    ASSERT_TRUE(platform::PostMessage(receiver.GetSafeHwnd(), kPing, 1, -1));
    ASSERT_TRUE(platform::PostMessage(receiver.GetSafeHwnd(), kPing, 2, -2));
    // Posting only queues: the count stays 0 until the receiver's thread runs.
    EXPECT_EQ(receiver.Count(kPing), 0) << "posting must not deliver at once";
    ASSERT_TRUE(receiver.WaitFor(kPing, 2));
    const auto messages = receiver.Messages();
    EXPECT_EQ(messages[0].wParam, 1u);
    EXPECT_EQ(messages[0].lParam, -1);
    EXPECT_EQ(messages[1].wParam, 2u);
}

TEST(Messages, PostsFromManyThreadsAllArrive)
{
    RecordingReceiver receiver;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 250; ++i)
                platform::PostMessage(receiver.GetSafeHwnd(), kPing, WPARAM(t), i);
        });
    // Joining first means all 1000 posts (4 threads × 250) are queued before the wait for them
    // starts.
    for (auto& t : threads)
        t.join();
    EXPECT_TRUE(receiver.WaitFor(kPing, 1000));
}

TEST(Messages, SendDeliversAtOnceAndReturnsTheResult)
{
    RecordingReceiver receiver;
    receiver.replyValue = 42;
    EXPECT_EQ(platform::SendMessage(receiver.GetSafeHwnd(), kPing, 3, 4), 42);
    EXPECT_EQ(receiver.Count(kPing), 1);
}

TEST(Messages, ADrainDeliversWhatIsQueuedAtOnceAndDropsOneId)
{
    constexpr UINT kDropped = WM_USER + 8;
    RecordingReceiver receiver;
    for (UINT message : {kPing, kDropped, kPing})
        ASSERT_TRUE(platform::PostMessage(receiver.GetSafeHwnd(), message));
    // The queue holds kPing, kDropped, kPing; the drain delivers both kPing messages and discards
    // the kDropped one, so the counts come out 2 and 0.
    ASSERT_TRUE(platform::DispatchPostedMessages(receiver.GetSafeHwnd(), kDropped));
    EXPECT_EQ(receiver.Count(kPing), 2) << "delivered without the event loop";
    EXPECT_EQ(receiver.Count(kDropped), 0);
    // Only the drain drops: the same id posted afterwards arrives as usual.
    ASSERT_TRUE(platform::PostMessage(receiver.GetSafeHwnd(), kDropped));
    EXPECT_TRUE(receiver.WaitFor(kDropped, 1));
    // A null handle makes the drain report false.
    EXPECT_FALSE(platform::DispatchPostedMessages(0, kDropped));
}

// A drain asked for while a drained message is handled delivers nothing: the rest arrive after that message.
TEST(Messages, ADrainFromADrainedMessageDeliversNothingItself)
{
    class DrainingReceiver : public RecordingReceiver {
    protected:
        LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            // Recording happens after this nested drain, so a nested drain that delivered 1 and 2
            // would record them ahead of 0 and break the expected order 0, 1, 2.
            if (wParam == 0)
                platform::DispatchPostedMessages(GetSafeHwnd(), 0);
            return RecordingReceiver::OnMessage(message, wParam, lParam);
        }
    } receiver;
    for (WPARAM n : {0, 1, 2})
        ASSERT_TRUE(platform::PostMessage(receiver.GetSafeHwnd(), kPing, n));
    ASSERT_TRUE(platform::DispatchPostedMessages(receiver.GetSafeHwnd(), 0));
    std::vector<WPARAM> order;
    for (const auto& m : receiver.Messages())
        order.push_back(m.wParam);
    EXPECT_EQ(order, (std::vector<WPARAM>{0, 1, 2}));
}

TEST(Messages, SendFromAnotherThreadWaitsForTheReceiver)
{
    RecordingReceiver receiver;
    receiver.replyValue = 7;
    LRESULT result = 0;
    std::thread sender([&] { result = platform::SendMessage(receiver.GetSafeHwnd(), kPing); });
    // The sender waits for the receiver, which lives on this thread, so the message is handled
    // here before the join.
    ASSERT_TRUE(receiver.WaitFor(kPing));
    sender.join();
    EXPECT_EQ(result, 7);
}

TEST(Messages, AVanishedHandleRefusesMessages)
{
    platform::Hwnd handle;
    {
        RecordingReceiver receiver;
        handle = receiver.GetSafeHwnd();
        EXPECT_TRUE(platform::IsWindow(handle));
        platform::PostMessage(handle, kPing); // pending when the receiver dies: dropped, no crash
    }
    // Runs the pending events so the post left for the dead receiver is handled before the checks.
    QCoreApplication::processEvents();
    EXPECT_FALSE(platform::IsWindow(handle));
    EXPECT_FALSE(platform::PostMessage(handle, kPing));
    // SendMessage to a vanished handle returns 0.
    EXPECT_EQ(platform::SendMessage(handle, kPing), 0);
}

TEST(Messages, TimersFireByIdAndStopWhenKilled)
{
    RecordingReceiver receiver;
    receiver.SetTimer(9999, 5);
    receiver.SetTimer(12, 5);
    // Four WM_TIMER records are waited for; both ids, 9999 and 12, must then be among them.
    ASSERT_TRUE(receiver.WaitFor(WM_TIMER, 4));
    bool saw9999 = false, saw12 = false;
    for (const auto& m : receiver.Messages()) {
        saw9999 |= m.wParam == 9999;
        saw12 |= m.wParam == 12;
    }
    EXPECT_TRUE(saw9999 && saw12);

    receiver.KillTimer(9999);
    receiver.KillTimer(12);
    // Clear empties the record, so any later WM_TIMER here could only come from a killed timer.
    receiver.Clear();
    // A timer set afterwards with a longer period has fired: the killed ones would have fired before it.
    RecordingReceiver witness;
    witness.SetTimer(1, 20);
    ASSERT_TRUE(witness.WaitFor(WM_TIMER));
    EXPECT_EQ(receiver.Count(WM_TIMER), 0);
}

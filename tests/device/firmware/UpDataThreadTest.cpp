// The update's pacing thread: attempts every tick on the GUI thread, the final attempt at the 21st tick, one
// WM_UPGRADE_STEP with the result, and nothing left behind (timer map, thread) once it stops.
#include "device/firmware/UpData_Thread.h"
#include "support/RecordingReceiver.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr unsigned kPeriodMs = 3;

// The main view's reconnect step: fails until the attempt numbered succeedAt (1-based; 0 never), and records the
// keep-trying flag of each attempt and whether it ran on the GUI thread.
class RecordingReconnect : public IUpdateReconnect {
public:
    int UpdateReconnectStep(BOOL keepTrying) override
    {
        flags.push_back(keepTrying);
        onGuiThread = onGuiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        return int(flags.size()) == succeedAt ? 7 : 0;
    }
    int succeedAt = 0;
    std::vector<BOOL> flags;
    bool onGuiThread = true;
};

class UpDataThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pacing.CreateThread());
        pacing.SetTarget(dialog.GetSafeHwnd());
    }
    // Lets a few more periods pass, for anything that should not happen.
    void Settle() { dialog.WaitFor(0xFFFF, 1, std::chrono::milliseconds(10 * kPeriodMs)); }

    testing_support::RecordingReceiver dialog;
    RecordingReconnect view;
    CUpData_Thread pacing{view};
};

TEST_F(UpDataThreadTest, ReopenThatKeepsFailingEndsWithTheFinalAttemptAtTheTwentyFirstTick)
{
    const UINT id = pacing.Start(kPeriodMs);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(g_UpdateTimerMap.Lookup(id), &pacing);
    ASSERT_TRUE(dialog.WaitFor(WM_UPGRADE_STEP, 1, 10s));
    Settle();

    ASSERT_EQ(dialog.Count(WM_UPGRADE_STEP), 1);
    EXPECT_EQ(dialog.Messages().front().lParam, 0);
    EXPECT_EQ(pacing.Ticks(), CUpData_Thread::kTicks + 1);
    ASSERT_EQ(view.flags.size(), std::size_t(CUpData_Thread::kTicks + 1));
    EXPECT_EQ(std::count(view.flags.begin(), view.flags.end(), TRUE), CUpData_Thread::kTicks);
    EXPECT_EQ(view.flags.back(), FALSE);
    EXPECT_TRUE(view.onGuiThread);
    EXPECT_FALSE(pacing.IsRunning());
    EXPECT_EQ(g_UpdateTimerMap.Lookup(id), nullptr);
}

TEST_F(UpDataThreadTest, SuccessfulAttemptStopsTheTimerAndReportsItsResult)
{
    for (int succeedAt : {1, 5, CUpData_Thread::kTicks}) {
        SCOPED_TRACE(succeedAt);
        view = RecordingReconnect{};
        view.succeedAt = succeedAt;
        dialog.Clear();
        const UINT id = pacing.Start(kPeriodMs);
        ASSERT_TRUE(dialog.WaitFor(WM_UPGRADE_STEP, 1, 10s));
        Settle();
        EXPECT_EQ(dialog.Count(WM_UPGRADE_STEP), 1);
        EXPECT_EQ(dialog.Messages().front().lParam, 7);
        EXPECT_EQ(view.flags.size(), std::size_t(succeedAt)) << "no attempt after the success";
        EXPECT_FALSE(pacing.IsRunning());
        EXPECT_EQ(g_UpdateTimerMap.Lookup(id), nullptr);
    }
}

TEST_F(UpDataThreadTest, StopAndForeignTicksMakeNoAttempt)
{
    // A tick of another timer id is ignored.
    pacing.Start(1000000);
    pacing.PostThreadMessage(WM_TIMER, pacing.TimerId() + 1000);
    Settle();
    EXPECT_TRUE(view.flags.empty());

    // A stop before the first tick: nothing happens, and the map forgets the timer.
    const UINT id = pacing.Start(kPeriodMs);
    pacing.Stop();
    Settle();
    EXPECT_TRUE(view.flags.empty());
    EXPECT_EQ(dialog.Count(WM_UPGRADE_STEP), 0);
    EXPECT_EQ(g_UpdateTimerMap.Lookup(id), nullptr);
    EXPECT_EQ(pacing.TimerId(), 0u);
}

TEST(UpDataThreadLifetime, EveryThreadEndsWithItsOwner)
{
    RecordingReconnect view;
    testing_support::RecordingReceiver dialog;
    const int before = g_UpdateTimerMap.GetCount();
    for (int i = 0; i < 10; ++i) {
        CUpData_Thread pacing{view};
        ASSERT_TRUE(pacing.CreateThread());
        EXPECT_FALSE(pacing.CreateThread()) << "one thread per object";
        EXPECT_TRUE(pacing.IsAlive());
        pacing.SetTarget(dialog.GetSafeHwnd());
        if (i % 2)
            pacing.Start(kPeriodMs); // destroyed while its timer runs
        QCoreApplication::processEvents();
        if (i % 3 == 0) {
            pacing.Quit();
            EXPECT_FALSE(pacing.IsAlive());
        }
    }
    EXPECT_EQ(g_UpdateTimerMap.GetCount(), before);
    dialog.WaitFor(0xFFFF, 1, 20ms);
    EXPECT_EQ(dialog.Count(WM_UPGRADE_STEP), 0);
}

} // namespace

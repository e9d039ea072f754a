/*
 * Tests the platform event group: manual-reset events indexed from zero, where WaitAny reports the
 * lowest set index or kTimeout, and a Set from another thread wakes a waiter.
 */
#include "platform/Events.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace std::chrono_literals;

TEST(EventGroup, LowestSignalledIndexWinsAndEventsStaySet)
{
    platform::EventGroup events(4);
    events.Set(3);
    events.Set(1);
    // Both 3 and 1 are set, so the lower index, 1, is reported.
    EXPECT_EQ(events.WaitAny(0ms), 1);
    EXPECT_EQ(events.WaitAny(0ms), 1) << "manual reset: waiting does not clear";
    events.Reset(1);
    EXPECT_EQ(events.WaitAny(0ms), 3);
    events.Reset(3);
    EXPECT_EQ(events.WaitAny(10ms), platform::EventGroup::kTimeout);
}

TEST(EventGroup, AWaiterWakesWhenAnotherThreadSets)
{
    platform::EventGroup events(2);
    std::thread setter([&] {
        std::this_thread::sleep_for(20ms);
        events.Set(1);
    });
    EXPECT_EQ(events.WaitAny(5s), 1);
    EXPECT_TRUE(events.Wait(1, 0ms));
    EXPECT_FALSE(events.Wait(0, 0ms));
    setter.join();
}

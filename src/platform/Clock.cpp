/*
 * Backs the Clock interface with std::chrono::steady_clock and a blocking thread sleep, served as
 * one static instance, and records that clock's ticks per second.
 */
#include "platform/Clock.h"

#include <thread>

namespace platform {

namespace {
class SteadyClock final : public Clock {
public:
    TimePoint Now() const override { return std::chrono::steady_clock::now(); }
    void SleepFor(std::chrono::milliseconds d) override { std::this_thread::sleep_for(d); }
};
} // namespace

Clock& SystemClock()
{
    static SteadyClock clock;
    return clock;
}

} // namespace platform

// Derived from the clock's period ratio: a nanosecond period (1/1000000000) gives 1000000000.
std::int64_t g_liPerfFreq =
    std::int64_t(std::chrono::steady_clock::period::den / std::chrono::steady_clock::period::num);

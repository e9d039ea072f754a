#pragma once
// Monotonic time and sleeping, replaceable in tests where time limits matter.
#include <chrono>
#include <cstdint>

namespace platform {

class Clock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~Clock() = default;
    virtual TimePoint Now() const = 0;
    virtual void SleepFor(std::chrono::milliseconds duration) = 0;

    std::chrono::milliseconds ElapsedSince(TimePoint start) const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Now() - start);
    }
};

// The real steady clock.
Clock& SystemClock();

} // namespace platform

// Ticks per second of the steady clock (the performance-counter frequency).
extern std::int64_t g_liPerfFreq;

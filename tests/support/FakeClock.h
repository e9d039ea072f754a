#pragma once
// A clock that moves only when the test (or a sleep) moves it.
#include "platform/Clock.h"

#include <atomic>

namespace testing_support {

class FakeClock final : public platform::Clock {
public:
    TimePoint Now() const override { return TimePoint(std::chrono::milliseconds(m_nowMs.load())); }
    void SleepFor(std::chrono::milliseconds d) override { Advance(d); }
    void Advance(std::chrono::milliseconds d) { m_nowMs += d.count(); }

private:
    std::atomic<long long> m_nowMs{1'000'000};
};

} // namespace testing_support

#pragma once
// The processor time the whole test process has used so far: a thread that spins shows up here while the test
// itself sleeps.
#include <chrono>
#include <ctime>

namespace testing_support {

inline std::chrono::nanoseconds ProcessCpuTime()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

} // namespace testing_support

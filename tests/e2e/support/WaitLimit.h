#pragma once
// How long the suite waits for the program, the device emulator or the X server before it takes a thing for never
// happening: room for a loaded two-core machine, where a step takes many times its quiet time. Every wait ends as
// soon as what it waits for holds, so only a failing run waits this long.
#include <chrono>

namespace e2e {

inline constexpr std::chrono::milliseconds kWaitLimit = std::chrono::seconds(60);

} // namespace e2e

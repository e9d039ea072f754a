#pragma once
// The emulator's faults by the names the emulator program takes on its command line and its control port.
#include "support/emulator/DeviceEmulator.h"

#include <optional>
#include <string>

namespace emulator {

struct FaultSpec {
    Fault fault = Fault::None;
    int times = 1; // -1: until cleared
};

// "NAME" or "NAME:TIMES"; "none" clears. Names: silence, checksum, end, split, merged, empty, busy, drop.
std::optional<FaultSpec> ParseFaultSpec(const std::string& text);
const char* FaultName(Fault fault);

} // namespace emulator

#pragma once
// The emulator's faults by the names the emulator program takes on its command line and its control port.
#include "support/emulator/DeviceEmulator.h"

#include <optional>
#include <string>

namespace emulator {

struct FaultSpec {
    Fault fault = Fault::None;
    int times = 1; // -1: until cleared
    std::optional<WriteTrigger> trigger; // none: from the next answer on
};

// "NAME", "NAME:TIMES", and either followed by "@COUNT[/SLOT[/TYPE]]": from the answer to the COUNT-th write on
// (to image SLOT, of block TYPE). "none" clears. Names: silence, checksum, end, split, merged, empty, busy, drop.
std::optional<FaultSpec> ParseFaultSpec(const std::string& text);
const char* FaultName(Fault fault);
// Sets the fault at once, or arms it for its trigger.
void ApplyFaultSpec(DeviceEmulator& device, const FaultSpec& spec);

} // namespace emulator

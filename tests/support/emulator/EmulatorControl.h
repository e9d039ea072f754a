#pragma once
// The commands by which a test looks into a running emulator and switches its faults, one line each:
//
//   dump PATH              writes the device's memory to PATH (see MemoryDump.h)
//   fault NAME[:TIMES]     the next TIMES answers suffer the fault (-1: until "fault none"); with
//         [@COUNT[/SLOT[/TYPE]]] from the answer to the COUNT-th write (to image SLOT, of block TYPE) on
//   set SLOT OFFSET HEX    puts bytes into image SLOT (0 working, 1-6 stored) before a test begins
//
// Each answer is one line: "ok" or "error <why>".
#include "support/emulator/DeviceEmulator.h"

#include <string>

namespace emulator {

class EmulatorControl {
public:
    explicit EmulatorControl(DeviceEmulator& device) : m_device(device) {}

    std::string Execute(const std::string& line);

private:
    DeviceEmulator& m_device;
};

} // namespace emulator

#pragma once
// The device's memory as a text file that another process can read at any moment: one line per part,
//
//   identity RERI-V1.0.8
//   preset 0                  the current preset (0: none)
//   image 0 <hex>             the working image; image 1-6 the stored presets
//   system 2 <hex>            one line per system item
//   mode <hex>                the mode table
//   rejected 0                frames from the PC dropped for a bad checksum or end byte
//
// The file is written whole under another name and then renamed, so a reader never sees half of it.
#include "support/emulator/DeviceEmulator.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace emulator {

struct MemoryDump {
    std::string identity;
    int currentPreset = 0;
    std::array<Bytes, DeviceEmulator::kSlots + 1> images; // 0 the working image, 1-6 the stored presets
    std::map<int, Bytes> system;
    Bytes modeTable;
    int rejectedFrames = 0;
};

MemoryDump TakeMemoryDump(const DeviceEmulator& device);
bool WriteMemoryDump(const MemoryDump& dump, const std::string& path);
std::optional<MemoryDump> ReadMemoryDump(const std::string& path);

} // namespace emulator

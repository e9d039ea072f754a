/*
 * Carries out one control line against the device and answers it in one line.
 */
#include "support/emulator/EmulatorControl.h"

#include "support/emulator/EmulatorFaults.h"
#include "support/emulator/MemoryDump.h"

#include <sstream>

namespace emulator {

std::string EmulatorControl::Execute(const std::string& line)
{
    std::istringstream fields(line);
    std::string command;
    fields >> command;
    if (command == "dump") {
        std::string path;
        // Takes the rest of the line after the leading spaces, so a path may contain spaces.
        std::getline(fields >> std::ws, path);
        if (path.empty())
            return "error dump needs a path";
        return WriteMemoryDump(TakeMemoryDump(m_device), path) ? "ok" : "error cannot write " + path;
    }
    if (command == "fault") {
        std::string name;
        fields >> name;
        const std::optional<FaultSpec> spec = ParseFaultSpec(name);
        if (!spec)
            return "error unknown fault " + name;
        ApplyFaultSpec(m_device, *spec);
        return "ok";
    }
    if (command == "set") {
        int slot = -1, offset = -1;
        std::string hex;
        fields >> slot >> offset >> hex;
        const std::optional<Bytes> bytes = FromHex(hex);
        // A failed read of any field sets the stream's fail state, which !fields catches. The
        // bound admits slots 0 to kSlots and a range ending at kImageSize, so 11 bytes at offset
        // 4990 (ending at 5001) are refused.
        if (!fields || !bytes || slot < 0 || slot > DeviceEmulator::kSlots || offset < 0 ||
            offset + bytes->size() > std::size_t(DeviceEmulator::kImageSize))
            return "error set needs SLOT OFFSET HEX within an image";
        m_device.SetImageBytes(slot, offset, *bytes);
        return "ok";
    }
    return "error unknown command " + command;
}

} // namespace emulator

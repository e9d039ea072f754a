#pragma once
// The device emulator program, started on free loopback ports with its frame log and control port, as the suite
// looks into it: log lines, memory dumps, faults switched while it runs. Its device has no speaker positions, the
// memory the steps are written for.
#include "ChildProcess.h"

#include "support/emulator/MemoryDump.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace e2e {

class EmulatorProcess {
public:
    // Starts the emulator with its files (output, frame log, dumps) in `directory`; Running() says whether it
    // serves.
    EmulatorProcess(const std::string& binary, const std::string& directory);
    bool Running() const { return m_devicePort != 0 && m_controlPort != 0; }
    // "127.0.0.1:PORT", for VRQA730_DEVICE_ADDRESS.
    std::string Address() const;
    const std::string& LogPath() const { return m_logPath; }

    // One control command ("ok" or "error ..."; "" when the port does not answer).
    std::string Control(const std::string& command) const;
    std::optional<emulator::MemoryDump> Dump() const;
    void SetImageBytes(int slot, int offset, const emulator::Bytes& bytes) const;

    // The frame-log lines (without their time stamps) that match `pattern`.
    std::vector<std::string> LogLines(const std::regex& pattern) const;
    int CountLog(const std::regex& pattern) const { return int(LogLines(pattern).size()); }

private:
    std::unique_ptr<ChildProcess> m_process;
    std::string m_directory;
    std::string m_logPath;
    std::uint16_t m_devicePort = 0;
    std::uint16_t m_controlPort = 0;
    mutable int m_dumps = 0;
};

} // namespace e2e

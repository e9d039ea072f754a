#pragma once
// Serves a DeviceEmulator over a pseudo-terminal pair, as a serial line: the program opens SlavePath() like a
// serial port, and every frame it writes is answered on the line by the emulator.
#include "device/link/DescriptorWatch.h"
#include "support/emulator/DeviceEmulator.h"

#include <string>

namespace emulator {

class PtyEmulatorServer {
public:
    explicit PtyEmulatorServer(DeviceEmulator& device);
    ~PtyEmulatorServer();
    PtyEmulatorServer(const PtyEmulatorServer&) = delete;
    PtyEmulatorServer& operator=(const PtyEmulatorServer&) = delete;

    bool Open() const { return m_masterFd >= 0; }
    const std::string& SlavePath() const { return m_slavePath; }
    void Stop();

private:
    // Answers what the program wrote; false once the line is gone.
    bool Serve();

    DeviceEmulator& m_device;
    int m_masterFd = -1;
    int m_slaveFd = -1; // held open so that the line never hangs up between openers
    std::string m_slavePath;
    CDescriptorWatch m_watch;
};

} // namespace emulator

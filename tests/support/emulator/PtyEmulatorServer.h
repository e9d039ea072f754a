#pragma once
// Serves a DeviceEmulator over a pseudo-terminal pair, as a serial line: the program opens SlavePath() like a
// serial port, and every frame it writes is answered on the line by the emulator.
#include "support/emulator/DeviceEmulator.h"

#include <atomic>
#include <string>
#include <thread>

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
    void Serve();

    DeviceEmulator& m_device;
    int m_masterFd = -1;
    int m_slaveFd = -1; // held open so that the line never hangs up between openers
    int m_wakeFd = -1;
    std::string m_slavePath;
    std::thread m_thread;
};

} // namespace emulator

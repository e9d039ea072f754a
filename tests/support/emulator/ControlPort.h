#pragma once
// Serves EmulatorControl's commands on a loopback TCP port: a client sends lines and reads one answer line for
// each. One client at a time.
#include "support/emulator/EmulatorControl.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace emulator {

class ControlPort {
public:
    // host must be a 127.x.x.x address; port 0 picks a free one.
    ControlPort(EmulatorControl& control, const std::string& host, std::uint16_t port = 0);
    ~ControlPort();
    ControlPort(const ControlPort&) = delete;
    ControlPort& operator=(const ControlPort&) = delete;

    // Right after construction, when not listening, errno says why (see ListenOnLoopback).
    bool Listening() const { return m_listenFd >= 0; }
    std::uint16_t Port() const { return m_port; }

private:
    void Serve();
    void ServeClient(int fd);

    EmulatorControl& m_control;
    std::uint16_t m_port = 0;
    int m_listenFd = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Sends one command to a control port and returns its answer line ("" when the port cannot be reached).
std::string ControlRequest(const std::string& host, std::uint16_t port, const std::string& line);

} // namespace emulator

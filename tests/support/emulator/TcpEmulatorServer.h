#pragma once
// Serves a DeviceEmulator as the device's Wi-Fi module does: a TCP server that answers every frame it receives.
// Listens on loopback only. Each delivery of the emulator goes out as its own send, a moment apart, so that
// split and merged answers reach the client in separate reads. A dropped connection is closed, and the next
// client is served by the emulator as if it had reconnected.
#include "support/emulator/DeviceEmulator.h"

#include <atomic>
#include <string>
#include <thread>

namespace emulator {

class TcpEmulatorServer {
public:
    // host must be a 127.x.x.x address; port 0 picks a free one.
    TcpEmulatorServer(DeviceEmulator& device, std::string host = "127.0.0.1", std::uint16_t port = 0);
    ~TcpEmulatorServer();
    TcpEmulatorServer(const TcpEmulatorServer&) = delete;
    TcpEmulatorServer& operator=(const TcpEmulatorServer&) = delete;

    // Right after construction, when not listening, errno says why (see ListenOnLoopback).
    bool Listening() const { return m_listenFd >= 0; }
    std::uint16_t Port() const { return m_port; }
    const std::string& Host() const { return m_host; }
    const DeviceEmulator& Device() const { return m_device; }
    int Connections() const { return m_connections; }
    // Closes the current client connection (the device's module dropping the link).
    void DropClient() { m_dropRequested = true; }
    void Stop();

private:
    void Serve();
    void ServeClient(int fd);

    DeviceEmulator& m_device;
    std::string m_host;
    std::uint16_t m_port = 0;
    int m_listenFd = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_dropRequested{false};
    std::atomic<int> m_connections{0};
    std::thread m_thread;
};

} // namespace emulator

/*
 * Listens on a loopback port and runs one thread that accepts clients one at a time. For each
 * client it tells the emulator it reconnected, then reads bytes, passes them to the emulator and
 * sends back its deliveries. Stop sets the flag that the accept and read loops check every 20 ms,
 * joins the thread and closes the listening socket.
 */
#include "support/emulator/TcpEmulatorServer.h"

#include "support/emulator/LoopbackSocket.h"

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace emulator {

namespace {

constexpr int kPollMs = 20;
constexpr auto kDeliveryGap = std::chrono::milliseconds(3);

} // namespace

TcpEmulatorServer::TcpEmulatorServer(DeviceEmulator& device, std::string host, std::uint16_t port)
    : m_device(device), m_host(std::move(host))
{
    m_listenFd = ListenOnLoopback(m_host, port); // never serves anything but loopback
    if (m_listenFd < 0)
        return;
    // ListenOnLoopback wrote the chosen port back, so a requested port 0 is reported as the real
    // one.
    m_port = port;
    m_thread = std::thread([this] { Serve(); });
}

TcpEmulatorServer::~TcpEmulatorServer()
{
    Stop();
}

void TcpEmulatorServer::Stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listenFd >= 0)
        close(m_listenFd);
    m_listenFd = -1;
}

void TcpEmulatorServer::Serve()
{
    ServeEachClient(m_listenFd, m_stop, [this](int client) {
        ++m_connections;
        m_dropRequested = false;
        m_device.Reconnect();
        ServeClient(client);
    });
}

void TcpEmulatorServer::ServeClient(int fd)
{
    std::uint8_t buffer[1024];
    while (!m_stop && !m_dropRequested) {
        const int ready = WaitReadable(fd, kPollMs);
        if (ready == 0)
            continue;
        const ssize_t n = ready > 0 ? ::recv(fd, buffer, sizeof buffer, 0) : -1;
        if (n <= 0)
            return; // the client went away
        const std::vector<Bytes> deliveries = m_device.Receive(buffer, std::size_t(n));
        for (std::size_t i = 0; i < deliveries.size(); ++i) {
            // The pause comes only between consecutive deliveries, never before the first. Three
            // deliveries, for example, add about 6 ms.
            if (i > 0)
                std::this_thread::sleep_for(kDeliveryGap);
            if (!SendAll(fd, deliveries[i].data(), deliveries[i].size()))
                return;
        }
        if (!m_device.Connected())
            return; // the device dropped the link
    }
}

} // namespace emulator

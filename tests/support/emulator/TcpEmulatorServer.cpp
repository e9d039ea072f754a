#include "support/emulator/TcpEmulatorServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace emulator {

namespace {

constexpr int kPollMs = 20;
constexpr auto kDeliveryGap = std::chrono::milliseconds(3);

bool IsLoopback(const std::string& host)
{
    in_addr a{};
    return inet_pton(AF_INET, host.c_str(), &a) == 1 && (ntohl(a.s_addr) >> 24) == 127;
}

bool SendAll(int fd, const Bytes& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += std::size_t(n);
    }
    return true;
}

} // namespace

TcpEmulatorServer::TcpEmulatorServer(DeviceEmulator& device, std::string host, std::uint16_t port)
    : m_device(device), m_host(std::move(host))
{
    if (!IsLoopback(m_host))
        return; // never serve anything but loopback
    m_listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, m_host.c_str(), &a.sin_addr);
    socklen_t len = sizeof a;
    if (bind(m_listenFd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(m_listenFd, 4) != 0 ||
        getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        close(m_listenFd);
        m_listenFd = -1;
        return;
    }
    m_port = ntohs(a.sin_port);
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
    while (!m_stop) {
        pollfd p{m_listenFd, POLLIN, 0};
        if (poll(&p, 1, kPollMs) <= 0)
            continue;
        const int client = accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        ++m_connections;
        m_dropRequested = false;
        m_device.Reconnect();
        ServeClient(client);
        close(client);
    }
}

void TcpEmulatorServer::ServeClient(int fd)
{
    std::uint8_t buffer[1024];
    while (!m_stop && !m_dropRequested) {
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, kPollMs);
        if (ready == 0)
            continue;
        if (ready < 0 && errno == EINTR)
            continue;
        const ssize_t n = ready > 0 ? ::recv(fd, buffer, sizeof buffer, 0) : -1;
        if (n <= 0)
            return; // the client went away
        const std::vector<Bytes> deliveries = m_device.Receive(buffer, std::size_t(n));
        for (std::size_t i = 0; i < deliveries.size(); ++i) {
            if (i > 0)
                std::this_thread::sleep_for(kDeliveryGap);
            if (!SendAll(fd, deliveries[i]))
                return;
        }
        if (!m_device.Connected())
            return; // the device dropped the link
    }
}

} // namespace emulator

/*
 * Wraps the socket calls the emulator's servers share: building a 127.x.x.x IPv4 address,
 * listening and connecting on it, sending a buffer whole, polling for input, and an accept loop
 * that serves clients one after another until a stop flag is set. Every socket is created
 * close-on-exec.
 */
#include "support/emulator/LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace emulator {

namespace {

constexpr int kAcceptPollMs = 20;

bool AddressOf(const std::string& host, std::uint16_t port, sockaddr_in& a)
{
    a = {};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    // The address is only filled for loopback hosts, so a non-loopback host makes both callers
    // return -1 before any socket is created.
    return IsLoopback(host) && inet_pton(AF_INET, host.c_str(), &a.sin_addr) == 1;
}

} // namespace

bool IsLoopback(const std::string& host)
{
    in_addr a{};
    return inet_pton(AF_INET, host.c_str(), &a) == 1 && (ntohl(a.s_addr) >> 24) == 127;
}

int ListenOnLoopback(const std::string& host, std::uint16_t& port)
{
    sockaddr_in a;
    if (!AddressOf(host, port, a))
        return -1;
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    socklen_t len = sizeof a;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 4) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        // errno is saved across close so that the caller still sees why bind, listen or
        // getsockname failed.
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    port = ntohs(a.sin_port);
    return fd;
}

int ConnectToLoopback(const std::string& host, std::uint16_t port)
{
    sockaddr_in a;
    if (!AddressOf(host, port, a))
        return -1;
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool SendAll(int fd, const std::uint8_t* data, std::size_t n)
{
    std::size_t sent = 0;
    while (sent < n) {
        // With MSG_NOSIGNAL, a closed peer makes send return an error rather than raise SIGPIPE.
        const ssize_t k = ::send(fd, data + sent, n - sent, MSG_NOSIGNAL);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0)
            return false;
        sent += std::size_t(k);
    }
    return true;
}

int WaitReadable(int fd, int ms)
{
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, ms);
    if (ready < 0)
        return errno == EINTR ? 0 : -1;
    return ready;
}

void ServeEachClient(int listenFd, const std::atomic<bool>& stop, const std::function<void(int)>& serve)
{
    while (!stop) {
        // A 20 ms poll rather than a blocking accept lets the loop see `stop` soon after it is
        // set, but only while no client is being served.
        if (WaitReadable(listenFd, kAcceptPollMs) <= 0)
            continue;
        const int client = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        serve(client);
        close(client);
    }
}

} // namespace emulator

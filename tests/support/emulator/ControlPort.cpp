/*
 * Runs one thread that takes a single loopback client at a time and buffers its bytes, answering
 * each complete line with EmulatorControl::Execute followed by a newline. ControlRequest is the
 * client side: it sends one line and reads back up to the first newline. The destructor sets
 * m_stop and joins the thread before closing the listening socket, so the thread is gone before
 * the socket closes.
 */
#include "support/emulator/ControlPort.h"

#include "support/emulator/LoopbackSocket.h"

#include <sys/socket.h>
#include <unistd.h>

namespace emulator {

namespace {

// How long each wait for input lasts before m_stop is checked again, which bounds the delay of
// shutdown.
constexpr int kPollMs = 20;
constexpr int kAnswerWaitMs = 5000;
constexpr std::size_t kLongestLine = 4096;

} // namespace

ControlPort::ControlPort(EmulatorControl& control, const std::string& host, std::uint16_t port) : m_control(control)
{
    m_listenFd = ListenOnLoopback(host, port);
    // On failure no thread starts and Port() stays 0.
    if (m_listenFd < 0)
        return;
    m_port = port;
    m_thread = std::thread([this] { Serve(); });
}

ControlPort::~ControlPort()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listenFd >= 0)
        close(m_listenFd);
}

void ControlPort::Serve()
{
    ServeEachClient(m_listenFd, m_stop, [this](int client) { ServeClient(client); });
}

void ControlPort::ServeClient(int fd)
{
    std::string pending;
    char buffer[512];
    while (!m_stop) {
        const int ready = WaitReadable(fd, kPollMs);
        if (ready == 0)
            continue;
        const ssize_t n = ready > 0 ? ::recv(fd, buffer, sizeof buffer, 0) : -1;
        if (n <= 0)
            return;
        pending.append(buffer, std::size_t(n));
        // One read may carry several lines; each is answered in order, and a partial line stays in
        // pending for the next read.
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            const std::string answer = m_control.Execute(line) + "\n";
            if (!SendAll(fd, reinterpret_cast<const std::uint8_t*>(answer.data()), answer.size()))
                return;
        }
        // Only an unterminated remainder counts here: 5000 bytes without a newline drop the
        // client.
        if (pending.size() > kLongestLine)
            return; // no line that long is a command
    }
}

std::string ControlRequest(const std::string& host, std::uint16_t port, const std::string& line)
{
    const int fd = ConnectToLoopback(host, port);
    if (fd < 0)
        return {};
    const std::string request = line + "\n";
    std::string answer;
    if (SendAll(fd, reinterpret_cast<const std::uint8_t*>(request.data()), request.size())) {
        char c;
        // Reads one byte at a time so nothing past the first newline is taken; a timeout or closed
        // connection ends the loop with whatever arrived.
        while (answer.find('\n') == std::string::npos && WaitReadable(fd, kAnswerWaitMs) > 0 &&
               ::recv(fd, &c, 1, 0) == 1)
            answer += c;
    }
    close(fd);
    if (!answer.empty() && answer.back() == '\n')
        answer.pop_back();
    return answer;
}

} // namespace emulator

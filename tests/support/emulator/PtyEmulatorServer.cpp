#include "support/emulator/PtyEmulatorServer.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace emulator {

PtyEmulatorServer::PtyEmulatorServer(DeviceEmulator& device) : m_device(device)
{
    m_masterFd = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_masterFd < 0 || grantpt(m_masterFd) != 0 || unlockpt(m_masterFd) != 0) {
        Stop();
        return;
    }
    m_slavePath = ptsname(m_masterFd);
    m_slaveFd = ::open(m_slavePath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    m_wakeFd = eventfd(0, EFD_CLOEXEC);
    termios raw{};
    if (m_slaveFd < 0 || m_wakeFd < 0 || tcgetattr(m_slaveFd, &raw) != 0) {
        Stop();
        return;
    }
    cfmakeraw(&raw); // no echo or line editing before the program configures the line itself
    tcsetattr(m_slaveFd, TCSANOW, &raw);
    m_thread = std::thread([this] { Serve(); });
}

PtyEmulatorServer::~PtyEmulatorServer()
{
    Stop();
}

void PtyEmulatorServer::Stop()
{
    if (m_thread.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
        m_thread.join();
    }
    for (int* fd : {&m_masterFd, &m_slaveFd, &m_wakeFd}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void PtyEmulatorServer::Serve()
{
    pollfd fds[2] = {{m_masterFd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
    std::uint8_t buffer[512];
    for (;;) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents)
            return;
        if (!(fds[0].revents & POLLIN))
            continue;
        const ssize_t n = ::read(m_masterFd, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        for (const Bytes& delivery : m_device.Receive(buffer, std::size_t(n))) {
            std::size_t done = 0;
            while (done < delivery.size()) {
                const ssize_t w = ::write(m_masterFd, delivery.data() + done, delivery.size() - done);
                if (w <= 0)
                    break;
                done += std::size_t(w);
            }
        }
    }
}

} // namespace emulator

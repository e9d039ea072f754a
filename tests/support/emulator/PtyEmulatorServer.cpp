/*
 * Opens a pseudo-terminal pair, puts its slave side in raw mode and hands the master descriptor to
 * a descriptor watch with Serve. Serve feeds what was read to the emulator and writes back each
 * delivery it returns. Any failed step in the constructor calls Stop, which leaves both
 * descriptors at -1 so that Open() reports false.
 */
#include "support/emulator/PtyEmulatorServer.h"

#include <fcntl.h>
#include <stdlib.h>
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
    termios raw{};
    if (m_slaveFd < 0 || tcgetattr(m_slaveFd, &raw) != 0) {
        Stop();
        return;
    }
    cfmakeraw(&raw); // no echo or line editing before the program configures the line itself
    tcsetattr(m_slaveFd, TCSANOW, &raw);
    if (!m_watch.Start(m_masterFd, [this] { return Serve(); }))
        Stop();
}

PtyEmulatorServer::~PtyEmulatorServer()
{
    Stop();
}

void PtyEmulatorServer::Stop()
{
    m_watch.Stop();
    // Each descriptor is closed at most once and reset to -1, so Stop may run again from the
    // destructor.
    for (int* fd : {&m_masterFd, &m_slaveFd}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

bool PtyEmulatorServer::Serve()
{
    std::uint8_t buffer[512];
    const ssize_t n = ::read(m_masterFd, buffer, sizeof buffer);
    // EINTR and EAGAIN keep the line served. Any other error, or end of file, ends it.
    if (n < 0)
        return errno == EINTR || errno == EAGAIN;
    if (n == 0)
        return false;
    for (const Bytes& delivery : m_device.Receive(buffer, std::size_t(n))) {
        std::size_t done = 0;
        while (done < delivery.size()) {
            const ssize_t w = ::write(m_masterFd, delivery.data() + done, delivery.size() - done);
            if (w <= 0)
                break;
            done += std::size_t(w);
        }
    }
    return true;
}

} // namespace emulator

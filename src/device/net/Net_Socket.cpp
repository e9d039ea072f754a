/*
 * Implements the network transport: the device address guarded by a mutex, a blocking TCP
 * connection to the device, and the reachability pass that the ping watchdog runs. Connect needs
 * the device marked reachable and a ping that answers. It then connects without blocking, so the
 * cancel eventfd can cut the attempt short, and restores blocking mode with send and receive
 * time-outs. Sends and receives read the descriptor once and map errno to the cycles' result
 * codes. CheckLink derives reachability from the adapter test and a ping, and posts
 * WM_NET_REACHABLE when the device answers again.
 */
#include "device/net/Net_Socket.h"

#include "device/link/LinkMessages.h"
#include "device/net/DeviceIp.h"
#include "device/net/NetAdapters.h"
#include "device/net/Ping.h"
#include "device/net/Ping_Net_Thread.h"
#include "platform/DeviceAddress.h"
#include "platform/Settings.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>

BYTE g_NetRecvBuffer[kNetRecvBufferSize];
std::atomic<int> g_bUpdateDone{0};
std::atomic<int> g_nDevicePort{CNet_Socket::kDefaultPort};

namespace {

// Guards g_strDeviceIP and g_nDevicePort as one pair.
std::mutex g_addressMutex;

constexpr int kPingTimeoutMs = 3000;

// Splits milliseconds into a timeval: 1500 ms becomes 1 s and 500000 µs.
bool SetTimeoutOption(int fd, int option, int ms)
{
    timeval tv{};
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    return setsockopt(fd, SOL_SOCKET, option, &tv, sizeof tv) == 0;
}

// Linux reports a receive time-out as EAGAIN; it takes the time-out branch of the cycles.
int ReceiveResultOfErrno(int error)
{
    // Any other errno yields 0. A receive then reports length -1, which tells it apart from a
    // closed peer's length 0.
    switch (error) {
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case ETIMEDOUT: return kNetTimedOut;
    case ECONNABORTED: return kNetConnAborted;
    case ECONNRESET:
    case EPIPE: return kNetConnReset;
    default: return 0;
    }
}

} // namespace

QString DeviceIp()
{
    std::lock_guard lock(g_addressMutex);
    return QString(g_strDeviceIP); // a deep copy: the caller may be on another thread
}

void SetDeviceAddress(const QString& ip, int port)
{
    std::lock_guard lock(g_addressMutex);
    g_strDeviceIP = ip;
    g_nDevicePort = port;
}

// Starts from the built-in address, resolves it against the settings, and publishes the result
// under the address lock.
void LoadDeviceAddress(const platform::SettingsStore& settings)
{
    const platform::DeviceAddress builtIn{g_strDefaultDeviceIP, std::uint16_t(CNet_Socket::kDefaultPort)};
    const platform::DeviceAddress a = platform::ResolveDeviceAddress(builtIn, settings);
    SetDeviceAddress(a.host, a.port);
}

// The cancel eventfd lives as long as the socket; connects and pings wait on it alongside their
// own work.
CNet_Socket::CNet_Socket()
    : m_pPingThread(std::make_unique<CPing_Net_Thread>()), m_cancelFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

CNet_Socket::~CNet_Socket()
{
    StopPing(FALSE);
    Close();
    if (m_cancelFd >= 0)
        close(m_cancelFd);
}

// Sets the flag for connects not yet started and raises the eventfd count, so a connect already
// polling wakes. The count stays raised until AllowConnects reads it.
void CNet_Socket::CancelConnects()
{
    m_connectsCancelled = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = write(m_cancelFd, &one, sizeof one);
}

// Reading a non-blocking eventfd resets its count to zero, so later polls no longer find it
// readable.
void CNet_Socket::AllowConnects()
{
    std::uint64_t count;
    [[maybe_unused]] const ssize_t n = read(m_cancelFd, &count, sizeof count);
    m_connectsCancelled = false;
}

// Waits up to the send time-out for the socket to become writable. A cancel, a time-out, a poll
// failure or a pending socket error all return false.
bool CNet_Socket::ConnectWithin(int fd, const sockaddr_in& address)
{
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0)
        return false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS)
            return false;
        pollfd p[2] = {{fd, POLLOUT, 0}, {m_cancelFd, POLLIN, 0}};
        int ready;
        do
            ready = poll(p, 2, m_nSendTimeout);
        while (ready < 0 && errno == EINTR);
        int error = 0;
        socklen_t size = sizeof error;
        // Once the socket is writable, SO_ERROR holds the outcome of the connect; a nonzero value
        // means it failed.
        if (ready <= 0 || (p[1].revents & POLLIN) || getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return false;
    }
    // Sends and receives block within the socket's time-outs, as the cycles expect.
    return fcntl(fd, F_SETFL, flags) == 0;
}

int CNet_Socket::Connect()
{
    // The cancel flag is tested again after the ping, because a stop may have arrived while the
    // ping was waiting.
    if (!m_bReachable || m_connectsCancelled || !Ping(m_cancelFd) || m_connectsCancelled)
        return 0;
    // Any earlier connection is dropped only once a new one is about to be made.
    Close();
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    // Socket buffers of 0 as on the original link; Linux raises them to its minimum.
    int zero = 0;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &zero, sizeof zero);
    setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &zero, sizeof zero);
    SetTimeoutOption(fd, SO_SNDTIMEO, m_nSendTimeout);
    // Only the receive time-out is required. Without it a receive could block with no limit, while
    // a failed send time-out is let pass.
    if (!SetTimeoutOption(fd, SO_RCVTIMEO, m_nRecvTimeout)) {
        close(fd);
        return 0;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(g_nDevicePort.load()));
    // DeviceIp copies the address under the lock, and text that is not dotted IPv4 fails here.
    if (inet_pton(AF_INET, DeviceIp().toLatin1().constData(), &address.sin_addr) != 1 || !ConnectWithin(fd, address)) {
        close(fd);
        return 0;
    }
    m_hSocket = fd;
    return 1;
}

int CNet_Socket::Close()
{
    // exchange takes the descriptor exactly once, so two Close calls never close it twice.
    // shutdown first ends a send or receive that is blocked on it.
    const int fd = m_hSocket.exchange(-1);
    if (fd >= 0) {
        shutdown(fd, SHUT_RDWR);
        close(fd);
    }
    return 1;
}

// Loops because a blocking send may send only part of the data. MSG_NOSIGNAL turns a closed peer
// into an error instead of a SIGPIPE. Returns 1 only when every byte was sent; a length of 0 sends
// nothing and succeeds.
int CNet_Socket::Send(const BYTE* data, int length, int flags)
{
    const int fd = m_hSocket;
    if (fd < 0 || length < 0)
        return 0;
    int sent = 0;
    while (sent < length) {
        const ssize_t n = ::send(fd, data + sent, std::size_t(length - sent), flags | MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return 0;
        sent += int(n);
    }
    return 1;
}

// Returns the byte count, with length equal to it. A peer that closed gives 0 with length 0. An
// error gives a code from ReceiveResultOfErrno with length -1, and a socket that is not open gives
// 0 with length -1.
int CNet_Socket::ReceiveInto(int capacity, int& length)
{
    const int fd = m_hSocket;
    if (fd < 0) {
        length = -1;
        return 0;
    }
    ssize_t n;
    do
        n = ::recv(fd, g_NetRecvBuffer, std::size_t(capacity), 0);
    while (n < 0 && errno == EINTR);
    if (n >= 0) {
        length = int(n);
        return int(n);
    }
    length = -1;
    return ReceiveResultOfErrno(errno);
}

int CNet_Socket::Recv(int& length)
{
    return ReceiveInto(kNetRecvBufferSize, length);
}

int CNet_Socket::RecvSmall(int& length)
{
    // Reads at most 16 bytes into the same shared buffer.
    return ReceiveInto(16, length);
}

int CNet_Socket::SetRecvTimeout(int ms)
{
    const int fd = m_hSocket;
    // On failure the connection is closed and 0 is returned.
    if (fd < 0 || !SetTimeoutOption(fd, SO_RCVTIMEO, ms)) {
        Close();
        return 0;
    }
    return 1;
}

void CNet_Socket::SetTimeoutsForTesting(int sendMs, int recvMs)
{
    m_nSendTimeout = sendMs;
    m_nRecvTimeout = recvMs;
}

int CNet_Socket::IsDeviceSubnetReachable()
{
    return FindAdapterInDeviceSubnet();
}

// Uses the probe hook when one is installed, otherwise the system's adapters. Each adapter tried
// is recorded as the current one, so a match leaves the matching adapter recorded and a miss
// leaves the last one.
int CNet_Socket::FindAdapterInDeviceSubnet()
{
    std::vector<std::pair<QString, QString>> adapters;
    if (m_probes.adapters) {
        adapters = m_probes.adapters();
    } else {
        for (const AdapterAddress& a : ListIPv4Adapters())
            adapters.emplace_back(a.ip, a.mask);
    }
    const QString device = DeviceIp();
    for (const auto& [ip, mask] : adapters) {
        {
            std::lock_guard lock(m_adapterMutex);
            m_strAdapterIP = ip;
            m_strAdapterMask = mask;
        }
        if (AdapterInDeviceSubnet(ip, mask, device))
            return 1;
    }
    return 0;
}

QString CNet_Socket::AdapterIP() const
{
    std::lock_guard lock(m_adapterMutex);
    return m_strAdapterIP;
}

QString CNet_Socket::AdapterMask() const
{
    std::lock_guard lock(m_adapterMutex);
    return m_strAdapterMask;
}

int CNet_Socket::Ping(int cancelFd)
{
    const QString device = DeviceIp();
    // With no address there is nothing to ping, so this returns 0.
    if (device.isEmpty())
        return 0;
    // The probe hook replaces the real ping and leaves the stored ping output as it was.
    if (m_probes.ping)
        return m_probes.ping(device) ? 1 : 0;
    QByteArray output;
    const bool answered = PingOnce(device, kPingTimeoutMs, &output, cancelFd);
    std::lock_guard lock(m_adapterMutex); // the watchdog and a connect may ping at the same time
    m_szPingOutput = output;
    return answered ? 1 : 0;
}

// Returns true only when the whole duration passed. A running flag of 0, seen when the wait is
// woken or times out, ends it with false.
bool CNet_Socket::PauseWhileRunning(std::chrono::milliseconds duration, std::atomic<int>* running)
{
    std::unique_lock lock(m_pauseMutex);
    return !m_pauseWake.wait_for(lock, duration, [running] { return *running == 0; });
}

// Taking and releasing the pause mutex before notifying means a watcher between its predicate
// check and its wait cannot miss the wake.
void CNet_Socket::WakeWatchdogPass()
{
    {
        std::lock_guard lock(m_pauseMutex);
    }
    m_pauseWake.notify_all();
}

// One watchdog pass. With no adapter in the device's subnet, the link is marked unreachable and
// the pass pauses 1 s. Otherwise a device marked unreachable is pinged, and an answer marks it
// reachable and tells the view. Each full pass ends with a 1 s pause and returns the flag; a
// running flag of 0 ends the pass early with 0.
int CNet_Socket::CheckLink(std::atomic<int>* running)
{
    if (!FindAdapterInDeviceSubnet()) {
        if (!*running)
            return 0;
        m_bReachable = 0;
        PauseWhileRunning(std::chrono::milliseconds(1000), running);
        return 0;
    }
    if (!*running)
        return 0;
    m_bReachableNext = m_bReachable.load();
    if (!m_bReachable && Ping()) {
        // Only the first answer after an update waits the extra 5 s; the flag is cleared either
        // way.
        if (g_bUpdateDone)
            PauseWhileRunning(std::chrono::milliseconds(5000), running); // the device is restarting
        g_bUpdateDone = 0;
        m_bReachableNext = 1;
        // The view connects as soon as it hears, and a connect needs the flag: it is set before the notice goes.
        m_bReachable = 1;
        platform::PostMessage(m_notifyWnd, WM_NET_REACHABLE, 0, 0);
    }
    if (!*running)
        return 0;
    m_bReachable = m_bReachableNext.load();
    PauseWhileRunning(std::chrono::milliseconds(1000), running);
    return m_bReachable;
}

void CNet_Socket::StartPing()
{
    // The ping thread is pointed at this socket before it starts.
    m_pPingThread->SetOwner(this);
    m_pPingThread->Start(500);
}

bool CNet_Socket::IsPingRunning() const
{
    return m_pPingThread->IsRunning();
}

// keepThread false also quits the thread, which is what the destructor asks for.
void CNet_Socket::StopPing(BOOL keepThread)
{
    m_pPingThread->Stop();
    if (!keepThread)
        m_pPingThread->Quit();
}

/*
 * Drives the serial link over a POSIX terminal device. InitPort opens and configures the port,
 * StartMonitoring starts a monitor thread, and ClosePort stops the thread and closes the port. The
 * frame being sent sits in g_pSendingData; the monitor writes it, feeds reply bytes one at a time
 * to the command object's parser, and on time-outs reads again, resends or reports a lost link.
 * Callers steer the monitor through manual-reset events: the run gate starts each pass, a write
 * request makes it write, and shutdown ends it.
 */
#include "device/serial/SerialPort.h"

#include "device/link/DeviceLink.h"
#include "device/link/LinkMessages.h"
#include "device/protocol/KTVCommand.h"
#include "device/serial/SerialState.h"
#include "platform/MessageBoxService.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>

namespace {

// Marks of the serial exchange state.
constexpr int kAwaitingReply = 0;
constexpr int kFrameComplete = 1;
constexpr int kFrameError = 5;

// On a time-out with a reply outstanding the retry count rises; the count equal to kResendTry
// resends the frame, the others read again, and one above kMaxTries reports a lost link.
constexpr int kMaxTries = 3;
constexpr int kResendTry = 2;
// Consecutive empty checks in ReceiveChar, while a frame is being sent, before a resend is
// requested.
constexpr int kEmptyPollLimit = 50;
constexpr int kUpdateStartCode = 0x36;

// Reply time-out per pass: the longest in firmware mode, then for batch-end frames, then for any
// other frame.
constexpr auto kFirmwareWait = std::chrono::milliseconds(5000);
constexpr auto kBatchEndWait = std::chrono::milliseconds(2000);
constexpr auto kFrameWait = std::chrono::milliseconds(500);
constexpr auto kReceivePause = std::chrono::milliseconds(5);
constexpr auto kRetryReadPause = std::chrono::milliseconds(10);
constexpr auto kAfterWritePause = std::chrono::milliseconds(10);
constexpr auto kAfterUpdateStartPause = std::chrono::milliseconds(4000);
constexpr auto kForever = std::chrono::hours(24 * 365);

// Guards only the pointer; the frame's own counters are atomics.
std::mutex g_sendingMutex;
std::shared_ptr<CSendData> g_pSendingData;

struct BaudRate {
    int baud;
    speed_t speed;
};
constexpr std::array kBaudRates{BaudRate{1200, B1200},     BaudRate{2400, B2400},   BaudRate{4800, B4800},
                                BaudRate{9600, B9600},     BaudRate{19200, B19200}, BaudRate{38400, B38400},
                                BaudRate{57600, B57600},   BaudRate{115200, B115200}, BaudRate{230400, B230400}};

} // namespace

void SetSendingData(std::shared_ptr<CSendData> frame)
{
    std::lock_guard lock(g_sendingMutex);
    g_pSendingData = std::move(frame);
}

std::shared_ptr<CSendData> SendingData()
{
    std::lock_guard lock(g_sendingMutex);
    return g_pSendingData;
}

// Parses text of the form InitPort writes. All four fields must be present, the baud must be in
// kBaudRates, data bits 5 to 8, stop bits 1 or 2, parity N, E or O in either case. For "baud=57600
// parity=N data=8 stop=1" the line becomes raw at B57600, CS8, no parity, one stop bit.
bool BuildLineSettings(const char* settingsText, termios& line)
{
    int baud = 0, data = 0, stop = 0;
    char parity = 0;
    if (std::sscanf(settingsText, "baud=%d parity=%c data=%d stop=%d", &baud, &parity, &data, &stop) != 4)
        return false;
    const auto rate = std::find_if(kBaudRates.begin(), kBaudRates.end(), [&](const BaudRate& r) { return r.baud == baud; });
    if (rate == kBaudRates.end() || data < 5 || data > 8 || (stop != 1 && stop != 2))
        return false;
    cfmakeraw(&line);
    cfsetispeed(&line, rate->speed);
    cfsetospeed(&line, rate->speed);
    line.c_cflag |= CLOCAL | CREAD;
    line.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB);
    // Indexed by data bits minus 5: 8 gives index 3, CS8.
    static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
    line.c_cflag |= kSizes[data - 5];
    if (stop == 2)
        line.c_cflag |= CSTOPB;
    switch (parity) {
    case 'N': case 'n': break;
    case 'E': case 'e': line.c_cflag |= PARENB; break;
    case 'O': case 'o': line.c_cflag |= PARENB | PARODD; break;
    default: return false;
    }
    // Reads return at once with whatever is there; all waiting is done by poll.
    line.c_cc[VMIN] = 0;
    line.c_cc[VTIME] = 0;
    return true;
}

// Manual-reset events that the monitor can wait on together with the port: setting one also wakes a poll.
class CSerialPort::Events {
public:
    // Nonblocking eventfd: Set adds to its counter, which makes it readable, so a poll on WakeFd
    // wakes for any event.
    Events() : m_wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ~Events() { ::close(m_wakeFd); }

    void Set(int index)
    {
        {
            std::lock_guard lock(m_mutex);
            m_set[index] = true;
        }
        m_changed.notify_all();
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
    }
    void Reset(int index)
    {
        std::lock_guard lock(m_mutex);
        m_set[index] = false;
    }
    bool IsSet(int index) const
    {
        std::lock_guard lock(m_mutex);
        return m_set[index];
    }
    // Waits until one of the events is set; false on time-out.
    bool WaitAnyOf(std::initializer_list<int> indexes, std::chrono::milliseconds limit)
    {
        std::unique_lock lock(m_mutex);
        // Returns at once if one is already set; flags stay set until Reset, so several waits can
        // see the same event.
        return m_changed.wait_for(lock, limit, [&] {
            return std::any_of(indexes.begin(), indexes.end(), [&](int i) { return m_set[i]; });
        });
    }
    int WakeFd() const { return m_wakeFd; }
    // Empties the counter so poll stops reporting the fd readable; nonblocking, so a read with
    // nothing pending returns at once.
    void DrainWake()
    {
        std::uint64_t count;
        [[maybe_unused]] const ssize_t n = ::read(m_wakeFd, &count, sizeof count);
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set[kEventCount] = {};
    int m_wakeFd;
};

CSerialPort::CSerialPort(CKTVCommand& command, platform::Hwnd notifyWindow)
    : m_command(command), m_notifyWindow(notifyWindow), m_events(std::make_unique<Events>())
{
}

CSerialPort::~CSerialPort()
{
    ClosePort();
}

void CSerialPort::EndMonitor()
{
    if (!m_pMonitor.joinable())
        return;
    // Every wait in the monitor checks shutdown, so the join does not sit out a full time-out.
    m_events->Set(kRunGate);
    m_events->Set(kShutdown);
    m_pMonitor.join();
}

BOOL CSerialPort::InitPort(platform::Hwnd owner, const QString& portName, UINT baud, char parity, UINT dataBits,
                           UINT stopBits, DWORD eventMask, UINT writeBufferSize)
{
    // The thread must be gone before m_events is replaced: the assignment destroys the old Events
    // it waits on.
    EndMonitor();
    m_events = std::make_unique<Events>();
    m_pNotify = owner;
    m_pszPort = portName;
    m_dwEventMask = eventMask;
    m_nSendBufSize = writeBufferSize;
    m_pSendBuf.assign(writeBufferSize, 0);

    std::lock_guard lock(m_lock);
    if (m_hPort >= 0) {
        ::close(m_hPort);
        m_hPort = -1;
    }
    char settingsText[64];
    std::snprintf(settingsText, sizeof settingsText, "baud=%u parity=%c data=%u stop=%u", baud, parity, dataBits,
                  stopBits);
    // O_NONBLOCK makes open, read and write return at once instead of waiting; O_NOCTTY keeps the
    // port from becoming the controlling terminal.
    m_hPort = ::open(portName.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_hPort < 0)
        return FALSE;
    ::ioctl(m_hPort, TIOCEXCL); // no second opener

    m_timeouts = Timeouts{};
    termios line{};
    // A settings failure is reported but leaves the port open: InitPort returns FALSE only when
    // open fails, and m_dcbPort keeps the last settings applied.
    if (tcgetattr(m_hPort, &line) != 0) {
        ReportError("GetCommState()");
    } else if (!BuildLineSettings(settingsText, line)) {
        ReportError("BuildCommDCB()");
    } else {
        int rts = TIOCM_RTS;
        ::ioctl(m_hPort, TIOCMBIS, &rts); // a pseudo-terminal has no modem lines; that is no failure
        if (tcsetattr(m_hPort, TCSANOW, &line) != 0)
            ReportError("SetCommState()");
        else
            m_dcbPort = line;
    }
    tcflush(m_hPort, TCIOFLUSH);
    return TRUE;
}

BOOL CSerialPort::StartMonitoring()
{
    if (m_pMonitor.joinable())
        return TRUE;
    try {
        m_bAlive = 1; // alive from here, so that a close right after the start waits for the thread
        m_pMonitor = std::thread([this] { CommThread(); });
    } catch (const std::system_error&) {
        m_bAlive = 0;
        return FALSE;
    }
    return TRUE;
}

BOOL CSerialPort::ResumeMonitoring()
{
    // The monitor waits on the run gate after each pass; opening it lets the next pass run.
    m_events->Set(kRunGate);
    return TRUE;
}

BOOL CSerialPort::SuspendMonitoring()
{
    m_events->Reset(kRunGate);
    return TRUE;
}

int CSerialPort::ClosePort()
{
    // The thread is joined before the descriptor closes, so it never uses a closed fd; all events,
    // shutdown included, are then cleared so a later StartMonitoring's thread does not stop at
    // once.
    EndMonitor();
    std::lock_guard lock(m_lock);
    if (m_hPort >= 0)
        ::close(m_hPort);
    m_hPort = -1;
    for (int e = 0; e < kEventCount; ++e)
        m_events->Reset(e);
    return 1;
}

bool CSerialPort::IsOpen() const
{
    std::lock_guard lock(m_lock);
    return m_hPort >= 0;
}

// The write request ends the monitor's wait for a port event and makes it write the frame
// SendingData returns.
void CSerialPort::WriteText(const char* text)
{
    if (!m_pSendBuf.empty()) {
        std::fill(m_pSendBuf.begin(), m_pSendBuf.end(), 0);
        std::strncpy(m_pSendBuf.data(), text, m_pSendBuf.size() - 1);
    }
    m_events->Set(kWriteRequest);
}

void CSerialPort::SignalEvent(int index)
{
    if (index >= 0 && index < kEventCount)
        m_events->Set(index);
}

bool CSerialPort::IsEventSet(int index) const
{
    return index >= 0 && index < kEventCount && m_events->IsSet(index);
}

termios CSerialPort::GetDcb() const
{
    std::lock_guard lock(m_lock);
    return m_dcbPort;
}

void CSerialPort::ReportError(const char* operation)
{
    // errno is read here, so this must follow the failing call with nothing in between that could
    // change it.
    const QString text = QString::asprintf("WARNING:  %s Failed with the following error: \n%s\n", operation,
                                           std::strerror(errno))
        + QStringLiteral("Port: ") + m_pszPort + QLatin1Char('\n');
    platform::RequestMessageBox(text, QStringLiteral("Application Error"), platform::MB_ICONERROR);
}

void CSerialPort::CloseOnError()
{
    // The port stays open: the monitor sees the request on its next pass and parks until shutdown,
    // while the posted WM_LINK_LOST (lParam 3) tells the window.
    m_bStopRequested = 1;
    platform::PostMessage(m_notifyWindow, WM_LINK_LOST, 0, 3);
}

void CSerialPort::Pause(std::chrono::milliseconds duration)
{
    m_events->WaitAnyOf({kShutdown}, duration);
}

int CSerialPort::QueuedBytes()
{
    std::lock_guard lock(m_lock);
    int queued = 0;
    // -1 for a closed port or a failed FIONREAD; the monitor takes that as a lost link.
    if (m_hPort < 0 || ::ioctl(m_hPort, FIONREAD, &queued) != 0)
        return -1;
    return queued;
}

int CSerialPort::WaitForPortEvent(std::chrono::milliseconds limit)
{
    // Shutdown wins over a write request, and both over port data; the descriptor is read once
    // under the lock and polled without it.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int fd;
    {
        std::lock_guard lock(m_lock);
        fd = m_hPort;
    }
    for (;;) {
        if (m_events->IsSet(kShutdown))
            return kShutdown;
        if (m_events->IsSet(kWriteRequest))
            return kWriteRequest;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return platform::EventGroup::kTimeout;
        pollfd fds[2] = {{fd, POLLIN, 0}, {m_events->WakeFd(), POLLIN, 0}};
        const int ready = ::poll(fds, 2, int(left.count()));
        // A poll error other than an interrupted call counts as a time-out.
        if (ready < 0 && errno != EINTR)
            return platform::EventGroup::kTimeout;
        // Any Set wakes the poll, run gate included; the wake is drained and the events looked at
        // again, so only shutdown or a write request ends the wait early.
        if (fds[1].revents & POLLIN) {
            m_events->DrainWake();
            continue;
        }
        if (fds[0].revents & POLLIN)
            return kCommEvent;
        if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
            // A line that is gone reports nothing more: wait out the limit without spinning.
            m_events->WaitAnyOf({kShutdown, kWriteRequest}, left);
        }
    }
}

void CSerialPort::CommThread()
{
    m_bAlive = 1;
    m_bStopRequested = 0;
    {
        std::lock_guard lock(m_lock);
        if (m_hPort >= 0)
            tcflush(m_hPort, TCIOFLUSH);
    }
    for (;;) {
        // After a lost link the thread does no more I/O and only waits for shutdown.
        if (m_bStopRequested) {
            m_events->WaitAnyOf({kShutdown}, kForever);
            m_bAlive = 0;
            return;
        }
        if (QueuedBytes() < 0) {
            CloseOnError();
            continue;
        }
        if (const std::shared_ptr<CSendData> sending = SendingData()) {
            const auto limit = g_bFirmwareMode                                          ? kFirmwareWait
                : (sending->IsSendBatchEnd() || sending->IsReadBatchEnd()) ? kBatchEndWait
                                                                                        : kFrameWait;
            switch (WaitForPortEvent(limit)) {
            case kShutdown:
                m_bAlive = 0;
                return;
            case kWriteRequest:
                WriteChar();
                break;
            case kCommEvent:
                m_dwEventMask = kEventMaskReceiving;
                // Only a written frame's reply is read; bytes that come earlier stay queued until
                // WriteChar flushes them.
                if (g_SerialState[kAwaitingReply])
                    ReceiveChar();
                Pause(kReceivePause);
                break;
            default: // time-out
                if (g_SerialState[kAwaitingReply]) {
                    // Trace: the monitor's own first write sets the count to 1; the next time-out
                    // makes it 2 and resends after resetting the receive state, the next makes it
                    // 3 and reads again, and at 4 the link is reported lost.
                    const int count = sending->GetRetryCount() + 1;
                    if (count > kMaxTries) {
                        CloseOnError();
                        break;
                    }
                    sending->SetRetryCount(count);
                    if (count == kResendTry) {
                        m_command.ResetReceiveState();
                        WriteChar();
                    } else {
                        Pause(kRetryReadPause);
                        ReceiveChar();
                    }
                } else if (sending->GetRetryCount() == 0) {
                    // Nobody asked for the write yet: send the frame once on the monitor's own account.
                    WriteChar();
                    sending->SetRetryCount(1);
                }
                break;
            }
        } else {
            if (m_events->IsSet(kShutdown)) {
                m_bAlive = 0;
                return;
            }
            // Nothing to send: this pass is done and the next one waits for the gate to open again (a gate left
            // open would run empty passes without pause). Closed before the frame is looked at once more, so a
            // frame handed over meanwhile is not missed; its caller may have opened the gate before this close,
            // and the frame's later passes wait for it, so it is opened again for them.
            m_events->Reset(kRunGate);
            if (SendingData()) {
                m_events->Set(kRunGate);
                continue;
            }
        }
        // Passes run only while the gate is open; ReceiveChar closes it when a reply is done, so
        // the monitor then waits until a caller opens it again.
        m_events->WaitAnyOf({kRunGate, kShutdown}, kForever);
    }
}

int CSerialPort::PortFd() const
{
    std::lock_guard lock(m_lock);
    return m_hPort;
}

// True only when poll reports the wanted events on fd; false on error or hang-up without them,
// time-out, poll failure or shutdown.
bool CSerialPort::WaitForPort(int fd, short events, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (m_events->IsSet(kShutdown))
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd fds[2] = {{fd, events, 0}, {m_events->WakeFd(), POLLIN, 0}};
        const int ready = ::poll(fds, 2, int(left.count()));
        if (ready < 0 && errno != EINTR)
            return false;
        if (fds[0].revents & (events | POLLERR | POLLHUP | POLLNVAL))
            return (fds[0].revents & events) != 0;
        if (fds[1].revents & POLLIN)
            m_events->DrainWake(); // another event: the monitor's own waits look at the events themselves
    }
}

bool CSerialPort::WriteAll(int fd, const BYTE* data, int length)
{
    // One limit for the whole frame: with a multiplier of 2 and a constant of 50, a 20-byte frame
    // has 90 ms, however many partial writes it takes.
    const int limitMs = m_timeouts.writeTotalMultiplier * length + m_timeouts.writeTotalConstant;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    int done = 0;
    while (done < length) {
        const ssize_t n = ::write(fd, data + done, size_t(length - done));
        if (n > 0) {
            done += int(n);
            continue;
        }
        // A full output buffer (EAGAIN) or an interrupt waits for the port to become writable; any
        // other error fails the write.
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (!WaitForPort(fd, POLLOUT, left))
            return false;
    }
    return true;
}

void CSerialPort::WriteChar()
{
    // Cleared before writing, so a request made during the write gets a write of its own.
    m_events->Reset(kWriteRequest);
    const std::shared_ptr<CSendData> sending = SendingData();
    if (!sending || !sending->GetBuffer())
        return;
    const int fd = PortFd();
    if (fd < 0) {
        CloseOnError();
        return;
    }
    // Drops unread input, an old partial reply included, and unsent output before each send or
    // resend.
    tcflush(fd, TCIOFLUSH);
    if (!WriteAll(fd, sending->GetBuffer(), sending->GetLength())) {
        // A write cut short by shutdown is not reported as a lost link.
        if (!m_events->IsSet(kShutdown))
            CloseOnError();
        return;
    }
    // Set only after the whole frame went out; the monitor reads replies and counts retries only
    // while this is set.
    g_SerialState[kAwaitingReply] = 1;
    Pause(sending->GetCommandCode() == kUpdateStartCode ? kAfterUpdateStartPause : kAfterWritePause);
}

int CSerialPort::ReadByte(BYTE& byte)
{
    const int limitMs = m_timeouts.readTotalMultiplier + m_timeouts.readTotalConstant;
    const int fd = PortFd();
    if (fd < 0)
        return -1;
    if (!WaitForPort(fd, POLLIN, std::chrono::milliseconds(limitMs)))
        return 0; // nothing in time, or a shutdown
    const ssize_t n = ::read(fd, &byte, 1);
    if (n == 1)
        return 1;
    // EAGAIN and EINTR count as nothing read; any other error is reported and treated as a lost
    // line.
    if (n < 0 && errno != EAGAIN && errno != EINTR) {
        ReportError("GetOverlappedResults() in ReadFile()");
        return -1;
    }
    return 0;
}

void CSerialPort::ReceiveChar()
{
    for (;;) {
        const int queued = QueuedBytes();
        if (queued < 0) {
            CloseOnError();
            return;
        }
        const std::shared_ptr<CSendData> sending = SendingData();
        if (sending) {
            // Each empty check returns; after 50 in a row the frame is written again, or the link
            // is reported lost once its retries are past kMaxTries.
            if (queued == 0) {
                if (++m_nSerialEmptyPolls >= kEmptyPollLimit) {
                    m_nSerialEmptyPolls = 0;
                    if (sending->GetRetryCount() > kMaxTries)
                        CloseOnError();
                    else
                        m_events->Set(kWriteRequest);
                }
                return;
            }
            m_nSerialEmptyPolls = 0;
        }
        BYTE byte = 0;
        const int read = ReadByte(byte);
        if (read < 0) {
            CloseOnError();
            return;
        }
        if (read == 0)
            return;
        // A nonzero result means a whole reply was parsed: the gate is closed and m_replyDone is
        // signalled for whoever waits on the reply.
        if (m_command.FeedSerialByte(byte)) {
            m_events->Reset(kRunGate);
            m_replyDone.Set(0);
            return;
        }
        // A frame completed with a result of 0: with the error mark set, such as after a bad
        // checksum or end byte, the receive state is reset and a resend requested; otherwise, as
        // for a busy reply, the exchange counts as done.
        if (g_SerialState[kFrameComplete]) {
            if (g_SerialState[kFrameError]) {
                m_command.ResetReceiveState();
                g_SerialState[kFrameComplete] = 0;
                if (sending && sending->GetRetryCount() > kMaxTries)
                    CloseOnError();
                else
                    m_events->Set(kWriteRequest);
            } else {
                m_events->Reset(kRunGate);
                m_replyDone.Set(0);
            }
            return;
        }
    }
}

#pragma once
// The serial transport: a port opened at the link's line settings and a monitor thread that writes the frame being
// sent when asked, reads the reply byte by byte into the reply assembler, sends a frame again that gets no reply
// and ends the link after too many tries. Frames travel unchanged, without extra framing.
//
// Threads: the monitor thread and the thread that opens and closes the port share the port under m_lock, held
// around single port operations only, never across a wait: the port is closed only after the monitor has ended,
// so the monitor may wait on it unlocked, and a shutdown ends each of its waits at once. The monitor reports a lost
// link by a posted WM_LINK_LOST (lParam 3).
#include "device/protocol/SendData.h"
#include "platform/Events.h"
#include "platform/Messages.h"
#include "platform/WinTypes.h"

#include <QString>

#include <termios.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CKTVCommand;

// The frame being sent on the serial link (null when none); set by the serial cycle, read by the monitor.
void SetSendingData(std::shared_ptr<CSendData> frame);
std::shared_ptr<CSendData> SendingData();

// Parses the settings text "baud=%d parity=%c data=%d stop=%d" into raw line settings; false when a value is
// not one the line supports.
bool BuildLineSettings(const char* settingsText, termios& line);

class CSerialPort {
public:
    // The port's events, in the order the monitor gives them priority.
    enum Event { kShutdown = 0, kWriteRequest = 1, kCommEvent = 2, kRunGate = 3, kEventCount = 4 };

    static constexpr UINT kBaud = 57600;
    static constexpr char kParity = 'N';
    static constexpr UINT kDataBits = 8;
    static constexpr UINT kStopBits = 1;
    static constexpr DWORD kEventMask = 9;          // received character, clear-to-send
    static constexpr DWORD kEventMaskReceiving = 25; // and data-set-ready
    static constexpr UINT kWriteBufferSize = 512;

    // Read and write time-outs of the open port, in milliseconds.
    struct Timeouts {
        int readInterval = 1000;
        int readTotalMultiplier = 1000;
        int readTotalConstant = 1000;
        int writeTotalMultiplier = 1000;
        int writeTotalConstant = 1000;
    };

    // The parser fed by the monitor, and the window told about a lost link.
    CSerialPort(CKTVCommand& command, platform::Hwnd notifyWindow);
    virtual ~CSerialPort();
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    BOOL InitPort(platform::Hwnd owner, const QString& portName, UINT baud = kBaud, char parity = kParity,
                  UINT dataBits = kDataBits, UINT stopBits = kStopBits, DWORD eventMask = kEventMask,
                  UINT writeBufferSize = kWriteBufferSize);
    BOOL StartMonitoring();
    // The run gate: the monitor makes one pass per opening.
    BOOL ResumeMonitoring();
    BOOL SuspendMonitoring();
    int ClosePort();
    bool IsOpen() const;
    bool IsMonitorAlive() const { return m_bAlive; }

    // Copies the text into the write buffer and asks the monitor to write.
    void WriteText(const char* text);
    void SignalEvent(int index);
    bool IsEventSet(int index) const;
    termios GetDcb() const;
    DWORD GetEventMask() const { return m_dwEventMask; }
    UINT GetWriteBufferSize() const { return m_nSendBufSize; }
    const Timeouts& GetTimeouts() const { return m_timeouts; }

    // Set when the monitor has taken a whole reply frame (g_hSerialReplyDone).
    platform::EventGroup& ReplyDone() { return m_replyDone; }

private:
    class Events;

    void CommThread();
    void WriteChar();
    void ReceiveChar();
    void CloseOnError();
    void ReportError(const char* operation);
    // Waits for shutdown, write request or received bytes; returns the event or EventGroup::kTimeout.
    int WaitForPortEvent(std::chrono::milliseconds limit);
    // Reads one byte within the read time-outs: 1 read, 0 nothing arrived (or a shutdown), -1 port error.
    int ReadByte(BYTE& byte);
    // Writes within the write time-outs; false on a time-out, an error or a shutdown.
    bool WriteAll(int fd, const BYTE* data, int length);
    // Waits until the port is ready for `events`: true when it is, false on time-out or shutdown.
    bool WaitForPort(int fd, short events, std::chrono::milliseconds limit);
    // The open port's descriptor (-1 when closed); the monitor may use it unlocked (see above).
    int PortFd() const;
    int QueuedBytes();
    // Sleeps, cut short by a shutdown.
    void Pause(std::chrono::milliseconds duration);
    void EndMonitor();

    CKTVCommand& m_command;
    platform::Hwnd m_notifyWindow;

    std::atomic<int> m_bStopRequested{0};
    std::thread m_pMonitor;
    mutable std::recursive_mutex m_lock;
    std::atomic<int> m_bAlive{0};
    std::unique_ptr<Events> m_events;
    int m_hPort = -1;
    Timeouts m_timeouts;
    termios m_dcbPort{};
    platform::Hwnd m_pNotify = 0;
    QString m_pszPort;
    std::vector<char> m_pSendBuf;
    std::atomic<DWORD> m_dwEventMask{0};
    UINT m_nSendBufSize = 0;

    int m_nSerialEmptyPolls = 0; // receive passes without a byte while a frame is being sent
    platform::EventGroup m_replyDone{1};
};

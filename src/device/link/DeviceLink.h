#pragma once
// The device link the main view owns: which transport is in use, whether a device is connected, the command
// queue with its reply parser, the transports, and the I/O worker thread that runs every exchange. It runs
// headless; the view reaches it through these members and hears from it only by posted messages.
#include "device/net/ClientSocket.h"
#include "device/net/Net_Socket.h"
#include "device/protocol/KTVCommand.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Messages.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class QObject;

extern std::atomic<int> g_bUsbOpen;       // the USB device is open for the worker
extern std::atomic<int> g_bFirmwareMode;  // the link is in firmware-update mode
extern std::atomic<int> g_bUpgradeCancel; // the firmware update is being cancelled
extern std::atomic<std::int64_t> g_liCycleStart; // start of the current cycle, in steady-clock ticks

class CDeviceLink {
public:
    // The worker's control events, in priority order (a lower index wins).
    enum IoEvent { kExit = 0, kSuspend = 1, kFirmwareCycle = 2, kDataCycle = 3, kIoEventCount = 4 };

    // Produces the next frame when the queue is empty: the change pump's pending change or the status poll.
    using ChangeSource = std::function<std::unique_ptr<CSendData>()>;
    // One cycle of a transport that is not built into this class (USB, firmware).
    using Cycle = std::function<void()>;

    explicit CDeviceLink(platform::Hwnd view, platform::Clock& clock = platform::SystemClock());
    ~CDeviceLink();
    CDeviceLink(const CDeviceLink&) = delete;
    CDeviceLink& operator=(const CDeviceLink&) = delete;

    // A hook is replaced only between the worker's calls of it: the setter waits for a call in progress, so the
    // object behind a hook may be destroyed as soon as the hook is unset. A setter cuts short the worker's waits
    // for this thread (CallOnThreadOf), but not its reply filing, which takes g_csQueue: hooks are never set while
    // g_csQueue is held.
    void SetChangeSource(ChangeSource source);
    void SetUsbDataCycle(Cycle cycle);
    void SetFirmwareCycles(Cycle usb, Cycle net);
    // Unsets the USB data cycle and the USB firmware cycle: the USB link they reach is going away.
    void ClearUsbCycles();

    // ---- Worker ----
    int StartIoThread(int unused = 0);
    // Waits for the worker to end; never call it holding g_csQueue, which the worker takes for every reply.
    int StopIoThread(BOOL bFull);
    int CreateIoThread();
    void ResumeIoThread();
    void SuspendIoThread();
    bool HasIoThread() const { return m_pIoThread != nullptr; }
    int IsIoRunning() const { return m_bIoRunning; }
    int IsIoActive() const { return m_bIoActive; }
    int IsConnected() const { return m_bConnected; }
    void SetConnected(int connected) { m_bConnected = connected; }
    void SetIoEvent(IoEvent e);
    void ResetIoEvent(IoEvent e);
    bool IsIoEventSet(IoEvent e) const;

    // ---- TCP data cycle ----
    void NetDataCycle();
    int NetSendHead();
    int NetReceiveReply();

    // Sleeps on the worker, returning early (false) when a stop arrives.
    bool WorkerSleep(std::chrono::milliseconds duration);
    // Runs the task on the context object's thread (the user-interface thread) and waits for its result, holding
    // no lock that thread may want: a stop or a hook setter ends the wait with nothing, and a task that has not
    // begun by then never runs.
    std::optional<int> CallOnThreadOf(QObject& context, std::function<int()> task);
    // Takes the change source's frame into the queue (the fetching half of a data cycle).
    void FetchNextChange();
    void MarkCycleStart();
    std::chrono::milliseconds SinceCycleStart() const;

    CKTVCommand m_Command;
    CNet_Socket m_NetSocket;
    CClientSocket m_ClientSocket;
    int m_nProgressCount = 0;
    platform::Hwnd View() const { return m_view; }
    platform::Clock& Clock() { return m_clock; }

private:
    void IoThreadProc();
    // Closes the socket, pauses 2 s and connects again (the cycles' reconnect step).
    void Reconnect();
    // A connection that is gone or silent: reconnects while the device's subnet is still reachable, else clears
    // the network link and posts WM_LINK_LOST with lostReason. True when the link was given up.
    bool ReconnectOrLoseNet(LPARAM lostReason);
    void PostToView(UINT message, WPARAM wParam, LPARAM lParam);
    // Runs a cycle hook under the hook lock; false when none is set.
    bool RunCycle(const Cycle& cycle);
    // Whether a stop or a hook setter waits for the worker, and the wake-up of a worker waiting for another thread.
    bool LetGoRequested() const;
    void WakeHandOverWait();
    // Held by a hook setter for as long as it waits for the hook lock.
    class HookChange;

    platform::Hwnd m_view;
    platform::Clock& m_clock;
    // Held by the worker while it calls a hook (a cycle may fetch a change from within, hence recursive).
    std::recursive_mutex m_hookMutex;
    ChangeSource m_changeSource;
    Cycle m_usbDataCycle, m_usbFirmwareCycle, m_netFirmwareCycle;
    std::atomic<int> m_hookChangesWaiting{0};
    std::mutex m_handOverMutex;
    std::condition_variable m_handOverWake;

    std::unique_ptr<std::thread> m_pIoThread;
    std::unique_ptr<platform::EventGroup> m_events;
    std::atomic<int> m_bIoRunning{0};
    std::atomic<int> m_bIoActive{1};
    std::atomic<int> m_bConnected{0};

    // A new worker waits here until it is resumed.
    std::mutex m_resumeMutex;
    std::condition_variable m_resumed;
    bool m_resumeRequested = false;
};

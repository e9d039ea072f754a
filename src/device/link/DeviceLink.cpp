/*
 * Runs the device link's I/O worker and guards the hooks it calls. StartIoThread creates a parked
 * worker, sets the firmware event or the data event for the current mode, and resumes the worker.
 * The worker then loops over its event group and runs one cycle of the current link type on each
 * pass. Hook setters swap the cycle closures under the recursive hook lock, which the worker holds
 * while calling them.
 */
#include "device/link/DeviceLink.h"

#include "device/link/LinkFlags.h"
#include "model/image/QueueLock.h"

std::atomic<int> g_bUsbOpen{0};
std::atomic<int> g_bFirmwareMode{0};
std::atomic<int> g_bUpgradeCancel{0};
std::atomic<std::int64_t> g_liCycleStart{0};

namespace {
// An event wait gives up after 5 s; the loop then simply waits again.
constexpr auto kWaitLimit = std::chrono::milliseconds(5000);
// Pause after each data cycle, so a cycle with nothing to do does not spin.
constexpr auto kCyclePause = std::chrono::milliseconds(5);
// Pause used when the link a cycle needs is not open, because that cycle's event stays set.
constexpr auto kClosedPause = std::chrono::milliseconds(50);
} // namespace

CDeviceLink::CDeviceLink(platform::Hwnd view, platform::Clock& clock)
    : m_view(view), m_clock(clock), m_events(std::make_unique<platform::EventGroup>(kIoEventCount))
{
    // Both the command queue and the network socket report to the view passed in here.
    m_Command.SetOwner(view);
    m_NetSocket.SetNotifyWindow(view);
}

CDeviceLink::~CDeviceLink()
{
    StopIoThread(FALSE);
}

// Counts a setter as waiting before it takes the hook lock, and wakes the worker's hand-over wait.
// A worker blocked in CallOnThreadOf on the setter's own thread then abandons its call and
// releases the hook lock. The count drops again when the setter returns.
class CDeviceLink::HookChange {
public:
    explicit HookChange(CDeviceLink& link) : m_link(link)
    {
        ++m_link.m_hookChangesWaiting;
        m_link.WakeHandOverWait();
    }
    ~HookChange() { --m_link.m_hookChangesWaiting; }

private:
    CDeviceLink& m_link;
};

void CDeviceLink::SetChangeSource(ChangeSource source)
{
    HookChange change(*this);
    std::lock_guard lock(m_hookMutex);
    m_changeSource = std::move(source);
}

void CDeviceLink::SetUsbDataCycle(Cycle cycle)
{
    HookChange change(*this);
    std::lock_guard lock(m_hookMutex);
    m_usbDataCycle = std::move(cycle);
}

void CDeviceLink::SetFirmwareCycles(Cycle usb, Cycle net)
{
    HookChange change(*this);
    std::lock_guard lock(m_hookMutex);
    m_usbFirmwareCycle = std::move(usb);
    m_netFirmwareCycle = std::move(net);
}

void CDeviceLink::ClearUsbCycles()
{
    HookChange change(*this);
    std::lock_guard lock(m_hookMutex);
    m_usbDataCycle = nullptr;
    m_usbFirmwareCycle = nullptr;
}

// The hook is tested under the same lock that setters take, so a setter that clears it can never
// race a call already in progress.
bool CDeviceLink::RunCycle(const Cycle& cycle)
{
    std::lock_guard lock(m_hookMutex);
    if (!cycle)
        return false;
    cycle();
    return true;
}

void CDeviceLink::SetIoEvent(IoEvent e) { m_events->Set(e); }
void CDeviceLink::ResetIoEvent(IoEvent e) { m_events->Reset(e); }
bool CDeviceLink::IsIoEventSet(IoEvent e) const { return m_events->IsSet(e); }

// Clears the empty-reply flag first, because a set flag would make the data cycle reset its own
// event at once. A worker is created only when none exists; an existing worker keeps its events.
int CDeviceLink::StartIoThread(int)
{
    g_bEmptyReply = 0;
    if (!m_pIoThread) {
        CreateIoThread();
        // The mode is read once, here. The worker keeps running whichever cycle event is set until
        // that event is reset.
        m_events->Set(g_bFirmwareMode ? kFirmwareCycle : kDataCycle);
        ResumeIoThread();
    }
    g_bUsbOpen = 1;
    m_bConnected = 1;
    return 1;
}

// The resume request is cleared before the thread starts, so the new worker stays parked in
// IoThreadProc until ResumeIoThread is called.
int CDeviceLink::CreateIoThread()
{
    // Fresh events: an earlier worker (already ended) never sees these.
    m_events = std::make_unique<platform::EventGroup>(kIoEventCount);
    {
        std::lock_guard lock(m_resumeMutex);
        m_resumeRequested = false;
    }
    m_bIoRunning = 1;
    // Zero lets ResumeIoThread go through; the worker sets the flag to 1 once it is running.
    m_bIoActive = 0;
    m_pIoThread = std::make_unique<std::thread>([this] { IoThreadProc(); });
    return 1;
}

void CDeviceLink::ResumeIoThread()
{
    // A worker that is already active is past its resume wait, so no request is needed.
    if (m_bIoActive)
        return;
    {
        std::lock_guard lock(m_resumeMutex);
        m_resumeRequested = true;
    }
    m_resumed.notify_all();
}

void CDeviceLink::SuspendIoThread()
{
    // A worker suspends only itself (the suspend event); from outside this asks it to.
    m_events->Set(kSuspend);
}

// Exit is set before anything is woken, so every wait the worker may be in sees the stop: event
// waits, the hand-over wait, connects and the resume wait. With bFull false, the thread object and
// the events are kept. With bFull true, they are dropped, the link is marked closed and the ping
// watchdog starts again.
int CDeviceLink::StopIoThread(BOOL bFull)
{
    if (m_pIoThread) {
        m_events->Set(kExit);
        WakeHandOverWait();
        m_NetSocket.CancelConnects(); // a reconnect's ping and connect end at once
        ResumeIoThread(); // a worker still waiting to be resumed ends at once
        if (m_pIoThread->joinable())
            m_pIoThread->join();
        // Drains the cancel count so that later connects are no longer cut short.
        m_NetSocket.AllowConnects();
        m_bIoRunning = 0;
    }
    if (!bFull)
        return 0;
    m_pIoThread.reset();
    m_bIoRunning = 0;
    m_bIoActive = 1;
    for (int e = 0; e < kIoEventCount; ++e)
        m_events->Reset(e);
    g_bUsbOpen = 0;
    m_bConnected = 0;
    m_NetSocket.StartPing();
    return 1;
}

// Waits on the exit event alone, so a stop ends the sleep early. Wait returns true when exit was
// set, hence false is returned in that case.
bool CDeviceLink::WorkerSleep(std::chrono::milliseconds duration)
{
    return !m_events->Wait(kExit, duration);
}

void CDeviceLink::IoThreadProc()
{
    {
        std::unique_lock lock(m_resumeMutex);
        // Parks until ResumeIoThread or a stop sets the request. The predicate also covers a
        // notify sent before this wait began.
        m_resumed.wait(lock, [this] { return m_resumeRequested; });
    }
    platform::EventGroup& events = *m_events;
    for (;;) {
        m_bIoRunning = 1;
        m_bIoActive = 1;
        // WaitAny yields the lowest set index, so exit wins over suspend, and the firmware cycle
        // wins over the data cycle.
        switch (events.WaitAny(kWaitLimit)) {
        case kExit:
            m_bIoRunning = 0;
            return;
        case kSuspend:
            // Suspended until a stop: only the exit event ends this wait.
            m_bIoActive = 0;
            // The suspend event is never reset here. When this year-long wait ends, the next pass
            // finds exit set and returns, or, on a time-out, suspends again.
            events.Wait(kExit, std::chrono::hours(24 * 365));
            break;
        case kFirmwareCycle:
            // Once an update is done, the firmware event is dropped instead of being run again.
            if (g_bUpdateDone) {
                events.Reset(kFirmwareCycle);
                break;
            }
            // The USB firmware cycle runs only while the device is open and a hook is set;
            // otherwise the worker pauses 50 ms.
            if (g_nLinkType == 1) {
                if (!g_bUsbOpen || !RunCycle(m_usbFirmwareCycle))
                    WorkerSleep(kClosedPause);
            } else if (g_nLinkType != 2 || !g_bNetConnected || !RunCycle(m_netFirmwareCycle)) {
                WorkerSleep(kClosedPause); // no link to update over: the event stays set, so pause, never spin
            }
            break;
        case kDataCycle:
            // A cancelled update or an empty data reply stops the data cycle until its event is
            // set again.
            if (g_bUpgradeCancel || g_bEmptyReply) {
                events.Reset(kDataCycle);
                break;
            }
            // Link types 0 and 3 run nothing here and only take the 5 ms pause below.
            if (g_nLinkType == 1) {
                RunCycle(m_usbDataCycle);
            } else if (g_nLinkType == 2) {
                if (g_bNetConnected)
                    NetDataCycle();
                else
                    WorkerSleep(kClosedPause);
            }
            WorkerSleep(kCyclePause);
            break;
        default: // time-out of the wait
            break;
        }
    }
}

void CDeviceLink::MarkCycleStart()
{
    // Stores the clock's raw tick count in the shared atomic. SinceCycleStart turns it back into a
    // time point using the same duration type.
    g_liCycleStart = m_clock.Now().time_since_epoch().count();
}

std::chrono::milliseconds CDeviceLink::SinceCycleStart() const
{
    // Before the first MarkCycleStart the stored count is 0, so this is the clock's epoch.
    const platform::Clock::TimePoint start{platform::Clock::TimePoint::duration(g_liCycleStart.load())};
    return m_clock.ElapsedSince(start);
}

// The lock order is the hook lock, then g_csQueue. A frame is added only when the queue has no
// head, so a pump frame never goes ahead of queued work.
void CDeviceLink::FetchNextChange()
{
    std::lock_guard hook(m_hookMutex);
    if (!m_changeSource)
        return;
    // A transfer is queued whole under the queue lock: the pump looks at the queue again under it and appends
    // before letting go, so its frame never lands behind the transfer's closing unmute.
    std::scoped_lock queue(g_csQueue);
    if (m_Command.GetHead())
        return;
    m_Command.AddCommand(m_changeSource());
}

// Posting returns without waiting, so the worker never blocks on the view's thread.
void CDeviceLink::PostToView(UINT message, WPARAM wParam, LPARAM lParam)
{
    platform::PostMessage(m_view, message, wParam, lParam);
}

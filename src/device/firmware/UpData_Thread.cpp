/*
 * Paces the reconnect attempts of a firmware update. A GUI-thread QTimer posts each tick through
 * g_UpdateTimerMap to a worker thread, which counts it and queues the attempt back onto the GUI
 * thread. There RunStep calls the view and reports through WM_UPGRADE_STEP. The run id m_nRun,
 * copied into each handed-over step, lets Stop or a restart void attempts already on their way.
 */
#include "device/firmware/UpData_Thread.h"

#include "platform/HandOver.h"

CUpdateTimerMap g_UpdateTimerMap;

namespace {
// Thread-less timer ids are the system's: never 0, never reused while the program runs.
std::atomic<UINT> g_nextTimerId{1};
} // namespace

void CUpdateTimerMap::SetAt(UINT id, CUpData_Thread* thread)
{
    std::lock_guard lock(m_mutex);
    m_map[id] = thread;
}

CUpData_Thread* CUpdateTimerMap::Lookup(UINT id) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_map.find(id);
    return it == m_map.end() ? nullptr : it->second;
}

void CUpdateTimerMap::RemoveKey(UINT id)
{
    std::lock_guard lock(m_mutex);
    m_map.erase(id);
}

int CUpdateTimerMap::GetCount() const
{
    std::lock_guard lock(m_mutex);
    return int(m_map.size());
}

CUpData_Thread::CUpData_Thread(IUpdateReconnect& view) : m_view(view)
{
    QObject::connect(&m_timer, &QTimer::timeout, &m_home, [this] { OnTimerFired(); });
}

CUpData_Thread::~CUpData_Thread()
{
    Stop();
    Quit();
}

bool CUpData_Thread::CreateThread()
{
    if (m_thread.joinable())
        return false;
    // Messages left over from an earlier thread are dropped before the new one starts.
    m_queue.clear();
    m_thread = std::thread([this] { Run(); });
    return true;
}

void CUpData_Thread::Quit()
{
    if (!m_thread.joinable())
        return;
    // The quit waits in the queue behind any ticks already there, so those are handled first.
    PostThreadMessage(WM_QUIT, 0);
    m_thread.join();
}

bool CUpData_Thread::PostThreadMessage(UINT message, WPARAM wParam)
{
    if (!m_thread.joinable())
        return false;
    {
        std::lock_guard lock(m_queueMutex);
        m_queue.push_back({message, wParam});
    }
    m_queued.notify_one();
    return true;
}

void CUpData_Thread::Run()
{
    for (;;) {
        ThreadMessage m;
        {
            std::unique_lock lock(m_queueMutex);
            m_queued.wait(lock, [this] { return !m_queue.empty(); });
            m = m_queue.front();
            m_queue.pop_front();
        }
        if (m.message == WM_QUIT)
            return;
        if (m.message == WM_TIMER)
            OnTick(UINT(m.wParam));
    }
}

UINT CUpData_Thread::Start(unsigned elapseMs)
{
    Stop();
    // Ids are unique for the program's life, so a late tick of an old timer never matches the new
    // m_nTimerId.
    const UINT id = g_nextTimerId++;
    m_nTicks = 0;
    m_nTimerId = id;
    m_nRun = id;
    m_bRunning = 1;
    g_UpdateTimerMap.SetAt(id, this);
    // The GUI-thread callback looks the thread up by this id, and once the id leaves the map it
    // stops the QTimer.
    m_nFiringId = id;
    m_timer.start(int(elapseMs));
    return id;
}

void CUpData_Thread::Stop()
{
    m_nRun = 0;
    EndTimer();
}

void CUpData_Thread::EndTimer()
{
    m_bRunning = 0;
    // exchange makes only one of several concurrent Stop calls remove the id.
    const UINT id = m_nTimerId.exchange(0);
    if (id)
        g_UpdateTimerMap.RemoveKey(id);
    // The Qt timer belongs to the GUI thread; it stops itself at its next firing when its id is gone.
}

void CUpData_Thread::OnTimerFired()
{
    CUpData_Thread* thread = g_UpdateTimerMap.Lookup(m_nFiringId);
    if (!thread) {
        m_timer.stop();
        return;
    }
    thread->PostThreadMessage(WM_TIMER, m_nFiringId);
}

void CUpData_Thread::OnTick(UINT id)
{
    if (id == 0 || id != m_nTimerId)
        return; // another timer's tick, or one that came after a stop
    const UINT run = m_nRun;
    // Ticks 0 to 19 keep trying. On the 21st tick m_nTicks is 20, so the timer ends and that
    // attempt is the final one, with keepTrying 0.
    const BOOL keepTrying = m_nTicks < kTicks;
    if (!keepTrying)
        EndTimer();
    ++m_nTicks;
    platform::QueueOnThreadOf(&m_home, [this, run, keepTrying] { RunStep(run, keepTrying); });
}

void CUpData_Thread::RunStep(UINT run, BOOL keepTrying)
{
    if (run == 0 || run != m_nRun)
        return; // stopped (by a success or by the dialog), or restarted, since the tick
    const int result = m_view.UpdateReconnectStep(keepTrying);
    m_nLastResult = result;
    // A failed attempt that can still be retried reports nothing; a success or the final attempt
    // stops the run and posts the result.
    if (keepTrying && result == 0)
        return;
    Stop();
    platform::PostMessage(m_target, WM_UPGRADE_STEP, 0, result);
}

#pragma once
// The firmware update's pacing thread: while the device restarts and the link cannot be reopened at once, it
// retries every period (500 ms) for 20 ticks and makes one final attempt at the 21st, then reports the result to
// the update dialog with WM_UPGRADE_STEP.
//
// Threads: the timer is thread-less: it fires on the thread that made this object (the GUI thread), finds the
// pacing thread in g_UpdateTimerMap and posts it WM_TIMER. The pacing thread counts the tick and hands the
// reconnect attempt back to the GUI thread, where the main view's connection code runs; it never touches a widget
// or a transport itself. Start runs on the thread that made the object; Stop runs on any thread.
#include "platform/Messages.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

// WM_UPGRADE_STEP (0, result): the reopened link (non-zero) or the failure of the final attempt (0).
constexpr UINT WM_UPGRADE_STEP = 1224;

// One attempt to reopen the link in firmware-update mode: the main view's reconnect step. GUI thread.
class IUpdateReconnect {
public:
    virtual ~IUpdateReconnect() = default;
    // bKeepTrying is 0 on the final attempt only; non-zero result: the link is back in firmware-update mode.
    virtual int UpdateReconnectStep(BOOL bKeepTrying) = 0;
};

class CUpData_Thread;

// Timer id -> pacing thread, so that the thread-less timer's callback finds its thread.
class CUpdateTimerMap {
public:
    void SetAt(UINT id, CUpData_Thread* thread);
    CUpData_Thread* Lookup(UINT id) const;
    void RemoveKey(UINT id);
    int GetCount() const;

private:
    mutable std::mutex m_mutex;
    std::map<UINT, CUpData_Thread*> m_map;
};

extern CUpdateTimerMap g_UpdateTimerMap;

class CUpData_Thread final {
public:
    static constexpr int kTicks = 20; // attempts before the final one

    explicit CUpData_Thread(IUpdateReconnect& view);
    ~CUpData_Thread(); // stops the timer and ends the thread
    CUpData_Thread(const CUpData_Thread&) = delete;
    CUpData_Thread& operator=(const CUpData_Thread&) = delete;

    // Starts the thread with its message loop; false when it runs already.
    bool CreateThread();
    // Ends the thread (its quit message) and waits for it; nothing when it does not run.
    void Quit();
    bool IsAlive() const { return m_thread.joinable(); }
    // Queues a message for the thread (WM_TIMER with the timer id, WM_QUIT); false when it does not run.
    bool PostThreadMessage(UINT message, WPARAM wParam);

    void SetTarget(platform::Hwnd dialog) { m_target = dialog; }
    // running := 1, ticks := 0, a new timer with the period; returns its id.
    UINT Start(unsigned elapseMs);
    // running := 0, the timer leaves the map, id := 0; a tick already handed over is dropped.
    void Stop();

    bool IsRunning() const { return m_bRunning != 0; }
    UINT TimerId() const { return m_nTimerId; }
    int Ticks() const { return m_nTicks; }
    int LastResult() const { return m_nLastResult; }

private:
    struct ThreadMessage {
        UINT message;
        WPARAM wParam;
    };
    void Run();
    void OnTick(UINT id);
    // The attempt of one tick, on the GUI thread.
    void RunStep(UINT run, BOOL keepTrying);
    void OnTimerFired();
    // Ends the timer without ending the run (the final attempt is still to come).
    void EndTimer();

    IUpdateReconnect& m_view;
    std::atomic<platform::Hwnd> m_target{0};

    std::atomic<int> m_bRunning{0};
    std::atomic<UINT> m_nTimerId{0};
    std::atomic<UINT> m_nRun{0}; // the id of the run whose steps still count; 0 after Stop
    std::atomic<int> m_nTicks{0};
    std::atomic<int> m_nLastResult{0};

    // GUI-thread side: the timer and the context of the handed-over attempts, gone with this object.
    QObject m_home;
    QTimer m_timer;
    UINT m_nFiringId = 0; // GUI thread only

    std::mutex m_queueMutex;
    std::condition_variable m_queued;
    std::deque<ThreadMessage> m_queue; // guarded by m_queueMutex
    std::thread m_thread;
};

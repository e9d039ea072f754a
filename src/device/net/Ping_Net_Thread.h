#pragma once
// The link watchdog: a thread with its own small event loop that runs one pass of the owner's link check per
// tick of its timer (500 ms). Ticks that come due during a pass (which takes a second or more) collapse into one;
// a restart replaces the running timer; a stop waits for the pass in progress.
#include "platform/WinTypes.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class CNet_Socket;

class CPing_Net_Thread {
public:
    CPing_Net_Thread();  // starts the thread; its timer is off
    ~CPing_Net_Thread(); // stops the timer and ends the thread

    void SetOwner(CNet_Socket* owner);
    // Starts (or restarts) the timer; returns its id.
    UINT Start(unsigned ms);
    // Stops the timer and returns once a pass in progress has ended.
    void Stop();
    // Ends the thread (the quit message).
    void Quit();

    bool IsRunning() const { return m_bRunning != 0; }

private:
    void Run();

    CNet_Socket* m_pOwner = nullptr;
    std::atomic<int> m_bRunning{0};
    int m_bBusy = 0;
    UINT m_nTimerId = 0;
    std::chrono::milliseconds m_period{0};
    std::chrono::steady_clock::time_point m_nextTick;
    bool m_quit = false;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
};

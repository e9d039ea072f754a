/*
 * Drives the watchdog: one thread loops under m_mutex, sleeps while the timer is off or there is
 * no owner, waits for the next tick, then runs the owner's CheckLink with the mutex released. It
 * passes m_bRunning in so the pass can stop early. Start bumps the timer id so a wait already in
 * progress starts over. Stop clears the flag, wakes the owner's pauses and waits for m_bBusy to
 * return to 0. Quit ends the loop and joins the thread.
 */
#include "device/net/Ping_Net_Thread.h"

#include "device/net/Net_Socket.h"

// m_thread is declared last, so every field Run reads is set up before the thread starts.
CPing_Net_Thread::CPing_Net_Thread() : m_thread([this] { Run(); }) {}

CPing_Net_Thread::~CPing_Net_Thread()
{
    Stop();
    Quit();
}

void CPing_Net_Thread::SetOwner(CNet_Socket* owner)
{
    std::lock_guard lock(m_mutex);
    m_pOwner = owner;
}

UINT CPing_Net_Thread::Start(unsigned ms)
{
    std::lock_guard lock(m_mutex);
    m_bRunning = 1;
    m_nTimerId += 1; // a new id: ticks of an earlier start no longer count
    m_period = std::chrono::milliseconds(ms);
    m_nextTick = std::chrono::steady_clock::now() + m_period;
    m_changed.notify_all();
    return m_nTimerId;
}

void CPing_Net_Thread::Stop()
{
    CNet_Socket* owner;
    {
        std::lock_guard lock(m_mutex);
        if (!m_bRunning)
            return;
        m_bRunning = 0;
        owner = m_pOwner;
        m_changed.notify_all();
    }
    if (owner)
        owner->WakeWatchdogPass(); // cut the pass's pauses short
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_bBusy == 0; });
}

void CPing_Net_Thread::Quit()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
        m_changed.notify_all();
    }
    if (m_thread.joinable())
        m_thread.join();
}

void CPing_Net_Thread::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_quit)
            return;
        if (!m_bRunning || !m_pOwner) {
            m_changed.wait(lock);
            continue;
        }
        const UINT id = m_nTimerId;
        if (m_changed.wait_until(lock, m_nextTick, [&] { return m_quit || !m_bRunning || m_nTimerId != id; }))
            continue;
        // One pass per tick; ticks missed during a long pass are not made up.
        m_bBusy = 1;
        CNet_Socket* owner = m_pOwner;
        lock.unlock();
        owner->CheckLink(&m_bRunning);
        lock.lock();
        m_bBusy = 0;
        // Example: a 500 ms timer and a pass from T to T+1300 give a next tick of T+1300, so one
        // further pass starts at once, not the two that were missed.
        m_nextTick = std::max(m_nextTick + m_period, std::chrono::steady_clock::now());
        m_changed.notify_all();
    }
}

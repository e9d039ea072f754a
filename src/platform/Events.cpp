/*
 * Keeps one flag per event under one mutex: Set wakes every waiter through one condition variable,
 * Reset clears without waking, and waits test the flags with the lock held.
 */
#include "platform/Events.h"

namespace platform {

void EventGroup::Set(int index)
{
    {
        std::lock_guard lock(m_mutex);
        // at() throws std::out_of_range for an index outside the group.
        m_signalled.at(std::size_t(index)) = true;
    }
    // Notified after the lock is released, so woken waiters need not block on it again.
    m_changed.notify_all();
}

void EventGroup::Reset(int index)
{
    std::lock_guard lock(m_mutex);
    m_signalled.at(std::size_t(index)) = false;
}

bool EventGroup::IsSet(int index) const
{
    std::lock_guard lock(m_mutex);
    return m_signalled.at(std::size_t(index));
}

int EventGroup::LowestSetLocked() const
{
    for (std::size_t i = 0; i < m_signalled.size(); ++i)
        if (m_signalled[i])
            return int(i);
    return kTimeout;
}

int EventGroup::WaitAny(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, timeout, [this] { return LowestSetLocked() != kTimeout; });
    // Read again after the wait, so a time-out still reports an event set at the last moment;
    // events stay set, so the same index wins again until Reset.
    return LowestSetLocked();
}

bool EventGroup::Wait(int index, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return bool(m_signalled.at(std::size_t(index))); });
}

} // namespace platform

#pragma once
// Manual-reset events that one thread waits on as a group: the lowest signalled index wins.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace platform {

class EventGroup {
public:
    static constexpr int kTimeout = -1;

    explicit EventGroup(int count) : m_signalled(std::size_t(count), false) {}

    void Set(int index);
    void Reset(int index);
    bool IsSet(int index) const;

    // Waits until any event is set (without resetting it) and returns the lowest set index, or kTimeout.
    int WaitAny(std::chrono::milliseconds timeout);
    // Waits for one event only; true when it was set before the time-out.
    bool Wait(int index, std::chrono::milliseconds timeout);

private:
    int LowestSetLocked() const;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<bool> m_signalled;
};

} // namespace platform

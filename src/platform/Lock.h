#pragma once
// The process-wide re-entrant lock type (a Windows critical section may be re-entered by its owner).
#include <mutex>

namespace platform {

class RecursiveLock {
public:
    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }
    bool try_lock() { return m_mutex.try_lock(); }

    void Lock() { lock(); }
    void Unlock() { unlock(); }

private:
    std::recursive_mutex m_mutex;
};

} // namespace platform

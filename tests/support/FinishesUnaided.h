#pragma once
// For tests of a call that must not block: runs the call on this thread, and should it still be running when the
// limit passes, a guard thread calls `release` to free it. True when the call finished without that help.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace testing_support {

inline bool FinishesUnaided(const std::function<void()>& call, const std::function<void()>& release,
                            std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool released = false;
    std::thread guard([&] {
        std::unique_lock lock(mutex);
        if (!finished.wait_for(lock, limit, [&] { return done; })) {
            released = true;
            release();
        }
    });
    call();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_all();
    guard.join();
    return !released;
}

} // namespace testing_support

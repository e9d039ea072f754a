#pragma once
// Waits for a condition that another thread or a posted message brings about: polls it, handing out the Qt
// events in between when called on the application's thread, until it holds or the limit has passed. True when
// it held.
#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <functional>
#include <thread>

namespace testing_support {

inline bool WaitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        const QCoreApplication* app = QCoreApplication::instance();
        if (app && app->thread() == QThread::currentThread())
            QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace testing_support

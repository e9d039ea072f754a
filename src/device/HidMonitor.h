#pragma once
// Watches the kernel's hidraw nodes come and go (a libudev monitor on its own thread) and hands each arrival and
// removal to a handler on the thread of a context object, as the device-change events of the view.
#include "device/UsbLink.h"

#include <functional>
#include <thread>

class QObject;
struct udev;
struct udev_monitor;

class CHidMonitor {
public:
    using Handler = std::function<void(UINT event, const DeviceInterfaceChange& change)>;

    CHidMonitor() = default;
    ~CHidMonitor();
    CHidMonitor(const CHidMonitor&) = delete;
    CHidMonitor& operator=(const CHidMonitor&) = delete;

    // False when the system's device monitor cannot be opened (then no change is ever reported).
    bool Start(QObject* context, Handler handler);
    void Stop();
    bool IsRunning() const { return m_thread.joinable(); }

private:
    void Run(QObject* context, Handler handler);

    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
    int m_wakeFd = -1;
    std::thread m_thread;
};

// The device-change event for a udev action on a hidraw node: arrival for "add", removal for "remove", else 0.
UINT DeviceChangeEventForAction(const char* action);

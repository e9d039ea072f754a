#pragma once
// Watches the kernel's hidraw nodes come and go (a libudev monitor on its own thread) and hands each arrival and
// removal to a handler on the thread of a context object, as the device-change events of the view.
#include "device/link/DescriptorWatch.h"
#include "device/usb/UsbLink.h"

#include <functional>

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
    bool IsRunning() const { return m_watch.IsRunning(); }

private:
    // Takes one change from the monitor and queues it for the context's thread.
    void Receive(QObject* context, const Handler& handler);

    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
    CDescriptorWatch m_watch;
};

// The device-change event for a udev action on a hidraw node: arrival for "add", removal for "remove", else 0.
UINT DeviceChangeEventForAction(const char* action);

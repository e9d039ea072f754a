/*
 * Turns udev events on hidraw nodes into the view's device-change events. Start opens a netlink
 * monitor filtered to hidraw, and a descriptor watch calls Receive whenever the monitor's
 * descriptor is ready. Each add or remove that has a device node is queued to the context's
 * thread. Start first calls Stop, so calling it again replaces the earlier monitor.
 */
#include "device/usb/HidMonitor.h"

#include "platform/HandOver.h"

#include <libudev.h>

#include <cstring>

UINT DeviceChangeEventForAction(const char* action)
{
    if (!action)
        return 0;
    if (std::strcmp(action, "add") == 0)
        return DBT_DEVICEARRIVAL;
    if (std::strcmp(action, "remove") == 0)
        return DBT_DEVICEREMOVECOMPLETE;
    return 0;
}

CHidMonitor::~CHidMonitor()
{
    Stop();
}

bool CHidMonitor::Start(QObject* context, Handler handler)
{
    Stop();
    m_udev = udev_new();
    if (m_udev)
        m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    // If any step fails, Stop releases whatever was created, leaving both pointers null.
    if (!m_monitor || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr) < 0
        || udev_monitor_enable_receiving(m_monitor) < 0
        || !m_watch.Start(udev_monitor_get_fd(m_monitor), [this, context, handler = std::move(handler)] {
               Receive(context, handler);
               return true; // a failed receive (an overrun, a foreign message) only loses that message
           })) {
        Stop();
        return false;
    }
    return true;
}

void CHidMonitor::Stop()
{
    // The watch stops before the monitor is released, so no Receive can use a freed monitor.
    m_watch.Stop();
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
    m_monitor = nullptr;
    m_udev = nullptr;
}

void CHidMonitor::Receive(QObject* context, const Handler& handler)
{
    udev_device* device = udev_monitor_receive_device(m_monitor);
    if (!device)
        return;
    // Actions such as "change" map to 0, and they are dropped together with events that have no
    // node.
    const UINT event = DeviceChangeEventForAction(udev_device_get_action(device));
    const char* node = udev_device_get_devnode(device);
    if (event != 0 && node) {
        // The change is captured by value, so the udev device can be released below before the
        // handler runs.
        DeviceInterfaceChange change{DBT_DEVTYP_DEVICEINTERFACE, QString::fromLocal8Bit(node)};
        platform::QueueOnThreadOf(context, [handler, event, change] { handler(event, change); });
    }
    udev_device_unref(device);
}

/*
 * Start opens a udev monitor filtered to hidraw and an eventfd, then runs Run on its own thread,
 * which polls both. Each add or remove that has a device node becomes a device-change event,
 * queued to the context's thread for the handler. Stop writes to the eventfd to end the poll,
 * joins the thread, then releases everything, so Start and the destructor can call it at any time.
 */
#include "device/HidMonitor.h"

#include "platform/HandOver.h"

#include <libudev.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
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
    // Restarting first tears down any earlier monitor and thread.
    Stop();
    m_udev = udev_new();
    if (m_udev)
        m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // If any step fails, what was opened is released and no thread starts.
    if (!m_monitor || m_wakeFd < 0 || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr) < 0
        || udev_monitor_enable_receiving(m_monitor) < 0) {
        Stop();
        return false;
    }
    m_thread = std::thread([this, context, handler = std::move(handler)] { Run(context, handler); });
    return true;
}

void CHidMonitor::Stop()
{
    if (m_thread.joinable()) {
        const std::uint64_t one = 1;
        // The write only wakes the poll; joining before the release keeps the thread off freed
        // handles.
        [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
        m_thread.join();
    }
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    m_monitor = nullptr;
    m_udev = nullptr;
    m_wakeFd = -1;
}

void CHidMonitor::Run(QObject* context, Handler handler)
{
    pollfd fds[2] = {{udev_monitor_get_fd(m_monitor), POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
    for (;;) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // A wake ends the loop even when device events are still pending.
        if (fds[1].revents)
            return;
        if (!(fds[0].revents & POLLIN))
            continue;
        udev_device* device = udev_monitor_receive_device(m_monitor);
        if (!device)
            continue;
        const UINT event = DeviceChangeEventForAction(udev_device_get_action(device));
        const char* node = udev_device_get_devnode(device);
        if (event != 0 && node) {
            DeviceInterfaceChange change{DBT_DEVTYP_DEVICEINTERFACE, QString::fromLocal8Bit(node)};
            platform::QueueOnThreadOf(context, [handler, event, change] { handler(event, change); });
        }
        udev_device_unref(device);
    }
}

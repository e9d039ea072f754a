// The hidraw monitor: which udev actions become device changes, and a clean start and stop of its thread.
#include "../UsbLinkTestSupport.h"

#include "device/usb/HidMonitor.h"

#include <QObject>

TEST(HidMonitor, AddAndRemoveActionsBecomeArrivalAndRemoval)
{
    EXPECT_EQ(DeviceChangeEventForAction("add"), DBT_DEVICEARRIVAL);
    EXPECT_EQ(DeviceChangeEventForAction("remove"), DBT_DEVICEREMOVECOMPLETE);
    for (const char* ignored : {"change", "bind", "unbind", "move", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(DeviceChangeEventForAction(ignored), 0u) << (ignored ? ignored : "null");
}

TEST(HidMonitor, StartsAndStopsItsThread)
{
    QObject context;
    CHidMonitor monitor;
    if (!monitor.Start(&context, [](UINT, const DeviceInterfaceChange&) {}))
        GTEST_SKIP() << "no udev monitor in this environment";
    EXPECT_TRUE(monitor.IsRunning());
    monitor.Stop();
    EXPECT_FALSE(monitor.IsRunning());
    ASSERT_TRUE(monitor.Start(&context, [](UINT, const DeviceInterfaceChange&) {})) << "and starts again";
}

namespace {
class HidNotificationTest : public usb_test::UsbLinkFixture {};
} // namespace

TEST_F(HidNotificationTest, RegisteringIsUndoneByTheLinksEnd)
{
    usb.RegisterHidNotification();
    usb.RegisterHidNotification(); // a second registration replaces the first
}

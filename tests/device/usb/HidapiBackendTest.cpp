// The hidapi backend on this machine: it lists what is present (often nothing in a test environment) and refuses
// paths that are no HID device.
#include "device/usb/HidapiBackend.h"

#include <gtest/gtest.h>

TEST(HidapiBackend, ListsPresentDevicesAndRefusesPathsThatAreNoDevice)
{
    for (const HidDeviceAttributes& d : HidapiBackend().Enumerate())
        EXPECT_FALSE(d.path.empty());
    EXPECT_EQ(HidapiBackend().Open("/nonexistent/hidraw0"), nullptr);
    EXPECT_EQ(HidapiBackend().Open(""), nullptr);
}

// A device out of the box holds its factory data, and a factory reset brings it back after edits.
#include "EmulatorTestSupport.h"

#include "support/emulator/DeviceEmulator.h"

#include <gtest/gtest.h>

using namespace emulator_test;
using emulator::DeviceEmulator;

TEST(FactoryImage, FillsTheWorkingImageAndPresetsBelowTheirNamesAndComesBackOnAFactoryReset)
{
    // Each byte is i*7+1, wrapping at 256, so neighbouring offsets hold different values and a
    // shifted copy would not match.
    Bytes factory(DeviceEmulator::kImageSize);
    for (std::size_t i = 0; i < factory.size(); ++i)
        factory[i] = std::uint8_t(i * 7 + 1);
    DeviceEmulator device;
    device.SetFactoryImage(factory);

    const Bytes tail(factory.begin() + 16, factory.end());
    const Bytes working = device.Image(0);
    // Only the first 1448 bytes of the working image are compared with the factory image.
    EXPECT_EQ(Bytes(working.begin(), working.begin() + 1448), Bytes(factory.begin(), factory.begin() + 1448));
    for (int slot = 1; slot <= DeviceEmulator::kSlots; ++slot) {
        const Bytes image = device.Image(slot);
        // Each preset's bytes past the first 16 match the factory's. The first 16 hold a
        // NUL-terminated "Preset n", which std::string reads up to its NUL.
        EXPECT_EQ(Bytes(image.begin() + 16, image.end()), tail) << slot;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data())), "Preset " + std::to_string(slot));
    }

    const int band = 1448 + 5 * 296; // output 5, item 0
    // Writes output 5, item 0, and then writes system item 96. The device counts that write as a
    // factory reset, which brings back the factory byte.
    device.Receive(PcFrame(kWrite, kOutputs, 5, 0, Bytes(8, 0xEE)));
    EXPECT_EQ(device.Image(0)[band], 0xEE);
    device.Receive(PcFrame(kWrite, kSystem, 96, 0, Bytes(8, 0)));
    EXPECT_EQ(device.FactoryResets(), 1);
    EXPECT_EQ(device.Image(0)[band], factory[band]);
}

TEST(FactoryImage, AFactorySystemItemHoldsFromTheStartAndComesBackOnAFactoryResetWhileTheOthersKeepTheirs)
{
    DeviceEmulator device;
    // System item 10 stays zero unless a factory value is given for it.
    EXPECT_EQ(device.SystemItem(10), Bytes(8, 0)) << "no speaker map unless one is given";
    const Bytes map = {6, 12, 15, 18, 0, 0, 0, 0};
    device.SetFactorySystemItem(10, map);
    EXPECT_EQ(device.SystemItem(10), map);
    EXPECT_EQ(device.SystemItem(11), Bytes(8, 0));
    const Bytes sources = device.SystemItem(2);

    // A write replaces item 10, and the reset below restores the factory map while item 2 keeps
    // the value it had.
    device.Receive(PcFrame(kWrite, kSystem, 10, 0, Bytes(8, 3)));
    EXPECT_EQ(device.SystemItem(10), Bytes(8, 3));
    device.Receive(PcFrame(kWrite, kSystem, 96, 0, Bytes(8, 0)));
    EXPECT_EQ(device.SystemItem(10), map);
    EXPECT_EQ(device.SystemItem(2), sources);
}

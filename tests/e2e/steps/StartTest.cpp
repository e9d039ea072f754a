// Start: the program opens its window, finds the device on Wi-Fi, connects and reads it, and shows the link.
#include "DeviceMemory.h"
#include "EndToEnd.h"

using namespace e2e;

TEST_F(EndToEnd, StartConnectsOverWifiReadsTheDeviceAndShowsTheLink)
{
    const std::string name = "Living Room";
    device->SetImageBytes(0, 0, emulator::Bytes(name.begin(), name.end()));
    ASSERT_NO_FATAL_FAILURE(StartConnected());

    // In order: the handshake, the identity, the preset names, the device's current preset, the output blocks.
    const std::vector<std::string> reads = device->LogLines(std::regex("^pc>dev read "));
    const auto first = [&](const std::string& pattern) {
        const std::regex re(pattern);
        for (std::size_t i = 0; i < reads.size(); ++i)
            if (std::regex_search(reads[i], re))
                return int(i);
        return -1;
    };
    const int handshake = first("type=9 sub=204 "), identity = first("type=9 sub=4 "),
              workingName = first("slot=0 type=9 sub=0 "), outputs = first("type=4 ch=0 ");
    EXPECT_EQ(handshake, 0);
    EXPECT_GT(identity, handshake);
    EXPECT_GT(workingName, identity);
    EXPECT_GT(outputs, workingName);
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_GT(first("slot=" + std::to_string(slot) + " type=9 sub=0 "), identity) << "name of preset " << slot;
    EXPECT_EQ(CountLog("^link up"), 1) << "one connection";
    EXPECT_EQ(CountLog("^dev>pc data slot=0 type=9 sub=0 .*bytes=4c6976696e6720526f6f6d"), 1)
        << "the device's preset name was read";
    EXPECT_EQ(ImageName(Memory(), 0), name) << "the start-up reads the name and writes nothing over it";
    Shot("started");
}

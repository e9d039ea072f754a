// The mixing page: a source's level on output 3 raised by its fader, then typed; the device's mix byte follows and
// no other output's changes.
#include "DeviceMemory.h"
#include "EndToEnd.h"

using namespace e2e;
using emulator::MemoryDump;

namespace {

constexpr int kOutput1 = 0, kOutput3 = 2;
// The first source's level: byte 0 of the mix item of sources 1-8.
constexpr int kFirstSourceItem = kOutItemMixLow, kFirstSourceByte = 0;

int FirstSourceLevel(const MemoryDump& dump, int output)
{
    return Byte(OutputItem(dump, output, kFirstSourceItem), kFirstSourceByte);
}

} // namespace

TEST_F(EndToEnd, ASourceLevelRaisedOnTheMixingPageReachesTheDevice)
{
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    ASSERT_EQ(FirstSourceLevel(Memory(), kOutput3), 0) << "the device's output 3 starts without the first source";
    const int output1Level = FirstSourceLevel(Memory(), kOutput1);
    ASSERT_NO_FATAL_FAILURE(SelectOutput(kOutput3));

    // The page is shown once the place of the first source's fader changes face.
    const QRect source(places::kMixFirstSourceFaderAt0 - QPoint(20, 20), QSize(40, 40));
    const QImage eqPage = Part(Screen(), source);
    ClickAt(places::kMixerButton);
    ASSERT_TRUE(Eventually([&] { return Part(Screen(), source) != eqPage; })) << "the mixing page does not show";
    Shot("mixing-page");

    DragIn(places::kMixFirstSourceFaderAt0, places::kMixFirstSourceFaderAt0 + QPoint(160, 0));
    EXPECT_TRUE(WaitForDevice([](const MemoryDump& d) { return FirstSourceLevel(d, kOutput3) > 0; }))
        << "the level is not raised";
    Shot("raised-by-fader");

    TypeInto(places::kMixFirstSourceEdit, "75");
    EXPECT_TRUE(WaitForDevice([](const MemoryDump& d) { return FirstSourceLevel(d, kOutput3) == 75; }))
        << "the typed level is not 75: " << FirstSourceLevel(Memory(), kOutput3);
    Shot("typed-75");
    EXPECT_EQ(FirstSourceLevel(Memory(), kOutput1), output1Level) << "output 1's mix was edited instead";
}

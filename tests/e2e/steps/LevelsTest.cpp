// Levels: output 3's gain by its fader and by typing, its polarity, mute and a typed delay; the master level and
// mute through the level strip in the top bar. The device's bytes follow each change.
#include "DeviceMemory.h"
#include "EndToEnd.h"

using namespace e2e;
using emulator::MemoryDump;

namespace {

constexpr int kOutput1 = 0, kOutput3 = 2;
constexpr int kMasterLevel = 0, kUnmute = 6; // bytes of system item 5

emulator::Bytes Main(const MemoryDump& dump, int output)
{
    return OutputItem(dump, output, kOutItemMain);
}

class Levels : public EndToEnd {
protected:
    emulator::Bytes DeviceMain(int output) { return Main(Memory(), output); }
    emulator::Bytes DeviceSystem5() { return SystemItem(Memory(), 5); }
};

} // namespace

TEST_F(Levels, GainPolarityMuteAndDelayOfOutput3ReachTheDevice)
{
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    const emulator::Bytes output1 = DeviceMain(kOutput1);
    ASSERT_EQ(U16(DeviceMain(kOutput3), kOutMainGain), kFlatGainCode) << "the device's output 3 starts at 0 dB";
    ASSERT_NO_FATAL_FAILURE(SelectOutput(kOutput3));

    DragIn(places::kOutputGainThumbAt0dB, places::kOutputGainThumbAt0dB - QPoint(60, 0));
    EXPECT_TRUE(WaitForDevice([](const MemoryDump& d) { return U16(Main(d, kOutput3), kOutMainGain) < kFlatGainCode; }))
        << "the gain is not lowered: " << emulator::ToHex(DeviceMain(kOutput3));
    Shot("gain-by-fader");

    // -6.0 dB is gain code 540.
    TypeInto(places::kOutputGainEdit, "-6");
    EXPECT_TRUE(WaitForDevice([](const MemoryDump& d) { return U16(Main(d, kOutput3), kOutMainGain) == 540; }))
        << "the gain is not -6 dB: " << emulator::ToHex(DeviceMain(kOutput3));
    Shot("gain-typed");

    ClickAt(places::kOutputPolarity);
    EXPECT_TRUE(WaitForDevice([](const MemoryDump& d) { return Byte(Main(d, kOutput3), kOutMainPolarity) == 1; }))
        << "the polarity is not inverted";
    ClickAt(places::kOutputMute);
    EXPECT_TRUE(WaitForDevice([](const MemoryDump& d) { return Byte(Main(d, kOutput3), kOutMainOn) == 0; }))
        << "the output is not muted";
    Shot("inverted-and-muted");

    // 1.5 ms at 96 kHz is 144 samples; Tab leaves the delay edit for the master level's.
    TypeInto(places::kDelayEdit, "1.5");
    EXPECT_TRUE(WaitForDevice([](const MemoryDump& d) { return U16(Main(d, kOutput3), kOutMainDelay) == 144; }))
        << "the delay is not 1.5 ms: " << emulator::ToHex(DeviceMain(kOutput3));
    Shot("delay-typed");
    EXPECT_EQ(DeviceMain(kOutput1), output1) << "output 1 was edited instead";
}

TEST_F(Levels, TheMasterLevelAndMuteOfTheLevelStripReachTheDevice)
{
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    const int start = U16(DeviceSystem5(), kMasterLevel);
    ASSERT_GT(start, 0) << "the device starts with the master level off";

    ClickAt(places::kMasterMinus);
    EXPECT_TRUE(WaitForDevice([&](const MemoryDump& d) { return U16(SystemItem(d, 5), kMasterLevel) == start - 1; }))
        << "no step down: " << emulator::ToHex(DeviceSystem5());
    Shot("master-step-down");

    for (const int unmute : {0, 1}) {
        ClickAt(places::kMasterMute);
        EXPECT_TRUE(WaitForDevice([&](const MemoryDump& d) { return Byte(SystemItem(d, 5), kUnmute) == unmute; }))
            << "unmute byte not " << unmute << ": " << emulator::ToHex(DeviceSystem5());
        Shot(unmute ? "master-sounding" : "master-muted");
    }

    // The strip's steps are dB above -60: -10 dB is step 50.
    TypeInto(places::kMasterLevelEdit, "-10", "Return");
    EXPECT_TRUE(WaitForDevice([](const MemoryDump& d) { return U16(SystemItem(d, 5), kMasterLevel) == 50; }))
        << "the typed level is not -10 dB: " << emulator::ToHex(DeviceSystem5());
    Shot("master-typed");
}

// The output page: output 3 chosen by its strip, its EQ band 10 raised by the fader and retuned by typing, its
// high-pass filter moved and steepened; then outputs 3 and 4 made a left/right pair and linked, after which
// output 4 carries output 3's EQ and follows its next band edit. Each edit is looked for in the device's memory.
#include "DeviceMemory.h"
#include "EndToEnd.h"

using namespace e2e;
using emulator::MemoryDump;

namespace {

constexpr int kOutput1 = 0, kOutput3 = 2, kOutput4 = 3;
constexpr int kBand = 10;
constexpr int kBandItem = kBand - 1;
constexpr int kSlope24dB = 3; // row and code of "24dB/Oct"

class OutputPage : public EndToEnd {
protected:
    // The full-range speaker of the front left (side 0) or right (side 1), picked by keys from the strip's
    // speaker popup: Front, the side, then the side's last entry.
    void PickFrontFullRange(int output, int side)
    {
        ClickAt(places::StripSpeakerButton(output));
        ASSERT_EQ(WaitForPopups(1).size(), 1u) << "no speaker popup";
        Key("Down");
        Key("Down");
        Key("Right");
        ASSERT_EQ(WaitForPopups(2).size(), 2u) << "no side menu";
        if (side == 1)
            Key("Down");
        Key("Right");
        ASSERT_EQ(WaitForPopups(3).size(), 3u) << "no speaker menu";
        Key("Up");
        Key("Return");
        ASSERT_TRUE(Eventually([&] { return ProgramWindows().size() == 1; })) << "the popup stays open";
    }

    static emulator::Bytes Band(const MemoryDump& dump, int output) { return OutputItem(dump, output, kBandItem); }
    emulator::Bytes DeviceBand(int output) { return Band(Memory(), output); }
};

} // namespace

TEST_F(OutputPage, EqAndHighPassOfOutput3ReachTheDeviceAndItsLinkCarriesTheEqToOutput4)
{
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    const emulator::Bytes output1Band = DeviceBand(kOutput1);
    ASSERT_TRUE(ShowsCurrentOutput(Screen(), kOutput1)) << "output 1 is current at start";
    ASSERT_NO_FATAL_FAILURE(SelectOutput(kOutput3));
    EXPECT_TRUE(Eventually([&] { return !ShowsCurrentOutput(Screen(), kOutput1); }))
        << "the frame stayed on output 1";
    Shot("output-3-selected");

    DragIn(places::BandFaderAt0dB(kBand), places::BandFaderAt0dB(kBand) - QPoint(0, 40));
    EXPECT_TRUE(WaitForDevice([](const MemoryDump& d) { return U16(Band(d, kOutput3), kBandGain) > kFlatGainCode; }))
        << "band 10 is not raised: " << emulator::ToHex(DeviceBand(kOutput3));
    Shot("band-10-raised");

    TypeInto(places::BandFrequencyEdit(kBand), "180");
    EXPECT_TRUE(WaitForDevice([](const MemoryDump& d) { return U16(Band(d, kOutput3), kBandFreq) == 180; }))
        << "band 10 is not at 180 Hz: " << emulator::ToHex(DeviceBand(kOutput3));
    Shot("band-10-at-180-Hz");

    TypeInto(places::kHighPassEdit, "100");
    EXPECT_TRUE(WaitForDevice([](const MemoryDump& d) {
        return U16(OutputItem(d, kOutput3, kOutItemCrossover), kXoverHpfFreq) == 100;
    })) << "the high-pass is not at 100 Hz";
    ClickAt(places::kHighPassSlopeList);
    ASSERT_EQ(WaitForPopups(1).size(), 1u) << "the slope list does not drop";
    Shot("slope-list");
    ClickAt(places::HighPassSlopeChoice(kSlope24dB));
    EXPECT_TRUE(WaitForDevice([](const MemoryDump& d) {
        return Byte(OutputItem(d, kOutput3, kOutItemCrossover), kXoverHpfSlope) == kSlope24dB;
    })) << "the high-pass slope is not 24 dB/octave";
    Shot("high-pass-100-Hz-24-dB");
    EXPECT_EQ(DeviceBand(kOutput1), output1Band) << "output 1 was edited instead";

    // Front left and right full-range make outputs 3 and 4 a left/right pair; the link copies 3 onto 4.
    ASSERT_NO_FATAL_FAILURE(PickFrontFullRange(kOutput3, 0));
    ASSERT_NO_FATAL_FAILURE(PickFrontFullRange(kOutput4, 1));
    Shot("front-left-and-right");
    ClickAt(places::kLinkButton);
    const std::vector<QRect> prompt = WaitForPopups(1);
    ASSERT_EQ(prompt.size(), 1u) << "no link prompt";
    Shot("link-prompt");
    ClickIn(prompt.front(), places::kLinkPromptOk);
    const emulator::Bytes edited = DeviceBand(kOutput3);
    EXPECT_TRUE(WaitForDevice([&](const MemoryDump& d) { return Band(d, kOutput4) == edited; }))
        << "output 4's band 10 " << emulator::ToHex(DeviceBand(kOutput4)) << " is not output 3's "
        << emulator::ToHex(edited);
    Shot("linked");

    // Linked, a band edit of output 3 reaches output 4 too: -3.0 dB is gain code 570.
    TypeInto(places::BandGainEdit(kBand), "-3");
    EXPECT_TRUE(WaitForDevice([](const MemoryDump& d) {
        return U16(Band(d, kOutput3), kBandGain) == 570 && U16(Band(d, kOutput4), kBandGain) == 570;
    })) << "band 10 at -3 dB: output 3 " << emulator::ToHex(DeviceBand(kOutput3)) << ", output 4 "
        << emulator::ToHex(DeviceBand(kOutput4));
    Shot("linked-band-10-at-minus-3-dB");
}

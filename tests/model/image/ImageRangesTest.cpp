// The ranges a preset image and the system bytes are held to: the program's own start-up data lies inside them, so
// holding never changes data the program made itself; a value outside its range becomes the built-in default
// data's value of the same bytes (the start-up data of the same output and band), or none for a speaker code, one
// value at a time, and the music inputs, which no page shows and no transfer sends, keep whatever they hold.
#include "model/image/ImageRanges.h"
#include "model/image/ByteOrder.h"
#include "model/image/InitData.h"
#include "model/image/PresetImage.h"
#include "model/records/ChannelRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

void StartUpData()
{
    std::fill(std::begin(g_PresetImage), std::end(g_PresetImage), std::uint8_t(0));
    std::fill(std::begin(g_SystemBlock), std::end(g_SystemBlock), std::uint8_t(0));
    InitData();
}

enum class Area { Output, Music, System };

struct HoldCase {
    const char* name;
    Area area;
    int offset; // in output block 3, in music block 1, or in the system bytes
    int width;
    int stored, held;
    FrameRequest item; // the write that carries a change
};

constexpr int At(int item, int byte) { return item * kItemSize + byte; }
constexpr FrameRequest Out(int item) { return FrameRequest::Block(kBlockTypeOutput, 3, item); }
constexpr FrameRequest Sys(int subCommand) { return FrameRequest::System(subCommand); }

// Output 3's default data: bands flat at their ISO frequencies (band 9 at 160 Hz), bandwidth code 14; on, gain
// 0 dB, no delay, speaker code 11; crossover 70 Hz / 20000 Hz, Bessel, slope 1; sources 3, 11, 13, 15 and 17 at
// 100; attack 20, release 20.
const HoldCase kCases[] = {
    // Output bands: each field the default band's.
    {"band frequency 0xFFFF", Area::Output, At(9, kBandFreq), 2, 0xFFFF, 160, Out(9)},
    {"band frequency 19", Area::Output, At(9, kBandFreq), 2, 19, 160, Out(9)},
    {"band frequency 40000", Area::Output, At(9, kBandFreq), 2, 40000, 40000, Out(9)},
    {"band gain +40 dB", Area::Output, At(4, kBandGain), 2, 1000, 600, Out(4)},
    {"band gain 0xFFFF", Area::Output, At(4, kBandGain), 2, 0xFFFF, 600, Out(4)},
    {"band gain -12 dB", Area::Output, At(4, kBandGain), 2, 480, 480, Out(4)},
    {"bandwidth 0xFFFF", Area::Output, At(4, kBandWidth), 2, 0xFFFF, 14, Out(4)},
    {"band type 0xFF", Area::Output, At(4, kBandType), 1, 0xFF, 0, Out(4)},
    {"band type 5", Area::Output, At(4, kBandType), 1, 5, 0, Out(4)},
    {"band type low-pass", Area::Output, At(4, kBandType), 1, 4, 4, Out(4)},
    {"band slope 200", Area::Output, At(9, kBandSlope), 1, 200, 0, Out(9)},
    {"band slope 3", Area::Output, At(9, kBandSlope), 1, 3, 3, Out(9)},
    // The crossover: the output's default frequencies, family and slope.
    {"high-pass 0xFFFF", Area::Output, At(kOutItemCrossover, kXoverHpfFreq), 2, 0xFFFF, 70, Out(kOutItemCrossover)},
    {"low-pass 10 Hz", Area::Output, At(kOutItemCrossover, kXoverLpfFreq), 2, 10, 20000, Out(kOutItemCrossover)},
    {"high-pass family 245", Area::Output, At(kOutItemCrossover, kXoverHpfFamily), 1, 245, 2, Out(kOutItemCrossover)},
    {"high-pass slope 9", Area::Output, At(kOutItemCrossover, kXoverHpfSlope), 1, 9, 1, Out(kOutItemCrossover)},
    {"low-pass family 3", Area::Output, At(kOutItemCrossover, kXoverLpfFamily), 1, 3, 2, Out(kOutItemCrossover)},
    {"low-pass slope 74", Area::Output, At(kOutItemCrossover, kXoverLpfSlope), 1, 74, 1, Out(kOutItemCrossover)},
    {"low-pass slope OFF", Area::Output, At(kOutItemCrossover, kXoverLpfSlope), 1, 8, 8, Out(kOutItemCrossover)},
    // Item 31: switches, gain, delay; a speaker code beyond 24 becomes none.
    {"on/off 7", Area::Output, At(kOutItemMain, kOutMainOn), 1, 7, 1, Out(kOutItemMain)},
    {"polarity 2", Area::Output, At(kOutItemMain, kOutMainPolarity), 1, 2, 0, Out(kOutItemMain)},
    {"EQ mode 9", Area::Output, At(kOutItemMain, kOutMainEqMode), 1, 9, 0, Out(kOutItemMain)},
    {"output gain 0xFFFF", Area::Output, At(kOutItemMain, kOutMainGain), 2, 0xFFFF, 600, Out(kOutItemMain)},
    {"output gain muted", Area::Output, At(kOutItemMain, kOutMainGain), 2, 0, 0, Out(kOutItemMain)},
    {"delay 0xFFFF", Area::Output, At(kOutItemMain, kOutMainDelay), 2, 0xFFFF, 0, Out(kOutItemMain)},
    {"speaker code 56", Area::Output, At(kOutItemMain, kOutMainSpeaker), 1, 56, 0, Out(kOutItemMain)},
    {"speaker code 25", Area::Output, At(kOutItemMain, kOutMainSpeaker), 1, 25, 0, Out(kOutItemMain)},
    {"speaker code 24", Area::Output, At(kOutItemMain, kOutMainSpeaker), 1, 24, 24, Out(kOutItemMain)},
    // Mix levels: the output's default mix, off or full.
    {"source 0 0xFF", Area::Output, At(kOutItemMixLow, 0), 1, 0xFF, 0, Out(kOutItemMixLow)},
    {"source 3 0xFF", Area::Output, At(kOutItemMixLow, 3), 1, 0xFF, 100, Out(kOutItemMixLow)},
    {"source 4 50", Area::Output, At(kOutItemMixLow, 4), 1, 50, 50, Out(kOutItemMixLow)},
    {"item 34 byte 1 0xFF", Area::Output, At(kOutItemMixHigh, 1), 1, 0xFF, 0, Out(kOutItemMixHigh)},
    {"item 34 byte 4 feeds no source", Area::Output, At(kOutItemMixHigh, 4), 1, 0xFF, 0xFF, {}},
    // Item 35: sources 16 and 17, the limiter attack and release; the link byte has no range.
    {"source 16 0xFF", Area::Output, At(kOutItemMixLimiter, kOutLimiterSource16), 1, 0xFF, 0,
     Out(kOutItemMixLimiter)},
    {"source 17 0xFF", Area::Output, At(kOutItemMixLimiter, kOutLimiterSource17), 1, 0xFF, 100,
     Out(kOutItemMixLimiter)},
    {"attack 207", Area::Output, At(kOutItemMixLimiter, kOutLimiterAttack), 2, 207, 20, Out(kOutItemMixLimiter)},
    {"attack 0xFFFF", Area::Output, At(kOutItemMixLimiter, kOutLimiterAttack), 2, 0xFFFF, 20,
     Out(kOutItemMixLimiter)},
    {"attack 0", Area::Output, At(kOutItemMixLimiter, kOutLimiterAttack), 2, 0, 0, Out(kOutItemMixLimiter)},
    {"release 0xFFFF", Area::Output, At(kOutItemMixLimiter, kOutLimiterRelease), 2, 0xFFFF, 20,
     Out(kOutItemMixLimiter)},
    {"link byte", Area::Output, At(kOutItemMixLimiter, kOutLimiterLinkByte), 1, 0xEE, 0xEE, {}},
    // The music inputs are not held.
    {"music band gain", Area::Music, At(3, kBandGain), 2, 0, 0, {}},
    {"music band frequency", Area::Music, At(13, kBandFreq), 2, 45000, 45000, {}},
    {"music band type", Area::Music, At(0, kBandType), 1, 0xFF, 0xFF, {}},
    // System item 2: Hi.Level, the start-up's "no mixer source" and full source volumes.
    {"input source 9", Area::System, kSysItem2 + 0, 1, 9, 1, Sys(2)},
    {"input source 4", Area::System, kSysItem2 + 0, 1, 4, 4, Sys(2)},
    {"mixer source 0", Area::System, kSysItem2 + 1, 1, 0, 6, Sys(2)},
    {"mixer source 77", Area::System, kSysItem2 + 1, 1, 77, 6, Sys(2)},
    {"mixer source AUX", Area::System, kSysItem2 + 1, 1, 3, 3, Sys(2)},
    {"mixer source off", Area::System, kSysItem2 + 1, 1, 255, 255, Sys(2)},
    {"source volume 61", Area::System, kSysItem2 + 7, 1, 61, 60, Sys(2)},
    // System item 5: master 0 dB, gate threshold 55, no attenuation, unmuted; byte 4 has no range.
    {"master level 67", Area::System, kSysItem5 + 0, 2, 67, 60, Sys(5)},
    {"master level 0x1234", Area::System, kSysItem5 + 0, 2, 0x1234, 60, Sys(5)},
    {"master level 66", Area::System, kSysItem5 + 0, 2, 66, 66, Sys(5)},
    {"gate threshold 81", Area::System, kSysItem5 + 3, 1, 81, 55, Sys(5)},
    {"input-off byte", Area::System, kSysItem5 + 4, 1, 200, 200, {}},
    {"attenuation 101", Area::System, kSysItem5 + 5, 1, 101, 0, Sys(5)},
    {"unmute 5", Area::System, kSysItem5 + 6, 1, 5, 1, Sys(5)},
    // System items 10 and 11: speaker codes (none), then four zeros.
    {"speaker code of output 1", Area::System, kSysItem10 + 1, 1, 228, 0, Sys(10)},
    {"speaker code of output 11", Area::System, kSysItem11 + 3, 1, 96, 0, Sys(11)},
    {"byte after the codes", Area::System, kSysItem11 + 4, 1, 7, 0, Sys(11)},
    // System item 52: no current preset.
    {"current preset 7", Area::System, kSysItem52 + 0, 1, 7, 0, Sys(52)},
    // System item 8: play type 0, boot source Hi.Level, no bridge, level 0, time 2 s.
    {"play type 2", Area::System, kSysItem8 + 0, 1, 2, 0, Sys(8)},
    {"boot source 2", Area::System, kSysItem8 + 1, 1, 2, 1, Sys(8)},
    {"boot source AUX", Area::System, kSysItem8 + 1, 1, 3, 3, Sys(8)},
    {"bridge 200", Area::System, kSysItem8 + 2, 1, 200, 0, Sys(8)},
    {"level 121", Area::System, kSysItem8 + 5, 1, 121, 0, Sys(8)},
    {"time 0", Area::System, kSysItem8 + 7, 1, 0, 2, Sys(8)},
    {"time 31", Area::System, kSysItem8 + 7, 1, 31, 2, Sys(8)},
};

std::string Items(const std::vector<FrameRequest>& items)
{
    std::string text;
    for (const FrameRequest& r : items)
        text += (r.kind == FrameRequest::Kind::System ? " system " : " block ") + std::to_string(r.type) + "/" +
                std::to_string(r.channel) + "/" + std::to_string(r.item);
    return text;
}

} // namespace

TEST(ImageRangesTest, TheStartUpDataIsInsideEveryRange)
{
    StartUpData();
    EXPECT_TRUE(HoldImageToRanges(g_PresetImage).empty());
    EXPECT_TRUE(HoldSystemToRanges(g_SystemBlock).empty());
}

TEST(ImageRangesTest, AValueOutsideItsRangeTakesTheDefaultDataAndNothingElseChanges)
{
    for (const HoldCase& c : kCases) {
        SCOPED_TRACE(c.name);
        StartUpData();
        const bool system = c.area == Area::System;
        std::uint8_t* bytes = system ? g_SystemBlock : g_PresetImage;
        const int size = system ? kSystemBlockSize : kPresetImageSize;
        const int offset = c.offset + (c.area == Area::Output   ? kOutputBlockOffset(3)
                                       : c.area == Area::Music ? kMusicBlockOffset(1)
                                                               : 0);
        if (c.width == 2)
            SetU16(bytes + offset, std::uint16_t(c.stored));
        else
            bytes[offset] = std::uint8_t(c.stored);
        const std::vector<std::uint8_t> before(bytes, bytes + size);

        const std::vector<FrameRequest> changed = system ? HoldSystemToRanges(bytes) : HoldImageToRanges(bytes);

        EXPECT_EQ(c.width == 2 ? GetU16(bytes + offset) : bytes[offset], c.held);
        for (int i = 0; i < size; ++i) {
            if (i < offset || i >= offset + c.width) {
                ASSERT_EQ(bytes[i], before[std::size_t(i)]) << "byte " << i;
            }
        }
        EXPECT_EQ(Items(changed), c.held == c.stored ? "" : Items({c.item}));
    }
}

/*
 * Builds the twelve factory output blocks once, during static initialization. A table holds only
 * what differs between outputs: speaker code, crossover frequencies, which mix sources are full
 * on, the limiter's two extra sources and its attack and release. BuildDefaultOutput expands one
 * row into a 296-byte block whose remaining bytes are the same for every output.
 * BuildDefaultOutRecords runs it for each row in output order.
 */
#include "model/image/DefaultOutputs.h"

#include "model/filters/ValueTables.h"
#include "model/image/ByteOrder.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kDefaultBandwidthCode = 14;
constexpr std::uint8_t kDefaultXoverFamily = 2;
constexpr std::uint8_t kDefaultXoverSlope = 1;
constexpr std::uint8_t kFullMix = 100;

// Sets bit s for each listed source, e.g. {0, 10, 12, 14} gives 1 + 1024 + 4096 + 16384 = 0x5401.
constexpr std::uint16_t Sources(std::initializer_list<int> sources)
{
    std::uint16_t mask = 0;
    for (int s : sources)
        mask = std::uint16_t(mask | (1u << s));
    return mask;
}

// What differs between the twelve outputs; every other byte is common to all of them.
struct OutputDefaults {
    // Written to byte 7 of the main item.
    std::uint8_t speakerCode;
    std::uint16_t hpfHz, lpfHz;
    std::uint16_t fullMixSources; // bit s: source s (0-15) mixed in at 100
    std::uint8_t source16, source17;
    // 16-bit limiter attack and release, stored at bytes 2 and 4 of item 35.
    std::uint16_t attack, release;
};

constexpr std::uint16_t kLeftMix = Sources({0, 10, 12, 14});
constexpr std::uint16_t kRightMix = Sources({1, 11, 13, 15});

// Rows are outputs 0-11; columns are in field order. For example output 1 gets speaker 5, 70 Hz to
// 20000 Hz, sources 1, 11, 13 and 15 at 100, source 17 at 100, attack 0 and release 20.
constexpr OutputDefaults kOutputDefaults[kOutputCount] = {
    {1, 70, 20000, kLeftMix, 0, 0, 0, 20},
    {5, 70, 20000, kRightMix, 0, 100, 0, 20},
    {7, 70, 20000, Sources({2, 10, 12, 14}), 100, 0, 20, 20},
    {11, 70, 20000, Sources({3, 11, 13, 15}), 0, 100, 20, 20},
    {21, 20, 20000, 0, 100, 0, 20, 20},
    {18, 20, 20000, 0, 0, 0, 20, 20},
    {21, 20, 20000, 0, 0, 0, 20, 20},
    {24, 20, 20000, 0, 0, 0, 20, 20},
    {1, 20, 20000, 0, 0, 0, 20, 20},
    {5, 20, 20000, 0, 0, 0, 20, 20},
    {7, 27, 55, kLeftMix, 0, 0, 20, 20},
    {11, 27, 55, kRightMix, 0, 0, 20, 20},
};

// Item 36: unlocked marker, no left/right link, five spaces and a NUL (the name, or output 0's lock record).
constexpr std::uint8_t kDefaultNameItem[kItemSize] = {0x20, 0x00, 0x20, 0x20, 0x20, 0x20, 0x20, 0x00};

OutputBlockBytes BuildDefaultOutput(const OutputDefaults& d)
{
    // Value-initialized, so every byte not written below is zero: the bands' slope and type,
    // polarity, delay, EQ mode, the unmixed sources and the limiter's link byte.
    OutputBlockBytes block{};
    // Start of 8-byte item `index` within this block.
    auto item = [&block](int index) { return block.data() + index * kItemSize; };

    // Each of the 31 bands gets its ISO frequency by index, flat gain and bandwidth code 14.
    for (int band = 0; band < kChannelBandCount; ++band) {
        std::uint8_t* p = item(band);
        SetU16(p + kBandFreq, std::uint16_t(g_nIsoFreq[band]));
        SetU16(p + kBandGain, kFlatGainCode);
        SetU16(p + kBandWidth, kDefaultBandwidthCode);
    }

    std::uint8_t* main = item(kOutItemMain);
    main[kOutMainOn] = 1;
    SetU16(main + kOutMainGain, kFlatGainCode);
    main[kOutMainSpeaker] = d.speakerCode;

    std::uint8_t* xover = item(kOutItemCrossover);
    SetU16(xover + kXoverHpfFreq, d.hpfHz);
    xover[kXoverHpfFamily] = kDefaultXoverFamily;
    xover[kXoverHpfSlope] = kDefaultXoverSlope;
    SetU16(xover + kXoverLpfFreq, d.lpfHz);
    xover[kXoverLpfFamily] = kDefaultXoverFamily;
    xover[kXoverLpfSlope] = kDefaultXoverSlope;

    // Sources 0-15 are the sixteen consecutive bytes of items 33 and 34.
    std::uint8_t* mix = item(kOutItemMixLow);
    // Because the two items are adjacent, source 10 lands at byte 2 of item 34.
    for (int s = 0; s < 16; ++s)
        if (d.fullMixSources & (1u << s))
            mix[s] = kFullMix;

    std::uint8_t* limiter = item(kOutItemMixLimiter);
    limiter[kOutLimiterSource16] = d.source16;
    limiter[kOutLimiterSource17] = d.source17;
    SetU16(limiter + kOutLimiterAttack, d.attack);
    SetU16(limiter + kOutLimiterRelease, d.release);

    // For output 0 this item is the lock record, so the default data is always unlocked with the
    // link flag clear.
    std::copy(std::begin(kDefaultNameItem), std::end(kDefaultNameItem), item(kOutItemName));
    return block;
}

std::array<OutputBlockBytes, kOutputCount> BuildDefaultOutRecords()
{
    std::array<OutputBlockBytes, kOutputCount> blocks;
    for (int k = 0; k < kOutputCount; ++k)
        blocks[k] = BuildDefaultOutput(kOutputDefaults[k]);
    return blocks;
}

} // namespace

// Readers such as the start-up data and the range checks take their default values from here.
const std::array<OutputBlockBytes, kOutputCount> g_DefaultOutRecords = BuildDefaultOutRecords();

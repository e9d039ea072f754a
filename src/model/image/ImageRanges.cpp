#include "model/image/ImageRanges.h"

#include "model/filters/Filter.h"
#include "model/filters/ValueTables.h"
#include "model/image/ByteOrder.h"
#include "model/image/DefaultOutputs.h"
#include "model/image/InitData.h"
#include "model/image/PresetImage.h"
#include "model/records/ChannelRecord.h"
#include "model/speakers/SpeakerType.h"

#include <algorithm>
#include <utility>

namespace {

// A switch byte: 0 off, 1 on; the pages read any other value as on.
constexpr int kSwitchMax = 1;
// Input-source codes: 1 Hi.Level, 2 Bluetooth, 3 AUX, 5 Player; 0 and 4 have a mixing layout of their own.
constexpr int kSourceCodeMax = 5;
// The mixer source: 1-3 (Hi.Level, Bluetooth, AUX), or off, written 255 by its selector and 6 by the start-up data.
constexpr int kMixerSourceMin = 1, kMixerSourceMax = 3, kMixerSourceOff = 255, kMixerSourceNone = 6;
// Boot sources: 0 S/PDIF, 1 Hi.Level, 3 AUX.
constexpr int kBootSourceHiLevel = 1, kBootSourceAux = 3;

// The value of `restored` that asks for the default data's value.
constexpr int kDefaultDataValue = -1;

int ValueAt(const std::uint8_t* at, int width)
{
    return width == 2 ? GetU16(at) : *at;
}

void Store(std::uint8_t* bytes, const RangedValue& v, int value)
{
    if (v.width == 2)
        SetU16(bytes + v.offset, std::uint16_t(value));
    else
        bytes[v.offset] = std::uint8_t(value);
}

void AddOutput(std::vector<RangedValue>& out, int k)
{
    const int block = kOutputBlockOffset(k);
    const std::uint8_t* defaults = g_DefaultOutRecords[std::size_t(k)].data();
    const auto add = [&](int item, int byte, int width, int lo, int hi, int restored = kDefaultDataValue) {
        const int at = item * kItemSize + byte;
        out.push_back({block + at, width, lo, hi, FrameRequest::Block(kBlockTypeOutput, k, item),
                       restored == kDefaultDataValue ? ValueAt(defaults + at, width) : restored});
    };
    for (int band = 0; band < kChannelBandCount; ++band) {
        add(band, kBandFreq, 2, kBandFreqMin, kBandFreqMax);
        add(band, kBandGain, 2, kBandGainIndexMin + kBandGainCodeOffset, kBandGainIndexMax + kBandGainCodeOffset);
        add(band, kBandWidth, 2, 0, kBandwidthIndexMax);
        // The slope index of a filter; 8, the crossover's OFF, draws a flat curve whatever the band's type.
        add(band, kBandSlope, 1, 0, CFilter::kSlopeOff);
        // A type no filter has draws no curve and keeps the fader's gain out of the sound.
        add(band, kBandType, 1, CFilter::kPeq, CFilter::kLowPass);
    }
    add(kOutItemMain, kOutMainOn, 1, 0, kSwitchMax);
    add(kOutItemMain, kOutMainPolarity, 1, 0, kSwitchMax);
    add(kOutItemMain, kOutMainGain, 2, 0, kOutputGainMax);
    add(kOutItemMain, kOutMainDelay, 2, 0, MaxDelaySteps());
    add(kOutItemMain, kOutMainEqMode, 1, 0, kSwitchMax);
    // A speaker code is a position no two outputs share: the default data's code may be one another output of the
    // same data holds. Above 24 a code reads as no position, so it becomes none.
    add(kOutItemMain, kOutMainSpeaker, 1, kSpeakerNone, kMaxSpeakerCode, kSpeakerNone);
    // The page clamps a family or slope into its list; slope 8 is OFF.
    add(kOutItemCrossover, kXoverHpfFreq, 2, kBandFreqMin, kBandFreqMax);
    add(kOutItemCrossover, kXoverHpfFamily, 1, 0, kFilterFamilyMax);
    add(kOutItemCrossover, kXoverHpfSlope, 1, 0, CFilter::kSlopeOff);
    add(kOutItemCrossover, kXoverLpfFreq, 2, kBandFreqMin, kBandFreqMax);
    add(kOutItemCrossover, kXoverLpfFamily, 1, 0, kFilterFamilyMax);
    add(kOutItemCrossover, kXoverLpfSlope, 1, 0, CFilter::kSlopeOff);
    // The mixing page's sixteen sources; bytes 4 and 5 of item 34 belong to none.
    for (int byte = 0; byte < kItemSize; ++byte)
        add(kOutItemMixLow, byte, 1, 0, kMixLevelMax);
    for (int byte : {0, 1, 2, 3, 6, 7})
        add(kOutItemMixHigh, byte, 1, 0, kMixLevelMax);
    add(kOutItemMixLimiter, kOutLimiterSource16, 1, 0, kMixLevelMax);
    add(kOutItemMixLimiter, kOutLimiterSource17, 1, 0, kMixLevelMax);
    add(kOutItemMixLimiter, kOutLimiterAttack, 2, 0, kLimiterAttackMax);
    add(kOutItemMixLimiter, kOutLimiterRelease, 2, kReleaseMin, kReleaseMax);
}

} // namespace

bool RangedValue::Accepts(int value) const
{
    return (value >= lo && value <= hi) || std::find(alsoKept.begin(), alsoKept.end(), value) != alsoKept.end();
}

int RangedValue::Held(int value) const
{
    return Accepts(value) ? value : restored;
}

std::vector<RangedValue> RangedImageValues()
{
    std::vector<RangedValue> values;
    for (int k = 0; k < kOutputCount; ++k)
        AddOutput(values, k);
    return values;
}

std::vector<RangedValue> RangedSystemValues()
{
    std::uint8_t defaults[kSystemBlockSize] = {}; // the default data is made from blank memory
    SetStartSystemItems(defaults);
    std::vector<RangedValue> values;
    const auto add = [&](int subCommand, int byte, int width, int lo, int hi, int restored = kDefaultDataValue,
                         std::vector<int> alsoKept = {}) {
        const int at = SystemItemOffset(subCommand) + byte;
        values.push_back({at, width, lo, hi, FrameRequest::System(subCommand),
                          restored == kDefaultDataValue ? ValueAt(defaults + at, width) : restored,
                          std::move(alsoKept)});
    };
    add(2, 0, 1, 0, kSourceCodeMax);
    add(2, 1, 1, kMixerSourceMin, kMixerSourceMax, kDefaultDataValue, {kMixerSourceNone, kMixerSourceOff});
    for (int byte = 2; byte < kItemSize; ++byte)
        add(2, byte, 1, 0, kSourceVolumeMax);
    add(5, 0, 2, 0, kMasterLevelMax);
    add(5, 3, 1, 0, kGateThresholdMax);
    add(5, 5, 1, 0, kAttenuationMax);
    add(5, 6, 1, 0, kSwitchMax); // unmute
    // Positions, as in the outputs' own item: none.
    for (int k = 0; k < kOutputCount; ++k)
        add(k < kItemSize ? 10 : 11, k % kItemSize, 1, kSpeakerNone, kMaxSpeakerCode, kSpeakerNone);
    for (int byte = kOutputCount - kItemSize; byte < kItemSize; ++byte)
        add(11, byte, 1, 0, 0); // the four zeros after the codes
    add(52, 0, 1, 0, kPresetSlotCount); // 0: no current preset
    add(8, 0, 1, 0, kSwitchMax);        // play type
    add(8, 1, 1, 0, kBootSourceHiLevel, kDefaultDataValue, {kBootSourceAux});
    add(8, 2, 1, 0, kSwitchMax); // bridge
    add(8, 5, 1, 0, kInputLevelMax);
    add(8, 7, 1, kInputTimeMin, kInputTimeMax);
    return values;
}

std::vector<FrameRequest> HoldToRanges(std::uint8_t* bytes, const std::vector<RangedValue>& values,
                                       const std::function<bool(int offset)>& carried)
{
    std::vector<FrameRequest> changed;
    for (const RangedValue& v : values) {
        if (carried && !carried(v.offset) && !(v.width == 2 && carried(v.offset + 1)))
            continue;
        const int value = ValueAt(bytes + v.offset, v.width);
        const int held = v.Held(value);
        if (held == value)
            continue;
        Store(bytes, v, held);
        if (std::find(changed.begin(), changed.end(), v.item) == changed.end())
            changed.push_back(v.item);
    }
    return changed;
}

std::vector<FrameRequest> HoldImageToRanges(std::uint8_t* image, const std::function<bool(int offset)>& carried)
{
    return HoldToRanges(image, RangedImageValues(), carried);
}

std::vector<FrameRequest> HoldSystemToRanges(std::uint8_t* system, const std::function<bool(int offset)>& carried)
{
    return HoldToRanges(system, RangedSystemValues(), carried);
}

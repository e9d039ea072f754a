#include "model/image/ImageRanges.h"

#include "model/filters/ValueTables.h"
#include "model/image/ByteOrder.h"
#include "model/image/PresetImage.h"
#include "model/records/ChannelRecord.h"

#include <algorithm>

namespace {

void AddBand(std::vector<RangedValue>& out, int blockOffset, int type, int channel, int band)
{
    const int at = kItemOffset(blockOffset, band);
    const FrameRequest item = FrameRequest::Block(type, channel, band);
    out.push_back({at + kBandFreq, 2, kBandFreqMin, kBandFreqMax, item});
    out.push_back({at + kBandGain, 2, kBandGainIndexMin + kBandGainCodeOffset, kBandGainIndexMax + kBandGainCodeOffset,
                   item});
    out.push_back({at + kBandWidth, 2, 0, kBandwidthIndexMax, item});
}

void AddOutput(std::vector<RangedValue>& out, int k)
{
    const int block = kOutputBlockOffset(k);
    for (int b = 0; b < kChannelBandCount; ++b)
        AddBand(out, block, kBlockTypeOutput, k, b);
    const auto add = [&](int item, int byte, int width, int lo, int hi) {
        out.push_back({kItemOffset(block, item) + byte, width, lo, hi, FrameRequest::Block(kBlockTypeOutput, k, item)});
    };
    add(kOutItemMain, kOutMainGain, 2, 0, kOutputGainMax);
    add(kOutItemMain, kOutMainDelay, 2, 0, MaxDelaySteps());
    add(kOutItemCrossover, kXoverHpfFreq, 2, kBandFreqMin, kBandFreqMax);
    add(kOutItemCrossover, kXoverLpfFreq, 2, kBandFreqMin, kBandFreqMax);
    // The mixing page's sixteen sources; bytes 4 and 5 of item 34 belong to none.
    for (int byte = 0; byte < kItemSize; ++byte)
        add(kOutItemMixLow, byte, 1, 0, kMixLevelMax);
    for (int byte : {0, 1, 2, 3, 6, 7})
        add(kOutItemMixHigh, byte, 1, 0, kMixLevelMax);
    add(kOutItemMixLimiter, kOutLimiterSource16, 1, 0, kMixLevelMax);
    add(kOutItemMixLimiter, kOutLimiterSource17, 1, 0, kMixLevelMax);
    add(kOutItemMixLimiter, kOutLimiterRelease, 2, kReleaseMin, kReleaseMax);
}

int ValueAt(const std::uint8_t* image, const RangedValue& v)
{
    return v.width == 2 ? GetU16(image + v.offset) : image[v.offset];
}

void Store(std::uint8_t* image, const RangedValue& v, int value)
{
    if (v.width == 2)
        SetU16(image + v.offset, std::uint16_t(value));
    else
        image[v.offset] = std::uint8_t(value);
}

} // namespace

std::vector<RangedValue> RangedImageValues()
{
    std::vector<RangedValue> values;
    for (int m = 0; m < kMusicCount; ++m)
        for (int b = 0; b < kMusicBandsShown; ++b)
            AddBand(values, kMusicBlockOffset(m), kBlockTypeMusic, m, b);
    for (int k = 0; k < kOutputCount; ++k)
        AddOutput(values, k);
    return values;
}

std::vector<FrameRequest> HoldImageToRanges(std::uint8_t* image, const std::function<bool(int offset)>& carried)
{
    std::vector<FrameRequest> changed;
    for (const RangedValue& v : RangedImageValues()) {
        if (carried && !carried(v.offset) && !(v.width == 2 && carried(v.offset + 1)))
            continue;
        const int value = ValueAt(image, v);
        const int held = std::clamp(value, v.lo, v.hi);
        if (held == value)
            continue;
        Store(image, v, held);
        if (changed.empty() || !(changed.back() == v.item))
            changed.push_back(v.item);
    }
    return changed;
}

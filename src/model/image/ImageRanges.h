#pragma once
// The values of a preset image that the editing pages hold to a range: the bands' frequency, gain and bandwidth,
// each output's gain, delay, crossover frequencies, mix levels and limiter release. A page shown a value outside
// its range asks whether to restore the default data; data from outside the program is held to the same ranges
// before anything shows it or sends it, so the device never receives a value no page can show.
#include "model/records/FrameRequest.h"

#include <cstdint>
#include <functional>
#include <vector>

// The ranges, shared with the pages' controls.
constexpr int kBandFreqMin = 20, kBandFreqMax = 40000;      // Hz; also the crossover frequencies
constexpr int kBandGainIndexMin = 80, kBandGainIndexMax = 320; // -12.0 .. +12.0 dB in 0.1 dB, 200 = 0 dB
constexpr int kBandGainCodeOffset = 400;                     // the image holds index + 400
constexpr int kBandwidthIndexMax = 295;                      // 0.05 .. 3.00 octaves
constexpr int kOutputGainMax = 600;                          // 0.1 dB steps from -60 dB; 0 mutes
constexpr int kMixLevelMax = 100;
constexpr int kReleaseMin = 20, kReleaseMax = 40000;
constexpr int kMusicBandsShown = 15;                         // the input page shows a music input's first 15 bands

struct RangedValue {
    int offset; // in the image
    int width;  // 1, or 2 for a 16-bit value (low byte first)
    int lo, hi;
    FrameRequest item; // the write that carries the value's item
};

// Every ranged value of one image, in image order. The delay's range follows the sample rate at the call.
std::vector<RangedValue> RangedImageValues();

// Clamps the ranged values of an image into their ranges; with `carried`, only the values that have a byte it
// accepts (by offset in the image). Returns the items that changed, each once, in image order.
std::vector<FrameRequest> HoldImageToRanges(std::uint8_t* image,
                                            const std::function<bool(int offset)>& carried = nullptr);

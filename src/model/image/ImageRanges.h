#pragma once
// The values of a preset image and of the system bytes that have a range or a list: what the pages show and what
// the device is sent. A page shown a value outside its control's range asks whether to restore the default data;
// data from outside the program has each such value replaced by the default data's value of the same bytes before
// anything shows it or sends it, so the device never receives a value no page can show, and a damaged value never
// becomes the loudest end of its range. The music inputs' bands are not among them: no page shows them and no
// transfer sends them, so they stay as they came.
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
constexpr int kFilterFamilyMax = 2;                          // 0 Linkwitz-Riley, 1 Butterworth, 2 Bessel
constexpr int kLimiterAttackMax = 206;                       // the limiter dialogs' attack steps, 0.3 ms .. 200 ms
constexpr int kMasterLevelMax = 66;                          // steps of 1 dB, 60 = 0 dB; above 66 reads as 60
constexpr int kSourceVolumeMax = 60;                         // steps of 1 dB, 60 = 0 dB, 0 off
constexpr int kGateThresholdMax = 80;                        // v - 120 dBu, 0 off
constexpr int kAttenuationMax = 100;                         // percent
constexpr int kInputLevelMax = 120;                          // v - 120 dBu
constexpr int kInputTimeMin = 2, kInputTimeMax = 30;         // seconds

struct RangedValue {
    int offset; // in the image (or in the system bytes)
    int width;  // 1, or 2 for a 16-bit value (low byte first)
    int lo, hi;
    FrameRequest item; // the write that carries the value's item
    // What a value outside lo..hi becomes: the built-in default data's value of the same bytes (the start-up data,
    // the same for every preset slot), or a fixed value where that one would mean something else.
    int restored;
    // Codes of the list that lie outside lo..hi and are kept all the same.
    std::vector<int> alsoKept = {};

    bool Accepts(int value) const;
    int Held(int value) const; // the value itself when accepted, else the restored one
};

// Every ranged value of one image, in image order. The delay's range follows the sample rate at the call.
std::vector<RangedValue> RangedImageValues();
// Every ranged value of the system bytes (g_SystemBlock's layout), in order.
std::vector<RangedValue> RangedSystemValues();

// Replaces each of the given values of `bytes` that lies outside its range by its restored value; with `carried`,
// only the values that have a byte it accepts (by offset). Returns the items that changed, each once, in the
// values' order.
std::vector<FrameRequest> HoldToRanges(std::uint8_t* bytes, const std::vector<RangedValue>& values,
                                       const std::function<bool(int offset)>& carried = nullptr);
// The same for the ranged values of a preset image and of the system bytes.
std::vector<FrameRequest> HoldImageToRanges(std::uint8_t* image,
                                            const std::function<bool(int offset)>& carried = nullptr);
std::vector<FrameRequest> HoldSystemToRanges(std::uint8_t* system,
                                             const std::function<bool(int offset)>& carried = nullptr);

#include "model/speakers/OutputSpeakerPresets.h"

#include "model/filters/FilterHandles.h"
#include "model/speakers/SpeakerType.h"

#include <array>

namespace {

constexpr SpeakerCrossoverPreset kNone{20, 40000, kDragKindCrossover};
constexpr SpeakerCrossoverPreset kHigh{3400, 40000, kDragKindTweeter};
constexpr SpeakerCrossoverPreset kMid{600, 1900, kDragKindCrossover};
constexpr SpeakerCrossoverPreset kLow{70, 320, kDragKindCrossover};
constexpr SpeakerCrossoverPreset kMidHigh{600, 40000, kDragKindCrossover};
constexpr SpeakerCrossoverPreset kMidLow{70, 1900, kDragKindCrossover};
constexpr SpeakerCrossoverPreset kFull{70, 40000, kDragKindCrossover};
constexpr SpeakerCrossoverPreset kSub{27, 55, kDragKindCrossover};

// Indexed by speaker code: the front pairs have five ways, rear and centre three, then the subwoofers.
constexpr std::array<SpeakerCrossoverPreset, kSpeakerCodeCount> kPresets = {
    kNone,                                       // 0
    kHigh, kMid,  kLow,  kMidHigh, kMidLow, kFull, // 1-6 front left
    kHigh, kMid,  kLow,  kMidHigh, kMidLow, kFull, // 7-12 front right
    kHigh, kLow,  kFull,                         // 13-15 rear left
    kHigh, kLow,  kFull,                         // 16-18 rear right
    kHigh, kLow,  kFull,                         // 19-21 centre
    kSub,  kSub,  kSub,                          // 22-24 left, right, mono sub
};

} // namespace

std::optional<SpeakerCrossoverPreset> FindSpeakerCrossoverPreset(int code)
{
    if (code < 0 || code > kMaxSpeakerCode)
        return std::nullopt;
    return kPresets[std::size_t(code)];
}

bool IsTweeterCode(int code)
{
    const auto preset = FindSpeakerCrossoverPreset(code);
    return preset && preset->hpfDragKind == kDragKindTweeter;
}

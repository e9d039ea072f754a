#pragma once
// The crossover each speaker position starts with when an output takes it, and which positions are tweeters
// (their high-pass handle follows the tweeter drag rules).
#include <optional>

constexpr int kDragKindCrossover = 12; // drag kind of every crossover half that is not a tweeter's high-pass
constexpr int kSpeakerPresetFamily = 2; // Bessel
constexpr int kSpeakerPresetSlope = 1;  // 12 dB/Oct

struct SpeakerCrossoverPreset {
    int hpfHz;
    int lpfHz;
    int hpfDragKind;
};

// The preset of speaker code 0-24; no preset exists for other codes.
std::optional<SpeakerCrossoverPreset> FindSpeakerCrossoverPreset(int code);
// Codes 1, 7, 13, 16 and 19: the high positions of front left, front right, rear left, rear right and centre.
bool IsTweeterCode(int code);

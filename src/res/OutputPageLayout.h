#pragma once
// Where the output page's band columns and panels lie, in dialog units of its template ("Arial" 7: 5 x 12 pixels
// per 4 x 8 units). The template, the page's background and the tests read the same figures.

namespace res::output_layout {

constexpr int kBandCount = 31;

// Column b of the bands: fader, edits and bypass button start at BandX(b); the number is centred over the fader.
constexpr int kBandX0 = 209;
constexpr int kBandPitch = 26;
constexpr int BandX(int b) { return kBandX0 + kBandPitch * b; }
constexpr int kNumberY = 231;
constexpr int kFaderY = 246;
constexpr int kFreqY = 347;
constexpr int kQY = 361;
constexpr int kGainY = 374;
constexpr int kBypassY = 390;
constexpr int kBandEditWidth = 24;
constexpr int kBandEditHeight = 12;

// The left column's panels: the channel level (gain, mute, polarity), the speaker positions, the crossover with
// the EQ mode and reset, and the delay.
constexpr int kLevelPanelY = 2;
constexpr int kSpeakerPanelY = 50;
constexpr int kCrossoverPanelY = 228;
constexpr int kDelayPanelY = 340;
constexpr int kLeftPanelWidth = 180;

// The page in pixels: the template's size, of which the page frame shows 1275 x 607.
constexpr int kPageWidthPx = 1296;
constexpr int kPageHeightPx = 690;
constexpr int ToPixelsX(int x) { return (x * 5 + 2) / 4; }
constexpr int ToPixelsY(int y) { return (y * 12 + 4) / 8; }

} // namespace res::output_layout

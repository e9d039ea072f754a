#pragma once
// Where the levels and delay dialog's groups lie, in dialog units of its template ("Arial" 8: 6 x 14 pixels per
// 4 x 8 units). The template and the dialog's background read the same figures.

namespace res::level_delay_layout {

// Master row.
constexpr int kMasterY = 8;
// Music columns: fader, edit and channel button of column n start at MusicX(n).
constexpr int kMusicX0 = 8;
constexpr int kMusicPitch = 30;
constexpr int MusicX(int n) { return kMusicX0 + kMusicPitch * n; }
constexpr int kMusicWidth = 28;
constexpr int kMusicFaderY = 40;
// Output columns: speaker image, meter, fader, gain, on/off and polarity of output n start at OutputX(n).
constexpr int kOutputX0 = 202;
constexpr int kOutputPitch = 34;
constexpr int OutputX(int n) { return kOutputX0 + kOutputPitch * n; }
constexpr int kOutputWidth = 32;
constexpr int kSpeakerImageY = 22;
constexpr int kGainEditY = 166;
constexpr int kChannelButtonY = 182;
constexpr int kPolarityY = 198;
constexpr int kRowHeight = 12;

// The car seen from above round the speaker positions, front up: the centre speaker's link ends its dashboard, the
// front groups' links end the doors' front rows, the rear groups' rows start behind the seats, the subwoofers sit
// in the boot.
constexpr int kCarLeft = 490;
constexpr int kCarTop = 16;
constexpr int kCarRight = 830;
constexpr int kCarBottom = 340;
// The left side's delay edits and links start at its edge, the right side's end at its edge.
constexpr int kLeftEditX = 500;
constexpr int kRightEditX = 780;
constexpr int kLeftLinkX = kLeftEditX;
constexpr int kRightLinkX = 760;
constexpr int kLinkWidth = 60;
constexpr int kCentreLinkY = 64;
constexpr int kFrontLinkY = 100;
constexpr int kRearY = 210;
constexpr int kRearLinkY = 250;
constexpr int kSubwooferY = 300;
constexpr int kUnitX = 610;
constexpr int kUnitY = 356;

constexpr int ToPixelsX(int x) { return (x * 6 + 2) / 4; }
constexpr int ToPixelsY(int y) { return (y * 14 + 4) / 8; }

} // namespace res::level_delay_layout

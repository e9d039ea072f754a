#pragma once
// Where the controls the steps use are, in main-window coordinates (the window is laid out in fixed pixels).
// Add a place here when a step needs one, named after the control.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace e2e::places {

// Top bar.
inline constexpr QRect kConnectButton{1195, 42, 70, 14}; // filled blue while connected
inline constexpr QRect kOptionButton{158, 6, 46, 22};
// Title bar.
inline constexpr QPoint kCloseButton{1260, 14};
inline constexpr QPoint kMixerButton{243, 16}; // the mixing page and back ("EQ")
// Top bar: the left/right link, whose prompt opens in a window of its own, and the master-level strip.
inline constexpr QPoint kLinkButton{756, 48};
inline constexpr QPoint kLinkPromptOk{108, 110}; // in the prompt's window; "Copy from left to right" is preset
inline constexpr QPoint kMasterLevelEdit{892, 49};
inline constexpr QPoint kMasterMinus{930, 46};
inline constexpr QPoint kMasterMute{1150, 47};

// Output strips: output k (0-based) at x 12 + 129k, 99 x 47; the current one framed in red on its edges.
constexpr int StripLeft(int output) { return 12 + 129 * output; }
constexpr QPoint StripChannelButton(int output) { return {StripLeft(output) + 18, 84}; }
constexpr QPoint StripSpeakerButton(int output) { return {StripLeft(output) + 49, 105}; }
constexpr QPoint StripFrameRightEdge(int output) { return {StripLeft(output) + 98, 97}; }
constexpr QPoint StripFrameBottomEdge(int output) { return {StripLeft(output) + 49, 120}; }

// Output page: the channel level, crossover and delay panels on the left.
inline constexpr QPoint kOutputGainEdit{89, 144};
inline constexpr QPoint kOutputMute{154, 144};
inline constexpr QPoint kOutputPolarity{202, 144};
inline constexpr QPoint kOutputGainThumbAt0dB{209, 173}; // the fader runs left from there
inline constexpr QPoint kHighPassEdit{85, 482};
inline constexpr QPoint kHighPassSlopeList{172, 508};
// A row of the slope list's drop list (row 0 "6dB/Oct"), which opens below the list.
constexpr QPoint HighPassSlopeChoice(int row) { return {172, 524 + 14 * row}; }
inline constexpr QPoint kDelayEdit{85, 674};
// Output page: band columns 1-31, their faders (thumb at 0 dB) and edits.
constexpr int BandColumnX(int band) { return 278 + (band - 1) * 65 / 2; }
constexpr QPoint BandFaderAt0dB(int band) { return {BandColumnX(band), 565}; }
constexpr QPoint BandFrequencyEdit(int band) { return {BandColumnX(band), 653}; }
constexpr QPoint BandGainEdit(int band) { return {BandColumnX(band), 692}; }

// Mixing page: the first source, Hi.Level1, its level edit and its fader's thumb at level 0.
inline constexpr QPoint kMixFirstSourceEdit{222, 223};
inline constexpr QPoint kMixFirstSourceFaderAt0{280, 221};
inline constexpr QPoint kPresetMenuButton{126, 17}; // "File"
// The settings popup under kOptionButton, and the preset popup under kPresetMenuButton.
inline constexpr QPoint kLanguageItem{210, 40};
inline constexpr QPoint kFirmwareUpdateItem{210, 84};
inline constexpr QPoint kLoadPresetFileItem{150, 40};
inline constexpr QPoint kSavePresetFileItem{150, 62};
inline constexpr QPoint kLoadAllPresetsItem{150, 93};
inline constexpr QPoint kSaveAllPresetsItem{150, 115};
// The device's preset slots.
inline constexpr QPoint kMemoryCallButton{77, 49};
inline constexpr QPoint kMemorySaveButton{123, 49};
// The page area under the output strips: the output page or the mixing page.
inline constexpr QRect kPageArea{2, 121, 1280, 607};

// The slot dialog (its own coordinates): slot buttons 1-6 and the close box.
inline constexpr QSize kSlotDialog{460, 270};
inline constexpr QPoint kSlotButtons[] = {{104, 142}, {232, 142}, {358, 142}, {104, 196}, {232, 196}, {358, 196}};
inline constexpr QPoint kSlotDialogClose{440, 13};
// The name entry it opens for a slot: the name is selected, ready to be typed over.
inline constexpr QSize kNameDialog{236, 89};

// The program's message box with a text of up to three lines; longer texts make it taller.
inline constexpr QSize kMessageBox{320, 137};

// The firmware update dialog (its own coordinates).
inline constexpr QSize kUpdateDialog{397, 180};
inline constexpr QPoint kUpdateFileEdit{153, 41};
inline constexpr QPoint kUpdateButton{244, 155};
inline constexpr QPoint kUpdateQuitButton{340, 155};
inline constexpr QRect kUpdateProgressEnd{340, 117, 40, 16}; // the right end of the bar, filled when complete

} // namespace e2e::places

#pragma once
// Where each speaker code sits on the levels and delay dialog's car picture: its position button, the delay edit
// and spin it shares with the codes of the same speaker, and the speaker group whose link steps it with the others.
#include "platform/WinTypes.h"

#include <array>

namespace level_delay {

constexpr int kCodeCount = 25; // 0 none, 1-24

struct SpeakerPosition {
    UINT button;      // position button 6040-6063
    UINT png[3];      // normal, hover, down
    int delaySlot;    // delay edit 6000 + slot, spin 6020 + slot
};

// Row `code`; row 0 is never used (no position).
extern const std::array<SpeakerPosition, kCodeCount> kPositions;

enum class Group { None = -1, Centre, FrontLeft, FrontRight, RearLeft, RearRight, Subwoofers };
constexpr int kGroupCount = 6;

// The group a code steps with; None for codes of no group and codes outside 1-23.
Group GroupOfCode(int code);

// A speaker code as the dialog uses it: codes above 24 (from a file or the device) stand for no position.
inline int SafeCode(int code) { return code >= 1 && code < kCodeCount ? code : 0; }

} // namespace level_delay

#pragma once
// What the speaker-position popup of an output's strip offers: the code states as they would be if the output
// had no code, and the menu item states drawn from them.
#include "model/speakers/SpeakerType.h"

#include <array>
#include <cstdint>

class QMenu;

using SpeakerStates = std::array<std::uint8_t, kSpeakerTableSize>;

// The speaker table with output's code given up, the output's own code put back in its entry. The shared table is
// left byte for byte as it was.
SpeakerStates SpeakerStatesWithout(int output);
// Items 0-24 of menu from the states: code 0 enabled, the output's own code checked and enabled, the others by
// their state (1 grey, 2 grey and checked, 3 enabled; any other value leaves the item as it is).
void ApplySpeakerStates(QMenu& menu, const SpeakerStates& states, int output);

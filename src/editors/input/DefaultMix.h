#pragma once
// The levels at which sources 1-16 feed an output by its speaker role: left roles take the left sources, right
// roles the right ones, rear roles the third or fourth high-level input in place of the first or second, centre
// roles both sides at half level and the single subwoofer both sides at full level.
#include "editors/input/MixSources.h"

#include <array>

using MixLevels = std::array<int, kMixSourceCount>; // entry i is source i + 1

// The default levels of speaker code `code` (0-24); all 0 for any other code.
MixLevels DefaultMixLevels(int code);

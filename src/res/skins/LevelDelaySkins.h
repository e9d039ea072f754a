#pragma once
// The levels and delay dialog's faces: its backgrounds, faders, output buttons, speaker images and positions, the
// speaker-group links, the input-channel and unmute buttons, and the delay edits' arrow bars.
#include "res/SkinTable.h"

#include <span>

namespace res {

std::span<const SkinEntry> LevelDelaySkins();

} // namespace res

#pragma once
// The main view's faces: its three backgrounds, the buttons of its title and top rows in the three languages, and
// what it hands to its strips and its master-level strip.
#include "res/SkinTable.h"

#include <span>

namespace res {

std::span<const SkinEntry> MainViewSkins();

// Texts of a view background, one per line of its caption: the model name, the brand mark, then the labels of
// the top row (memory, input source, mixer source, amplifier mode, main volume).
enum BackdropLine { kBackdropTitle, kBackdropMark, kBackdropFirstLabel };

} // namespace res

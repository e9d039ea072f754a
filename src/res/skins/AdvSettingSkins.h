#pragma once
// The faces of the advanced setting dialog: its backgrounds with the labels of its controls, its apply, Wi-Fi reset,
// close and curve-line buttons, and the faces of its second-source button.
#include "res/SkinTable.h"

#include <span>

namespace res {

std::span<const SkinEntry> AdvSettingSkins();

} // namespace res

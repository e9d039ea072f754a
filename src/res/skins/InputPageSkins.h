#pragma once
// The faces of the input page and its input selector panel: backgrounds, band faders, the whole-EQ, mode, channel,
// source and one-way / two-way buttons, the channel pictures and the connector pictures of the panel.
#include "res/SkinTable.h"

#include <span>

namespace res {

std::span<const SkinEntry> InputPageSkins();

} // namespace res

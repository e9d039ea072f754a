#pragma once
// The faces of the input and mixing editors: the mixing page's backgrounds, faders, level bars, lamps and buttons,
// and the master-level strip's buttons.
#include "res/SkinTable.h"

#include <span>

namespace res {

std::span<const SkinEntry> InputSkins();

} // namespace res

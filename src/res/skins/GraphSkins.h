#pragma once
// The faces that belong with the curve graphs: the output plot's picture and the curve toggle panel's background.
#include "res/SkinTable.h"

#include <span>

namespace res {

std::span<const SkinEntry> GraphSkins();

} // namespace res

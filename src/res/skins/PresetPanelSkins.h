#pragma once
// The faces of the lock overlay, the compact preset panel and its password prompt.
#include "res/SkinTable.h"

#include <span>

namespace res {

std::span<const SkinEntry> PresetPanelSkins();

// Texts of a panel background or of the locked-data picture, one per line of its caption.
enum PanelFaceLine { kPanelFaceTitle, kPanelFaceHeading, kPanelFaceNote };

} // namespace res

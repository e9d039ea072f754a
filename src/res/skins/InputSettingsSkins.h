#pragma once
// The faces of the input settings dialogs: their backgrounds with the labels of their controls, and the noise
// gate's switch.
#include "res/SkinTable.h"

#include <span>

namespace res {

std::span<const SkinEntry> InputSettingsSkins();

} // namespace res

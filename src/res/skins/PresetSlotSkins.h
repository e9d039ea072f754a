#pragma once
// The six-slot preset dialog's faces: its close button, its slot buttons and its six backgrounds (load and save
// mode in the three languages).
#include "res/SkinTable.h"

#include <span>

namespace res {

std::span<const SkinEntry> PresetSlotSkins();

constexpr UINT kBmpSlotCloseNormal = 1223;
constexpr UINT kBmpSlotCloseHover = 1224;
constexpr UINT kBmpSlotCloseDown = 1225;
constexpr UINT kBmpSlotNormal = 1226;
constexpr UINT kBmpSlotHover = 1262;   // hover and pressed
constexpr UINT kBmpSlotChecked = 1343; // every checked state: the device's current preset

// Backgrounds by mode and language.
constexpr UINT kBmpLoadSlotsEn = 1269;
constexpr UINT kBmpSaveSlotsEn = 1270;
constexpr UINT kBmpLoadSlotsCn = 1271;
constexpr UINT kBmpSaveSlotsCn = 1272;
constexpr UINT kBmpLoadSlotsTw = 1357;
constexpr UINT kBmpSaveSlotsTw = 1358;

} // namespace res

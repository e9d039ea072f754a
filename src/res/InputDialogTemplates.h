#pragma once
// Resource ids of the input and mixing editors: the mixing page, its per-output strip and the master-level strip,
// with the strip's controls.
#include "platform/WinTypes.h"

namespace res {

// The mixing page: sixteen sources, each with its level edit, hidden spin, fader, level bar, value label, on/off
// button, lamp and hidden minus and plus buttons (their ids are the page's source table).
constexpr UINT kDlgMixing = 965;
// The mixing page's strip of one output (no controls).
constexpr UINT kDlgMixingStrip = 966;

// The master-level strip.
constexpr UINT kDlgGainStrip = 737;
constexpr UINT kIdGainEdit = 2812;
constexpr UINT kIdGainSpin = 2814;
constexpr UINT kIdGainList = 2815;
constexpr UINT kIdGainFader = 2816;
constexpr UINT kIdGainMinus = 2817;
constexpr UINT kIdGainPlus = 2818;
constexpr UINT kIdGainMute = 2819;

} // namespace res

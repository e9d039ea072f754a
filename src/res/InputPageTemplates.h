#pragma once
// Resource ids of the input page (the music inputs' channel, mode, source and EQ) and of its input selector panel.
#include "platform/WinTypes.h"

namespace res::input_page {

constexpr UINT kDlgInputPage = 382;
constexpr UINT kDlgSelectorPanel = 653;

// Band columns: 31 bands, the first 15 shown; the id of band b is base + b.
constexpr int kBandCount = 31;
constexpr int kShownBands = 15;
constexpr UINT kBandLabelBase = 3500;
constexpr UINT kFreqEditBase = 3550, kQEditBase = 3600, kGainEditBase = 3650;
constexpr UINT kFreqSpinBase = 3700, kQSpinBase = 3750, kGainSpinBase = 3800;
constexpr UINT kFaderBase = 3850;
constexpr UINT kBypassBase = 3900;

// Single controls.
constexpr UINT kIdEqMode = 3940;
constexpr UINT kIdBypassAll = 3950;
constexpr UINT kIdResetEq = 3951;
constexpr UINT kIdGraph = 3952;
constexpr UINT kIdChannelPicture = 3953;
constexpr UINT kIdModeBase = 3956;    // modes 0-2
constexpr UINT kIdChannelBase = 3960; // channels 0-5
constexpr int kChannelButtons = 6;
constexpr UINT kIdSource = 3967;
constexpr UINT kIdOneWay = 3980, kIdTwoWay = 3981;
constexpr UINT kIdGainLegend = 3881;

// The source button's popup: item 174 + s picks source s (0-6).
constexpr UINT kMenuSource = 173;
constexpr UINT kCmdSourceBase = 174;

// The selector panel's picture buttons.
constexpr UINT kPanelHiLevel = 2704, kPanelDigital = 2705, kPanelBluetooth = 2715;
constexpr UINT kPanelAux1 = 2706, kPanelAux2 = 2707, kPanelAux3 = 2708;
constexpr UINT kPanelAux1Four = 2710, kPanelAux2Two = 2711, kPanelAux1Six = 2713;
constexpr UINT kPanelSpare5 = 2712, kPanelSpare4 = 2714;
constexpr UINT kPanelFace = 654;

} // namespace res::input_page

#pragma once
// Resource ids of the input settings dialogs: the advanced input settings (attenuation of the main source and the
// noise gate), the volume of each input source, and the boot default source.
#include "platform/WinTypes.h"

namespace res {

// Advanced input settings.
constexpr UINT kDlgInputNoise = 1189;
constexpr UINT kIdNoiseLevelEdit = 3581;
constexpr UINT kIdNoiseAttenEdit = 3582;
constexpr UINT kIdNoiseTimeEdit = 3583;
constexpr UINT kIdNoiseThresholdEdit = 3584;
constexpr UINT kIdNoiseThresholdSpin = 2852;
constexpr UINT kIdNoiseAttenSpin = 2853;
constexpr UINT kIdNoiseTimeSpin = 2854;
constexpr UINT kIdNoiseLevelSpin = 2855;
constexpr UINT kIdNoiseGate = 2938;
constexpr UINT kIdNoiseList = 2819;
constexpr UINT kIdNoiseListNotify = 1311;
// Its backgrounds: Chinese, English.
constexpr UINT kBmpNoiseBackZh = 1190;
constexpr UINT kBmpNoiseBackEn = 1191;
// The gate switch: off, on.
constexpr UINT kBmpGateOff = 1339;
constexpr UINT kBmpGateOn = 1340;

// Input source volumes: row k has edit kIdSourceVolumeEdit + k, spin kIdSourceVolumeSpin + k and fader
// kIdSourceVolumeFader + k.
constexpr UINT kDlgSourceVolume = 1382;
constexpr UINT kIdSourceVolumeEdit = 2818;
constexpr UINT kIdSourceVolumeSpin = 2939;
constexpr UINT kIdSourceVolumeFader = 2944;
// Its backgrounds: simplified Chinese, English, traditional Chinese.
constexpr UINT kBmpSourceVolumeZh = 1383;
constexpr UINT kBmpSourceVolumeEn = 1384;
constexpr UINT kBmpSourceVolumeTw = 1385;

// Boot default source.
constexpr UINT kDlgBootSource = 1327;
constexpr UINT kIdBootSourceList = 2819;
constexpr UINT kIdBootSourcePrompt = 2937;
constexpr UINT kIdBootSourceListNotify = 36941;

} // namespace res

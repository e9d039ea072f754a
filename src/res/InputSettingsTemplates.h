#pragma once
// Resource ids of the input settings dialogs: the advanced input settings (attenuation of the main source and the
// noise gate), the volume of each input source, the boot default source, and the advanced setting dialog.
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

// Advanced setting dialog: the device's address, the Wi-Fi reset, the limiter of outputs 1-8 with its curve, input
// system bytes, the second source and the curve-line setting. Value edits come with their spins.
constexpr UINT kDlgAdvSetting = 675;
constexpr UINT kIdAdvIp = 2739;
constexpr UINT kIdAdvPort = 2741;
constexpr UINT kIdAdvApply = 2743;
constexpr UINT kIdAdvWifiReset = 2790;
constexpr UINT kIdAdvList = 2757;
constexpr UINT kIdAdvCurve = 2764;
constexpr UINT kIdAdvLimitEdit = 2758, kIdAdvLimitSpin = 2761;
constexpr UINT kIdAdvLimit2Edit = 2778, kIdAdvLimit2Spin = 2780;
constexpr UINT kIdAdvAttackEdit = 2759, kIdAdvAttackSpin = 2762;
constexpr UINT kIdAdvReleaseEdit = 2760, kIdAdvReleaseSpin = 2763;
constexpr UINT kIdAdvItem8Byte5Edit = 2731, kIdAdvItem8Byte5Spin = 2732;
constexpr UINT kIdAdvItem5Byte5Edit = 2791, kIdAdvItem5Byte5Spin = 2793;
constexpr UINT kIdAdvItem5Byte2Edit = 2734, kIdAdvItem5Byte2Spin = 2735;
constexpr UINT kIdAdvItem8Byte7Edit = 2792, kIdAdvItem8Byte7Spin = 2794;
constexpr UINT kIdAdvThresholdEdit = 2765, kIdAdvThresholdSpin = 2060;
constexpr UINT kIdAdvSource = 2729;
constexpr UINT kIdAdvSourceCombo = 2796;
constexpr UINT kIdAdvCurveLine = 2797;
constexpr UINT kIdAdvDescription = 2805;
// Its backgrounds, ours: English, Chinese.
constexpr UINT kBmpAdvBackEn = 788;
constexpr UINT kBmpAdvBackZh = 789;

} // namespace res

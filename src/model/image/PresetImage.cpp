/*
 * Defines the device-memory arrays and checks at compile time that the image's blocks follow one
 * another without gaps: effect, microphone, the four music inputs, then the twelve outputs ending
 * at 5000.
 */
#include "model/image/PresetImage.h"

static_assert(kEffectBlockOffset + kEffectBlockSize == kMicBlockOffset);
static_assert(kMicBlockOffset + kMicBlockSize == kMusicBlockOffset(0));
static_assert(kMusicBlockOffset(kMusicCount) == kOutputBlockOffset(0));
static_assert(kOutputBlockOffset(kOutputCount) == kPresetImageSize);
static_assert(kLockRecordOffset == 1736);
static_assert(kSysItem97 + kItemSize == kSystemBlockSize);
// The four 24-byte mode groups end exactly at byte 96, which holds the group byte.
static_assert(kModeGroupOffset(kModeGroupCount) == kModeTableGroup);

std::uint8_t g_PresetImage[kPresetImageSize];
std::uint8_t g_PresetBank[kPresetBankSize];
std::uint8_t g_EffectPresets[kEffectPresetCount * kEffectPresetEntrySize];
std::uint8_t g_SystemBlock[kSystemBlockSize];
std::uint8_t g_ModeTable[kModeTableSize];
std::uint8_t g_DeviceVersion[kDeviceVersionSize];
int g_SystemReadList[kSystemReadCount + 1];
int g_SystemReadback[kSystemReadbackSize];

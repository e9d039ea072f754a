#pragma once
// The system bytes the main view reads and writes, and the source codes behind the input selector's items. The
// worker files the device's replies into the same bytes, so the view reads and writes them under g_csQueue.
#include "model/image/MasterLevel.h"
#include "model/image/PresetImage.h"
#include "model/image/StoredBytes.h"

namespace view_bytes {

constexpr int kInputSourceByte = kSysItem2 + 0, kMixerSourceByte = kSysItem2 + 1;
constexpr int kMasterLevelLow = kSysItem5 + 0, kMasterLevelHigh = kSysItem5 + 1;
constexpr int kUnmuteByte = kSysItem5 + 6;
constexpr int kPlayTypeByte = kSysItem8 + 0, kBridgeByte = kSysItem8 + 2;

// Items 0-3 of the input-source selector: Bluetooth, player, AUX, high level.
constexpr int kInputCodes[] = {2, 5, 3, 1};

inline std::uint8_t SystemByte(int offset)
{
    return StoredSystemByte(offset);
}

inline int MasterLevel()
{
    return StoredMasterLevel();
}

} // namespace view_bytes

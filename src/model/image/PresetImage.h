#pragma once
// The byte-exact mirror of device memory: the working preset image, the six stored presets, the system items, the
// mode table, the device identity, the effect-preset store and the status readback. Every device write is one
// 8-byte item of a block; readers and writers address the arrays by the offsets below and use GetU16/SetU16
// (ByteOrder.h) for every 16-bit field.
#include <cstdint>

// ---- Items ----
constexpr int kItemSize = 8;

// ---- Preset image (5000 bytes) ----
constexpr int kPresetImageSize = 5000;
constexpr int kPresetNameOffset = 0;  // 15 characters and a NUL
constexpr int kPresetNameSize = 16;

constexpr int kEffectBlockOffset = 32;
constexpr int kEffectItemCount = 19;
constexpr int kEffectBlockSize = kEffectItemCount * kItemSize; // 152

constexpr int kMicBlockOffset = 184;
constexpr int kMicItemCount = 14;
constexpr int kMicBlockSize = kMicItemCount * kItemSize; // 112

constexpr int kMusicCount = 4;
constexpr int kMusicItemCount = 36;
constexpr int kMusicBlockSize = kMusicItemCount * kItemSize; // 288
constexpr int kMusicBlockOffset(int m) { return 296 + kMusicBlockSize * m; }

constexpr int kOutputCount = 12;
constexpr int kOutputItemCount = 37;
constexpr int kOutputBlockSize = kOutputItemCount * kItemSize; // 296
constexpr int kOutputBlockOffset(int k) { return 1448 + kOutputBlockSize * k; }

// Offset of item `item` of the block that starts at blockOffset.
constexpr int kItemOffset(int blockOffset, int item) { return blockOffset + item * kItemSize; }

// Band and crossover items (every channel block). Band: u16 frequency Hz, u16 gain code (600 = 0 dB),
// u16 bandwidth code, u8 slope code, u8 band type. Crossover: u16 HPF Hz, u8 family, u8 slope, u16 LPF Hz,
// u8 family, u8 slope.
constexpr int kBandFreq = 0, kBandGain = 2, kBandWidth = 4, kBandSlope = 6, kBandType = 7;
constexpr int kXoverHpfFreq = 0, kXoverHpfFamily = 2, kXoverHpfSlope = 3;
constexpr int kXoverLpfFreq = 4, kXoverLpfFamily = 6, kXoverLpfSlope = 7;
constexpr int kFlatGainCode = 600;

// Effect block items: 0-14 bands (the record uses 0-2), then:
constexpr int kEffectItemCrossover = 15, kEffectItemEcho = 16, kEffectItemReverb = 17, kEffectItemName = 18;
constexpr int kEffectBandItems = 15;

// Microphone block items: 0-8 bands, then:
constexpr int kMicItemMain = 9, kMicItemCrossover = 10, kMicItemGate = 11, kMicItemLevel = 12, kMicItemName = 13;
constexpr int kMicBandCount = 9;

// Music input block items: 0-30 bands, then:
constexpr int kMusicItemMain = 31, kMusicItemCrossover = 32, kMusicItemGate = 33, kMusicItemLevel = 34,
              kMusicItemName = 35;
constexpr int kChannelBandCount = 31; // music inputs and outputs

// Output block items: 0-30 bands, then:
constexpr int kOutItemMain = 31;      // [0] on, [1] polarity, u16 [2] gain, u16 [4] delay, [6] EQ mode, [7] speaker
constexpr int kOutItemCrossover = 32;
constexpr int kOutItemMixLow = 33;    // mix levels of sources 0-7
constexpr int kOutItemMixHigh = 34;   // mix levels of sources 8-15
constexpr int kOutItemMixLimiter = 35; // [0] source 16, [1] source 17, u16 [2] attack, u16 [4] release, [7] link
constexpr int kOutItemName = 36;      // outputs 1-11: name; output 0: the lock record
constexpr int kOutMainOn = 0, kOutMainPolarity = 1, kOutMainGain = 2, kOutMainDelay = 4, kOutMainEqMode = 6,
              kOutMainSpeaker = 7;
constexpr int kOutLimiterSource16 = 0, kOutLimiterSource17 = 1, kOutLimiterAttack = 2, kOutLimiterRelease = 4,
              kOutLimiterLinkByte = 7;

// Lock record: output 0, item 36. [0] marker, [1] left/right link flag, [2]-[7] the lock code.
constexpr int kLockRecordOffset = kItemOffset(kOutputBlockOffset(0), kOutItemName); // 1736
constexpr int kLockMarker = 0, kLockLRLinkFlag = 1, kLockCode = 2, kLockCodeSize = 6;
constexpr std::uint8_t kLockMarkerUnlocked = 0x20, kLockMarkerLocked = 0x21;

extern std::uint8_t g_PresetImage[kPresetImageSize];

// ---- Preset bank: device slots 1-6, slot s at (s - 1) x 5000 ----
constexpr int kPresetSlotCount = 6;
constexpr int kPresetBankSize = kPresetSlotCount * kPresetImageSize;
constexpr int kPresetBankSlotOffset(int slot) { return (slot - 1) * kPresetImageSize; }
extern std::uint8_t g_PresetBank[kPresetBankSize];

// ---- Effect-preset store: entries 21-40, each a 16-byte name and a 152-byte effect block ----
constexpr int kEffectPresetFirst = 21;
constexpr int kEffectPresetCount = 20;
constexpr int kEffectPresetNameSize = 16;
constexpr int kEffectPresetEntrySize = kEffectPresetNameSize + kEffectBlockSize; // 168
constexpr int kEffectPresetOffset(int number) { return (number - kEffectPresetFirst) * kEffectPresetEntrySize; }
extern std::uint8_t g_EffectPresets[kEffectPresetCount * kEffectPresetEntrySize];

// ---- System bytes: seven system items in memory order 2, 5, 10, 11, 52, 8, 97 ----
constexpr int kSystemBlockSize = 56;
constexpr int kSysItem2 = 0;   // input sources and source volumes
constexpr int kSysItem5 = 8;   // u16 master level, input settings, [6] unmute flag
constexpr int kSysItem10 = 16; // speaker codes of outputs 0-7
constexpr int kSysItem11 = 24; // speaker codes of outputs 8-11, then four zeros
constexpr int kSysItem52 = 32; // [0] current preset slot
constexpr int kSysItem8 = 40;  // play type, boot default source
constexpr int kSysItem97 = 48; // transfer marker
constexpr int kSysSpeakerCodes = kSysItem10; // twelve consecutive codes, output k at 16 + k
// Offset in g_SystemBlock of the item of a system sub-command, or -1 when the sub-command has no item.
constexpr int SystemItemOffset(int subCommand)
{
    switch (subCommand) {
    case 2: return kSysItem2;
    case 5: return kSysItem5;
    case 10: return kSysItem10;
    case 11: return kSysItem11;
    case 52: return kSysItem52;
    case 8: return kSysItem8;
    case 97: return kSysItem97;
    default: return -1;
    }
}
extern std::uint8_t g_SystemBlock[kSystemBlockSize];

// ---- Mode table (system sub-command 64): four groups of twelve u16, group g at 24g; [96] group, [97] extra ----
constexpr int kModeTableSize = 98;
constexpr int kModeGroupCount = 4;
constexpr int kModeGroupOffset(int g) { return 24 * g; }
constexpr int kModeTableGroup = 96;
extern std::uint8_t g_ModeTable[kModeTableSize];

// ---- Device identity: bytes 0-10 from the identity reply, byte 11 stays 0 ----
constexpr int kDeviceVersionSize = 12;
constexpr int kDeviceVersionTextSize = 11;
extern std::uint8_t g_DeviceVersion[kDeviceVersionSize];

// ---- System read list: what the full read asks for after the slot names, then the identity ----
constexpr int kSystemReadCount = 6;
extern int g_SystemReadList[kSystemReadCount + 1]; // 0, 52, 2, 5, 10, 11; then 4 (the identity)

// ---- Status readback: one int per payload byte of the status reply ----
constexpr int kSystemReadbackSize = 400;
extern int g_SystemReadback[kSystemReadbackSize];

// Pointers into the arrays, for readers that work on one block.
inline std::uint8_t* OutputBlock(std::uint8_t* image, int k) { return image + kOutputBlockOffset(k); }
inline const std::uint8_t* OutputBlock(const std::uint8_t* image, int k) { return image + kOutputBlockOffset(k); }
inline std::uint8_t* MusicBlock(std::uint8_t* image, int m) { return image + kMusicBlockOffset(m); }
inline const std::uint8_t* MusicBlock(const std::uint8_t* image, int m) { return image + kMusicBlockOffset(m); }
inline std::uint8_t* PresetBankSlot(int slot) { return g_PresetBank + kPresetBankSlotOffset(slot); }

/*
 * Builds outgoing frames. Each frame is a sync and start prefix, a header of command, address,
 * slot, type, channel, item byte, link byte and a 16-bit payload length, then the payload, a
 * checksum and the end byte. Payloads are copied from the working image, the preset bank, the
 * effect presets or the system block, and are chosen by block type or system sub-command.
 * Output-block payloads are XOR-scrambled while the data lock is on. A record write from the image
 * also marks the preset as edited.
 */
#include "device/protocol/FrameBuilders.h"

#include "device/protocol/FrameFormat.h"
#include "model/document/SessionState.h"
#include "model/image/ByteOrder.h"
#include "model/image/DeviceLock.h"
#include "model/image/OutputLock.h"
#include "model/image/PresetImage.h"
#include "model/records/LinkGroups.h"
#include "model/text/TextFields.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

// Header fields land at fixed frame positions. The item byte and the link byte are 0 unless set.
struct Header {
    BYTE command;
    BYTE slot;
    BYTE type;
    BYTE channel;
    BYTE byte9 = 0;
    BYTE link = 0;
};

// The total length is the payload size n plus frame::kOverhead. The buffer starts zeroed, so the
// checksum and end slots are blank until MakeFrame fills them.
std::unique_ptr<CSendData> BuildFrame(const Header& h, const BYTE* payload, int n)
{
    const int length = n + frame::kOverhead;
    std::vector<BYTE> bytes(size_t(length), 0);
    bytes[0] = bytes[1] = bytes[2] = frame::kSync;
    bytes[3] = frame::kStart;
    bytes[frame::kPosCommand] = h.command;
    bytes[frame::kPosAddress] = frame::kDeviceAddress;
    bytes[frame::kPosSlot] = h.slot;
    bytes[frame::kPosType] = h.type;
    bytes[frame::kPosChannel] = h.channel;
    bytes[frame::kPosItem] = h.byte9;
    bytes[frame::kPosLink] = h.link;
    // The length field counts the payload bytes only, not the overhead.
    SetU16(bytes.data() + frame::kPosLength, std::uint16_t(n));
    if (n > 0)
        std::memcpy(bytes.data() + frame::kHeaderSize, payload, size_t(n));
    // This comes last because the checksum covers the header and payload that are already in
    // place.
    MakeFrame(bytes.data(), length);
    auto data = std::make_unique<CSendData>();
    data->SetBuffer(std::move(bytes));
    data->SetLength(length);
    return data;
}

// Block geometry of block types 1-4 in an image: first byte, items, and the bytes a whole-record write carries.
struct Block {
    int channels;
    int items;
    int recordSize;
    int (*offset)(int channel);
};

// The mic block has one channel, so only channel 0 reaches this.
int MicOffset(int channel) { return kMicBlockOffset + channel * kMicBlockSize; }
int EffectOffset(int) { return kEffectBlockOffset; }

constexpr int kEffectRecordSize = 96; // the part of the effect block the device takes

const Block* BlockOf(int type)
{
    static const Block mic{1, kMicItemCount, kMicBlockSize, MicOffset};
    static const Block effect{1, kEffectItemCount, kEffectRecordSize, EffectOffset};
    static const Block music{kMusicCount, kMusicItemCount, kMusicBlockSize, kMusicBlockOffset};
    static const Block output{kOutputCount, kOutputItemCount, kOutputBlockSize, kOutputBlockOffset};
    switch (type) {
    case frame::kTypeMic: return &mic;
    case frame::kTypeEffect: return &effect;
    case frame::kTypeMusic: return &music;
    case frame::kTypeOutput: return &output;
    default: return nullptr;
    }
}

bool ChannelOf(const Block& block, int type, int channel)
{
    // The effect has one block and ignores the channel it is given.
    return type == frame::kTypeEffect || (channel >= 0 && channel < block.channels);
}

bool IsBankSlot(int slot) { return slot >= 1 && slot <= kPresetSlotCount; }

// Items of an output frame whose link byte is always 0.
bool ItemCarriesLink(int item) { return item != 31 && item < 34; }

// XOR with one constant, so scrambling twice gives back the plain bytes.
void Scramble(BYTE* bytes, int count)
{
    for (int i = 0; i < count; ++i)
        bytes[i] ^= frame::kLockXor;
}

// Whole output record from the image while the lock is on: on output 0 the lock record carries the locked
// marker and the first six bytes of the lock code, then the record is scrambled.
void LockOutputRecord(BYTE* record, int channel)
{
    if (channel == 0) {
        constexpr int lockRecord = kOutItemName * kItemSize; // 288
        record[lockRecord + kLockMarker] = frame::kLockMarkerLocked;
        // The 16-byte buffer starts zeroed, so a short lock code leaves zeros in the copied bytes.
        std::array<std::uint8_t, 16> code{};
        StringToBytes(code.data(), int(code.size()), g_strLockCode);
        std::memcpy(record + lockRecord + kLockCode, code.data(), kLockCodeSize);
    }
    ScrambleOutputRecord(record, channel);
}

// Returns 1 only for the sub-commands listed. Any other value makes MakeSystemReadFrame return
// null.
int SystemReadAllowed(int sub)
{
    switch (sub) {
    case frame::kSysName:
    case frame::kSysSource:
    case frame::kSysStatus:
    case frame::kSysIdentity:
    case frame::kSysMaster:
    case frame::kSysPlayType:
    case frame::kSysSpeakers0to7:
    case frame::kSysSpeakers8to11:
    case frame::kSysCurrentPreset:
    case frame::kSysHandshake:
        return 1;
    default:
        return 0;
    }
}

} // namespace

// A null buffer or one shorter than the overhead is left untouched. Otherwise the second-to-last
// byte gets the checksum and the last gets the end byte.
void MakeFrame(BYTE* buffer, int length)
{
    if (!buffer || length < frame::kOverhead)
        return;
    buffer[length - 2] = frame::Checksum(buffer, length);
    buffer[length - 1] = frame::kEnd;
}

std::unique_ptr<CSendData> MakeBlockFrame(int type, int channel, int item)
{
    // The status poll ignores channel and item and always reads slot 0.
    if (type == frame::kTypeStatusPoll)
        return MakeSystemReadFrame(frame::kSysStatus, 0);
    const Block* block = BlockOf(type);
    // Item range is checked per block. For the effect block the channel is not checked, but it is
    // still written into the header.
    if (!block || !ChannelOf(*block, type, channel) || item < 0 || item >= block->items)
        return nullptr;

    std::array<BYTE, kItemSize> payload;
    std::memcpy(payload.data(), g_PresetImage + kItemOffset(block->offset(channel), item), kItemSize);
    Header h{frame::kCmdWrite, 0, BYTE(type), BYTE(channel), BYTE(item)};
    if (type == frame::kTypeOutput) {
        h.link = ItemCarriesLink(item) ? BYTE(IsLinked(channel)) : 0;
        if (g_bDataLocked) {
            // The first two bytes of item 36 (the lock marker and link flag on output 0) always travel plain.
            const int plain = item == kOutItemName ? 2 : 0;
            // For item 36 this scrambles the last 6 of its 8 bytes; for every other output item it
            // scrambles all 8.
            Scramble(payload.data() + plain, kItemSize - plain);
        }
    }
    return BuildFrame(h, payload.data(), kItemSize);
}

std::unique_ptr<CSendData> MakeRecordFrame(int slot, int type, int channel, BOOL fromImage, BOOL fromBank)
{
    const Block* block = BlockOf(type);
    if (!block || !ChannelOf(*block, type, channel))
        return nullptr;

    std::vector<BYTE> record(size_t(block->recordSize));
    // Source order: the working image first, then an effect preset when neither flag is set, then
    // a bank slot. An out-of-range slot on either of the last two gives null.
    if (fromImage) {
        std::memcpy(record.data(), g_PresetImage + block->offset(channel), record.size());
    } else if (type == frame::kTypeEffect && !fromBank) {
        if (slot < kEffectPresetFirst || slot >= kEffectPresetFirst + kEffectPresetCount)
            return nullptr;
        // The preset's name bytes are skipped, so only the record that follows them is sent.
        std::memcpy(record.data(), g_EffectPresets + kEffectPresetOffset(slot) + kEffectPresetNameSize, record.size());
    } else {
        if (!IsBankSlot(slot))
            return nullptr;
        std::memcpy(record.data(), PresetBankSlot(slot) + block->offset(channel), record.size());
    }

    Header h{frame::kCmdWrite, BYTE(slot), BYTE(type), BYTE(channel)};
    if (type == frame::kTypeOutput) {
        h.link = BYTE(IsLinked(channel));
        // The lock takes precedence: the plain lock marker is written only when the data lock is
        // off.
        if (fromImage && g_bDataLocked)
            LockOutputRecord(record.data(), channel);
        else if (fromImage && g_bLockMarkerPlain && channel == 0)
            record[kOutItemName * kItemSize + kLockMarker] = frame::kLockMarkerPlain;
    }
    // Only music and output records from the image set the edited flag. Mic and effect records,
    // and bank sources, leave it as it is.
    if (fromImage && (type == frame::kTypeMusic || type == frame::kTypeOutput))
        g_bPresetEdited = 1;
    return BuildFrame(h, record.data(), int(record.size()));
}

std::unique_ptr<CSendData> MakeReadFrame(int slot, int type, int channel, BOOL fromImage, BOOL /*toBank*/)
{
    const Block* block = BlockOf(type);
    if (!block || !ChannelOf(*block, type, channel))
        return nullptr;
    // Example: a read of slot 3 from the image sends 0, while slot 0, or any read that is not from
    // the image, sends the bank marker.
    const BYTE byte9 = fromImage && slot != 0 ? 0 : frame::kBankMarker;
    const std::array<BYTE, kItemSize> zeros{};
    // The 8 zero bytes only fill the payload length; nothing is read from them.
    return BuildFrame({frame::kCmdRead, BYTE(slot), BYTE(type), BYTE(channel), byte9}, zeros.data(), kItemSize);
}

std::unique_ptr<CSendData> MakeSystemReadFrame(int subCommand, int slot)
{
    if (!SystemReadAllowed(subCommand))
        return nullptr;
    const std::array<BYTE, kItemSize> zeros{};
    return BuildFrame({frame::kCmdRead, BYTE(slot), frame::kTypeSystem, BYTE(subCommand)}, zeros.data(), kItemSize);
}

std::unique_ptr<CSendData> MakeSystemFrame(int subCommand, int slot)
{
    // Sized for the largest payload, the mode table. Most sub-commands send kItemSize bytes, and
    // unused bytes stay zero.
    std::array<BYTE, kModeTableSize> payload{};
    int n = kItemSize;
    switch (subCommand) {
    case frame::kSysName: {
        // A slot outside the bank takes the name from the working image. The last name byte is not
        // copied and stays zero.
        const std::uint8_t* name = IsBankSlot(slot) ? PresetBankSlot(slot) : g_PresetImage;
        n = kPresetNameSize;
        std::memcpy(payload.data(), name, kPresetNameSize - 1);
        break;
    }
    case frame::kSysSource:
    case frame::kSysMaster:
    case frame::kSysPlayType:
    case frame::kSysSpeakers0to7:
    case frame::kSysSpeakers8to11:
    case frame::kSysTransfer:
        std::memcpy(payload.data(), g_SystemBlock + SystemItemOffset(subCommand), kItemSize);
        break;
    case frame::kSysCurrentPreset:
        n = 1;
        payload[0] = g_SystemBlock[kSysItem52];
        break;
    case frame::kSysModeTable:
        n = kModeTableSize;
        std::memcpy(payload.data(), g_ModeTable, kModeTableSize);
        break;
    // The reset commands carry a zeroed item-sized payload.
    case frame::kSysNetworkReset:
    case frame::kSysFactoryReset:
        break;
    case frame::kSysEditNotice:
        // Only the first byte carries the value; the other 7 stay zero.
        payload[0] = g_bySys98Value;
        break;
    default:
        return nullptr;
    }
    return BuildFrame({frame::kCmdWrite, BYTE(slot), frame::kTypeSystem, BYTE(subCommand)}, payload.data(), n);
}

std::unique_ptr<CSendData> MakeRequestedFrame(const FrameRequest& request)
{
    // For a system request the channel field is passed on as the slot.
    if (request.kind == FrameRequest::Kind::System)
        return MakeSystemFrame(request.type, request.channel);
    return MakeBlockFrame(request.type, request.channel, request.item);
}

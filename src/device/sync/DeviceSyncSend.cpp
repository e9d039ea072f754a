// Send sequences: speaker codes and crossovers, whole channels, one preset, all presets.
#include "device/link/DeviceLink.h"
#include "device/protocol/FrameBuilders.h"
#include "device/protocol/FrameFormat.h"
#include "device/sync/DeviceSync.h"
#include "device/sync/SyncRecords.h"
#include "device/sync/SyncView.h"
#include "model/document/SessionState.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_OutData.h"
#include "model/records/Music_InData.h"
#include "model/speakers/SpeakerType.h"

#include <mutex>

namespace {

// Phase values written into the first byte of the transfer bracket: 1 opens a preset send and 0
// closes it.
constexpr int kTransferBegin = 1, kTransferEnd = 0;

// Accepts 0 up to kOutputCount - 1; a negative channel is rejected too.
bool IsOutput(int channel) { return channel >= 0 && channel < kOutputCount; }
// Closed at both ends: 0 is the current preset and kPresetSlotCount is itself a stored slot.
bool IsPresetSlot(int slot) { return slot >= 0 && slot <= kPresetSlotCount; }

// The transfer bracket of system item 97: [0] begin or end, [1] the slot being sent.
void SetTransferBracket(int phase, int slot)
{
    g_SystemBlock[kSysItem97 + 0] = BYTE(phase);
    g_SystemBlock[kSysItem97 + 1] = BYTE(slot);
}

} // namespace

// Mode 0 files one output's speaker code and sends the two speaker items; mode 1 sends both items
// and every output's crossover block inside a mute bracket; any other mode does nothing. The whole
// sequence is queued under the lock, so no other frame lands between its frames.
void CDeviceSync::SendSpeakerTypes(int channel, int mode)
{
    std::scoped_lock lock(g_csQueue);
    if (mode == 0) {
        if (!IsOutput(channel))
            return;
        // The record takes the code even while disconnected, so a later send carries it.
        m_records.OutputRecord(channel).SetSpeakerType(SpeakerCodeOfOutput(channel));
        if (Connected()) {
            AppendSystemItem(frame::kSysSpeakers0to7);
            AppendSystemItem(frame::kSysSpeakers8to11);
        }
    } else if (mode == 1 && Connected()) {
        MuteForTransfer(0);
        AppendSystemItem(frame::kSysSpeakers0to7);
        AppendSystemItem(frame::kSysSpeakers8to11);
        // A crossover request that comes back empty adds no frame, because AppendRequest skips it.
        for (int k = 0; k < kOutputCount; ++k)
            AppendRequest(m_records.OutputRecord(k).StoreCrossoverBlockDirect());
        MuteForTransfer(1);
    }
}

void CDeviceSync::SendMusicInput(int input, int /*unused*/)
{
    if (!Connected() || input < 0 || input >= kMusicCount)
        return;
    std::scoped_lock lock(g_csQueue);
    MuteForTransfer(0);
    CMusic_InData& music = m_records.MusicInputRecord(input);
    // The input goes quiet while its whole record is replaced, then gets its switch back.
    const int on = music.GetOnOff();
    music.SetOnOff(0, FALSE);
    music.SetBasicDirty(0);
    AppendRequest(music.StoreBasicBlock(TRUE));
    music.StoreToImage();
    Append(MakeRecordFrame(0, frame::kTypeMusic, input, TRUE, FALSE));
    // The switch read before the send is put back, so an input that was off stays off.
    music.SetOnOff(on, FALSE);
    music.SetBasicDirty(0);
    AppendRequest(music.StoreBasicBlock(TRUE));
    MuteForTransfer(1);
}

// Takes no lock, so the caller must hold g_csQueue. The basic block is sent on both sides of the
// full record frame, and there is no mute bracket.
void CDeviceSync::AppendOutputChannel(int channel)
{
    CKTV_OutData& output = m_records.OutputRecord(channel);
    AppendRequest(output.StoreBasicBlock(TRUE));
    output.StoreToImage();
    Append(MakeRecordFrame(0, frame::kTypeOutput, channel, TRUE, FALSE));
    AppendRequest(output.StoreBasicBlock(TRUE));
}

void CDeviceSync::SendOutputChannel(int channel)
{
    if (!Connected() || !IsOutput(channel))
        return;
    std::scoped_lock lock(g_csQueue);
    AppendOutputChannel(channel);
}

// For callers that already hold g_csQueue.
void CDeviceSync::SendOutputChannelNoLock(int channel)
{
    if (Connected() && IsOutput(channel))
        AppendOutputChannel(channel);
}

// While disconnected, only a stored slot shows the failure box; slot 0 returns silently. The slot
// range is checked only after the connection, so a bad slot while disconnected still shows the
// box. With fromDocument the records go to the image and no mute is taken; otherwise the send is
// bracketed as a CurrentPreset transfer.
void CDeviceSync::SendPreset(int slot, BOOL fromDocument)
{
    if (!Connected()) {
        if (slot != 0)
            ShowLinkFailure();
        return;
    }
    if (!IsPresetSlot(slot))
        return;
    // Slot 0 (the current preset) is sent by callers that already hold the lock or need none.
    std::unique_lock lock(g_csQueue, std::defer_lock);
    if (slot != 0)
        lock.lock();

    // The count restarts at 0 so the bar covers only this send.
    m_link.m_nProgressCount = 0;
    if (fromDocument)
        m_records.StoreAllToImage();
    else
        MuteForTransfer(0, {Transfer::CurrentPreset});

    // Item 52 and the bracket bytes are set in the system block ahead of the items appended after
    // them.
    g_SystemBlock[kSysItem52] = BYTE(slot);
    SetTransferBracket(kTransferBegin, slot);
    AppendSystemItem(frame::kSysTransfer);
    AppendCounted(MakeSystemFrame(frame::kSysName, slot));
    AppendSystemItem(frame::kSysSpeakers0to7);
    AppendSystemItem(frame::kSysSpeakers8to11);
    AppendSystemItem(frame::kSysPlayType);
    if (fromDocument) {
        AppendCounted(MakeSystemFrame(frame::kSysName, 0));
        AppendCounted(MakeSystemFrame(frame::kSysCurrentPreset, 0));
    }
    for (int k = 0; k < kOutputCount - 1; ++k)
        AppendCounted(MakeRecordFrame(slot, frame::kTypeOutput, k, TRUE, FALSE));
    // The last output closes the send batch and holds the count, so its position is the final one.
    AppendCounted(MakeRecordFrame(slot, frame::kTypeOutput, kOutputCount - 1, TRUE, FALSE), BatchEnd::Send,
                  CountStep::Hold);
    SetTransferBracket(kTransferEnd, slot);
    AppendSystemItem(frame::kSysTransfer);
    // Unmute only when this call muted, so it pairs with the MuteForTransfer(0) above.
    if (!fromDocument)
        MuteForTransfer(1);

    g_bPresetEdited = 0;
    StartTransferDisplay(1);
}

void CDeviceSync::SendAllPresets()
{
    if (!Connected())
        return;
    // Held although the callers do not hold it: the change pump must not slip frames into the transfer.
    std::scoped_lock lock(g_csQueue);
    m_link.m_nProgressCount = 0;
    // Kept locally and written back before the closing unmute, because MuteForTransfer(0) zeroes
    // the byte; the frame from AppendMuteEnd then goes out with the byte as it was before the
    // mute.
    const BYTE unmute = g_SystemBlock[kUnmuteByte];
    MuteForTransfer(0, {Transfer::AllPresets});
    AppendSystemItem(frame::kSysSpeakers0to7);
    AppendSystemItem(frame::kSysSpeakers8to11);
    AppendSystemItem(frame::kSysPlayType);
    for (int k = 0; k < kOutputCount; ++k)
        AppendCounted(MakeRecordFrame(0, frame::kTypeOutput, k, TRUE, FALSE));
    for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
        AppendCounted(MakeSystemFrame(frame::kSysName, slot));
        for (int k = 0; k < kOutputCount; ++k) {
            const bool last = slot == kPresetSlotCount && k == kOutputCount - 1;
            AppendCounted(MakeRecordFrame(slot, frame::kTypeOutput, k, FALSE, TRUE),
                          last ? BatchEnd::Send : BatchEnd::None);
        }
    }
    g_SystemBlock[kUnmuteByte] = unmute;
    AppendSystemItem(frame::kSysSource);
    // Called directly rather than through MuteForTransfer(1), since the byte has already been
    // restored; the tagged frame is the one TransferHoldsMute looks for.
    AppendMuteEnd();

    g_bPresetEdited = 0;
    StartTransferDisplay(1);
}

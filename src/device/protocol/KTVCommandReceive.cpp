// The device's side of the link: the assembler that finds and collects reply frames, and the parser that pops the
// answered frame, files received data into the images and tells the owner window.
#include "device/firmware/UpdateReplyStep.h"
#include "device/link/DataProgress.h"
#include "device/link/LinkFlags.h"
#include "device/protocol/DeviceMessages.h"
#include "device/protocol/FrameFormat.h"
#include "device/protocol/KTVCommand.h"
#include "device/serial/SerialState.h"
#include "model/image/ByteOrder.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"

#include <algorithm>
#include <cstring>

namespace {

// Marks of the serial exchange state that the assembler and parser set.
constexpr int kSerialFrameComplete = 1;
constexpr int kSerialReceiving = 2;
constexpr int kSerialFrameError = 5;

// Stored frame index k holds frame byte k + 3: the 0xEE at 0, the payload from 11.
constexpr int kStoredCommand = 1;
constexpr int kStoredSlot = 3;
constexpr int kStoredType = 4;
constexpr int kStoredChannel = 5;
constexpr int kStoredByte9 = 6;
constexpr int kStoredLength = 9;
constexpr int kStoredPayload = 11;

constexpr int kNameBytesStored = 13; // a name reply fills 13 characters and two zeros
constexpr int kNameField = 15;

bool IsBankSlot(int slot) { return slot >= 1 && slot <= kPresetSlotCount; }

} // namespace

void CKTVCommand::ClearFrame()
{
    m_stored = 0;
    m_expected = 0;
    m_synced = false;
}

void CKTVCommand::ResetReceiveStateLocked()
{
    ClearFrame();
    m_syncCount = 0;
    std::memset(m_frame, 0, sizeof m_frame);
}

void CKTVCommand::ResetReceiveState()
{
    std::lock_guard lock(m_rxMutex);
    ResetReceiveStateLocked();
}

// Replies are filed into the images, which the GUI thread reads and writes under g_csQueue: every feeder takes
// it before the receive lock (the same order as a GUI sequence that clears the queue under g_csQueue).
int CKTVCommand::FeedNetBytes(BYTE* netBuffer, int n)
{
    if (!netBuffer || n <= 0)
        return 0;
    n = std::min(n, kBufferSize);
    BYTE input[kBufferSize];
    std::memcpy(input, netBuffer, size_t(n));
    std::memset(netBuffer, 0, size_t(n));
    std::lock_guard images(g_csQueue);
    RxLock lock(m_rxMutex);
    return AssembleFrame(lock, input, n);
}

int CKTVCommand::FeedUsbReport(BYTE* report, int n)
{
    if (!report || n <= 0)
        return 1;
    const int count = std::min(n, kReportSize) - 1; // bytes 1 .. n-1: the buffer may end with the report
    BYTE input[kReportSize - 1];
    std::memcpy(input, report + 1, std::size_t(count));
    std::memset(report + 1, 0, std::size_t(count));
    std::lock_guard images(g_csQueue);
    RxLock lock(m_rxMutex);
    return AssembleFrame(lock, input, count);
}

int CKTVCommand::FeedSerialByte(BYTE byte)
{
    std::lock_guard images(g_csQueue);
    RxLock lock(m_rxMutex);
    return AssembleFrame(lock, &byte, 1);
}

int CKTVCommand::AssembleFrame(RxLock&, const BYTE* input, int n)
{
    int result = 0;
    for (int i = 0; i < n; ++i) {
        const BYTE b = input[i];
        if (!m_synced) {
            if (b == frame::kSync) {
                ++m_syncCount;
                g_SerialState[kSerialReceiving] = 1;
            } else if (b == frame::kStart && m_syncCount == 3) {
                m_synced = true;
                m_syncCount = 0;
                m_stored = 0;
                m_frame[m_stored++] = b;
            } else {
                m_syncCount = 0;
            }
            continue;
        }
        m_frame[m_stored++] = b;
        if (m_stored == kStoredOverhead) {
            const int length = GetU16(m_frame + kStoredLength);
            if (length > kMaxPayload) {
                // The buffer cannot hold it: drop the frame and search on from the next byte.
                ClearFrame();
                g_SerialState[kSerialFrameError] = 1;
                continue;
            }
            m_expected = length + kStoredOverhead;
        }
        if (m_stored >= kStoredOverhead && m_stored == m_expected) {
            g_SerialState[kSerialFrameComplete] = 1;
            result = CmdCallback();
        }
    }
    return result;
}

int CKTVCommand::CmdCallback()
{
    if (m_stored < kStoredOverhead || m_stored != m_expected)
        return 0;
    const int last = m_expected;
    BYTE x = 0;
    for (int i = 1; i <= last - 3; ++i)
        x ^= m_frame[i];
    if (m_frame[last - 1] != frame::kEnd || x != m_frame[last - 2]) {
        ClearFrame();
        g_SerialState[kSerialFrameError] = 1;
        return 0;
    }
    m_command = m_frame[kStoredCommand];
    m_slot = m_frame[kStoredSlot];
    m_type = m_frame[kStoredType];
    m_channel = m_frame[kStoredChannel];
    m_byte9 = m_frame[kStoredByte9];
    m_payloadLength = GetU16(m_frame + kStoredLength);
    m_parseIndex = kStoredPayload;

    switch (m_command) {
    case frame::kCmdAck: {
        ClearFrame();
        const auto head = GetHead();
        if (head)
            ReplyStep(*head);
        HandleRestartFlag(1);
        // Posted once the frame is off the queue: the view then finds only the unmutes still unanswered.
        if (head && PopIfHead(head.get()) && head->GetEndsTransferMute())
            Post(WM_DEV_MUTE_END_ANSWERED, 0, 0);
        return 1;
    }
    case frame::kCmdUpdateStep:
        // Busy: the head is sent again from its first byte, and counts as neither answered nor done.
        ResetReceiveStateLocked();
        RewindHead();
        if (!HandleRestartFlag(0))
            MarkHeadBusy();
        return 0;
    case frame::kCmdData:
        OnDataReply();
        return 1;
    default:
        ClearFrame();
        return 1;
    }
}

bool CKTVCommand::WillConsumeDataReply() const
{
    switch (m_type) {
    case frame::kTypeMic:
    case frame::kTypeEffect:
    case frame::kTypeSystem:
        return true;
    case frame::kTypeMusic:
        return m_channel >= 0 && m_channel < kMusicCount;
    case frame::kTypeOutput:
        return m_channel >= 0 && m_channel < kOutputCount;
    default:
        return false;
    }
}

void CKTVCommand::ReplyStep(const CSendData& answered)
{
    if (answered.GetProgressDialogMark()) {
        Post(WM_DEV_COMMAND_DONE, 0, 0);
        return;
    }
    const int pos = answered.GetProgressPos();
    if (pos == 0)
        return;
    if (answered.GetCommandCode() != 0) {
        if (IUpdateReplyStep* step = m_updateStep)
            step->OnUpdateReply(answered);
        return;
    }
    if (IDataProgress* bar = g_pDataProgress)
        bar->SetPos(pos);
    if (answered.IsSendBatchEnd())
        Post(WM_DEV_COMMAND_DONE, 0, 1);
    if (answered.IsReadBatchEnd())
        Post(WM_DEV_COMMAND_DONE, 0, 0);
}

void CKTVCommand::OnDataReply()
{
    const auto head = GetHead();
    if (g_bHandshakeWait) {
        const bool handshake = m_type == frame::kTypeSystem && m_channel == frame::kSysHandshake &&
                               m_payloadLength == 1 && Payload()[0] == 0;
        ClearFrame();
        if (handshake) {
            if (head) {
                ReplyStep(*head);
                PopIfHead(head.get());
            }
            g_bHandshakeWait = 0;
        }
        return;
    }
    if (m_payloadLength == 0) {
        Post(WM_DEV_EMPTY_REPLY, 0, 0);
        g_bEmptyReply = 1;
        ClearFrame();
        return;
    }
    if (!WillConsumeDataReply()) {
        // Unknown block, or a channel the image has no block for: nothing is stored and the head waits.
        ClearFrame();
        return;
    }
    if (head)
        ReplyStep(*head);
    switch (m_type) {
    case frame::kTypeMusic:
        OnRecordReply(kMusicCount, kMusicBlockOffset, kMusicBlockSize);
        break;
    case frame::kTypeOutput:
        OnRecordReply(kOutputCount, kOutputBlockOffset, kOutputBlockSize);
        break;
    case frame::kTypeSystem:
        OnSystemReply();
        break;
    default: // microphone and effect data are not kept
        break;
    }
    ClearFrame();
    if (head)
        PopIfHead(head.get());
}

void CKTVCommand::OnRecordReply(int channelCount, int (*blockOffset)(int), int blockSize)
{
    if (m_channel < 0 || m_channel >= channelCount)
        return;
    const bool toBank = m_byte9 == frame::kBankMarker && IsBankSlot(m_slot);
    std::uint8_t* image = toBank ? PresetBankSlot(m_slot) : g_PresetImage;
    const int count = std::min(m_payloadLength, blockSize);
    std::memcpy(image + blockOffset(m_channel), Payload(), size_t(count));

    if (m_type != frame::kTypeOutput || m_channel != kOutputCount - 1)
        return;
    if (m_byte9 != frame::kBankMarker)
        Post(WM_DEV_PRESET_RECEIVED, WPARAM(m_slot), 0);
    else if (m_slot == 0)
        Post(WM_DEV_PRESET_RECEIVED, 0, 0);
    else if (m_slot == kPresetSlotCount)
        Post(WM_DEV_ALL_PRESETS_RECEIVED, WPARAM(kPresetSlotCount), 0);
}

void CKTVCommand::OnSystemReply()
{
    const BYTE* p = Payload();
    const int n = m_payloadLength;
    switch (m_channel) {
    case frame::kSysName: {
        std::uint8_t* name = IsBankSlot(m_slot) ? PresetBankSlot(m_slot) : g_PresetImage;
        const int count = std::min(n, kNameBytesStored);
        std::memcpy(name, p, size_t(count));
        std::memset(name + count, 0, size_t(kNameField - count));
        break;
    }
    case frame::kSysSource:
    case frame::kSysMaster:
    case frame::kSysPlayType:
    case frame::kSysSpeakers0to7:
    case frame::kSysSpeakers8to11:
        std::memcpy(g_SystemBlock + SystemItemOffset(m_channel), p, size_t(std::min(n, kItemSize)));
        // Posted, not sent: a worker waiting for the view would deadlock against a view that is waiting for the
        // worker to stop. The view's queue keeps the order of the notifications all the same.
        if (m_channel == frame::kSysSpeakers0to7)
            Post(WM_DEV_OUTPUT_MAP_RECEIVED, 0, 0);
        else if (m_channel == frame::kSysSpeakers8to11)
            Post(WM_DEV_OUTPUT_MAP_RECEIVED, 1, 0);
        break;
    case frame::kSysStatus:
        OnStatusReply();
        break;
    case frame::kSysIdentity:
        std::memcpy(g_DeviceVersion, p, size_t(std::min(n, kDeviceVersionTextSize)));
        Post(WM_DEV_VERSION_RECEIVED, 0, 0);
        break;
    case frame::kSysCurrentPreset: {
        const int v = p[0];
        g_SystemBlock[kSysItem52] = std::uint8_t(v);
        if (IsBankSlot(v))
            std::memcpy(g_PresetImage, PresetBankSlot(v), kNameField);
        break;
    }
    case frame::kSysModeTable:
        std::memcpy(g_ModeTable, p, size_t(std::min(n, kModeTableSize)));
        Post(WM_DEV_OUTPUT_MAP_RECEIVED, 0, 0);
        break;
    default:
        break;
    }
}

void CKTVCommand::OnStatusReply()
{
    const BYTE* p = Payload();
    const int count = std::min(m_payloadLength, kSystemReadbackSize);
    for (int i = 0; i < count; ++i)
        g_SystemReadback[i] = p[i];
    Post(WM_DEV_SYSTEM_DATA_RECEIVED, 0, m_payloadLength);
}

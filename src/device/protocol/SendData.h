#pragma once
// One outgoing frame, from the builder that makes it until the device's answer takes it off the queue.
//
// The frame bytes are set once, before the object is queued, and never change afterwards. The counters and marks
// are read and written by the I/O thread and the parser while other threads may look at the same queued object,
// so each is atomic.
#include "platform/WinTypes.h"

#include <atomic>
#include <vector>

// Size of one HID report: a zero report id and 64 frame bytes.
constexpr int kReportSize = 65;

class CSendData {
public:
    CSendData() = default;
    CSendData(const CSendData&) = delete;
    CSendData& operator=(const CSendData&) = delete;

    void SetBuffer(std::vector<BYTE> bytes) { m_bytes = std::move(bytes); }
    const BYTE* GetBuffer() const { return m_bytes.empty() ? nullptr : m_bytes.data(); }
    void SetLength(int length) { m_length = length; }
    int GetLength() const { return m_length; }

    void SetRetryCount(int v) { m_retryCount = v; }
    int GetRetryCount() const { return m_retryCount; }
    void SetPending(int v) { m_pending = v; }
    int GetPending() const { return m_pending; }
    void SetCounted(int v) { m_counted = v; }
    int GetCounted() const { return m_counted; }
    void SetProgressPos(int v) { m_progressPos = v; }
    int GetProgressPos() const { return m_progressPos; }
    void SetReadBatchEnd(int v) { m_readBatchEnd = v; }
    int GetReadBatchEnd() const { return m_readBatchEnd; }
    void SetSendBatchEnd(int v) { m_sendBatchEnd = v; }
    int GetSendBatchEnd() const { return m_sendBatchEnd; }
    void SetSpare1(int v) { m_spare1 = v; }
    int GetSpare1() const { return m_spare1; }
    void SetSpare2(int v) { m_spare2 = v; }
    int GetSpare2() const { return m_spare2; }
    void SetSendOffset(int v) { m_sendOffset = v; }
    int GetSendOffset() const { return m_sendOffset; }
    void SetAckSpare1(int v) { m_ackSpare1 = v; }
    int GetAckSpare1() const { return m_ackSpare1; }
    void SetAckSpare2(int v) { m_ackSpare2 = v; }
    int GetAckSpare2() const { return m_ackSpare2; }
    void SetCommandCode(int v) { m_commandCode = v; }
    int GetCommandCode() const { return m_commandCode; }
    void SetProgressDialogMark(int v) { m_progressDialogMark = v; }
    int GetProgressDialogMark() const { return m_progressDialogMark; }
    void SetRestartFlag(int v) { m_restartFlag = v; }
    int GetRestartFlag() const { return m_restartFlag; }
    void SetBusyReply(int v) { m_busyReply = v; }
    int GetBusyReply() const { return m_busyReply; }
    // The frame that gives the device back the unmute byte a transfer cleared: while it is queued, the device
    // may be silent.
    void SetEndsTransferMute(int v) { m_endsTransferMute = v; }
    int GetEndsTransferMute() const { return m_endsTransferMute; }

    // With a link type set these report the flags; without one they follow how far the frame has been sent.
    int HasMoreToSend() const;
    int IsReadBatchEnd() const;
    int IsSendBatchEnd() const;

    // Fills the 65-byte report with the next up to 64 frame bytes after a zero report id, zero-padded, and moves
    // the send offset on. Returns 0, leaving the report untouched, once the whole frame has gone.
    int NextChunk(BYTE* report);
    void Rewind() { m_sendOffset = 0; }

private:
    // The bytes that may really be sent: never more than the buffer holds, whatever the length says.
    int SendableLength() const;

    std::vector<BYTE> m_bytes;
    std::atomic<int> m_length{0};
    std::atomic<int> m_retryCount{0};
    std::atomic<int> m_pending{1};
    std::atomic<int> m_counted{0};
    std::atomic<int> m_progressPos{0};
    std::atomic<int> m_readBatchEnd{0};
    std::atomic<int> m_sendBatchEnd{0};
    std::atomic<int> m_spare1{0};
    std::atomic<int> m_spare2{0};
    std::atomic<int> m_sendOffset{0};
    std::atomic<int> m_ackSpare1{0};
    std::atomic<int> m_ackSpare2{0};
    std::atomic<int> m_commandCode{0};
    std::atomic<int> m_progressDialogMark{0};
    std::atomic<int> m_restartFlag{0};
    std::atomic<int> m_busyReply{0};
    std::atomic<int> m_endsTransferMute{0};
};

#pragma once
// The device command object: the queue of frames waiting for the device, and the assembler and parser of the
// device's replies. The main view owns one.
//
// Threads: the queue has its own lock, taken around every change, so any thread may append, pop or clear. The
// head is handed out as a shared pointer, so a frame popped by one thread stays valid for another that still
// holds it. The receive state has a second lock, held while bytes are assembled and parsed; the parser takes the
// queue lock inside it, never the other way round. Every notification is posted: the worker never waits for the
// view, which may itself be waiting for the worker to stop.
#include "device/protocol/SendData.h"
#include "platform/Messages.h"
#include "platform/WinTypes.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class IUpdateReplyStep;

// Acknowledge table: entries 1-250 hold their own index once a command object has been made.
extern std::uint16_t g_AckTable[251];

class CKTVCommand {
public:
    static constexpr int kBufferSize = 400;
    // Stored frame: the 0xEE, 12 header bytes, the payload, checksum and end byte.
    static constexpr int kStoredOverhead = 13;
    static constexpr int kMaxPayload = kBufferSize - kStoredOverhead; // 387

    CKTVCommand();
    ~CKTVCommand();
    CKTVCommand(const CKTVCommand&) = delete;
    CKTVCommand& operator=(const CKTVCommand&) = delete;

    void SetOwner(platform::Hwnd owner) { m_owner = owner; }
    platform::Hwnd GetOwner() const { return m_owner; }
    void SetUpdateReplyStep(IUpdateReplyStep* step) { m_updateStep = step; }
    void SetDataStepShown(int shown) { m_dataStepShown = shown; }
    int GetDataStepShown() const { return m_dataStepShown; }

    // ---- Queue ----
    // Appends at the tail; returns the new frame's index, or -1 for a null frame (a builder refused its arguments).
    int AddCommand(std::unique_ptr<CSendData> frame);
    // Removes the head (nothing on an empty queue) and clears the serial exchange state.
    void PopCommand();
    // Empties the queue and returns the receive state to searching.
    void ClearQueue();
    int GetCount() const;
    // Whether a queued frame matches.
    bool HasQueued(const std::function<bool(const CSendData&)>& matches) const;
    // The queued frames, head first.
    std::vector<std::shared_ptr<CSendData>> Queued() const;
    // Removes the frames behind the head (which may be on its way) that match.
    void DropBehindHead(const std::function<bool(const CSendData&)>& matches);
    std::shared_ptr<CSendData> GetHead() const;
    void RewindHead();
    // When the head carries the restart flag: pops it if keep is 0, posts WM_DEV_RESTART_RESULT (0, keep) and
    // returns 1. Otherwise 0.
    int HandleRestartFlag(int keep);
    void MarkHeadBusy();

    // ---- Receive ----
    void ResetReceiveState();
    // Each feeder takes the bytes (zeroing them at the source), assembles and parses them, and returns the result
    // of the last frame completed (CmdCallback), or 0 when none was.
    int FeedNetBytes(BYTE* netBuffer, int n);          // up to 400 bytes
    int FeedUsbReport(BYTE* report, int n);            // report bytes 1 .. n-1; returns 1 for n <= 0
    int FeedSerialByte(BYTE byte);
    // The firmware update's end command over TCP counts as answered at once: the reply step runs for the head
    // and the head is popped.
    void OnUpdateEndOverNet();

private:
    using RxLock = std::unique_lock<std::mutex>;

    // Queue helpers (take the queue lock).
    bool PopIfHead(const CSendData* expected);

    // Assembler and parser (receive lock held by the caller).
    // Runs the search/collect state machine over the bytes, in order; every frame completed is parsed.
    int AssembleFrame(RxLock& lock, const BYTE* input, int n);
    int CmdCallback();
    void ResetReceiveStateLocked();
    void ClearFrame();
    bool WillConsumeDataReply() const;
    void ReplyStep(const CSendData& answered);
    void OnDataReply();
    // Music inputs and outputs: the channel block in the image or in a bank slot.
    void OnRecordReply(int channelCount, int (*blockOffset)(int), int blockSize);
    void OnSystemReply();
    void OnStatusReply();
    const BYTE* Payload() const { return m_frame + m_parseIndex; }
    void Post(UINT message, WPARAM wParam, LPARAM lParam);

    std::atomic<platform::Hwnd> m_owner{0};
    std::atomic<IUpdateReplyStep*> m_updateStep{nullptr};

    mutable std::mutex m_queueMutex;
    std::deque<std::shared_ptr<CSendData>> m_queue;

    std::mutex m_rxMutex;
    BYTE m_frame[kBufferSize] = {};
    int m_expected = 0;
    int m_syncCount = 0;
    int m_stored = 0;
    int m_parseIndex = 11;
    int m_payloadLength = 0;
    int m_command = 0, m_type = 0, m_slot = 0, m_channel = 0, m_byte9 = 0;
    bool m_synced = false;

    std::atomic<int> m_dataStepShown{0};
};

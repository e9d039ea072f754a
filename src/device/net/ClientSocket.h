#pragma once
// A second TCP client that the view holds and closes but never opens; kept because the firmware cycles call its
// frame hook before each send.
#include "platform/WinTypes.h"

#include <atomic>
#include <chrono>

class CKTVCommand;

extern std::atomic<int> g_bClientSocketFeed; // hands received bytes to the owner's assembler; nothing sets it

class CClientSocket {
public:
    CClientSocket() = default;
    ~CClientSocket();
    CClientSocket(const CClientSocket&) = delete;
    CClientSocket& operator=(const CClientSocket&) = delete;

    void Close();
    bool IsOpen() const { return m_hSocket >= 0; }

    // Receives what has arrived into the shared receive buffer and, while feeding is on, assembles it.
    void OnReceive();
    // True while a blocking call may go on: false once more than a second passed since the stamp.
    bool OnMessagePending();
    UINT Stamp();
    void KillStampTimer();
    void ReceiveAll();
    // The firmware cycles announce each frame here before sending it; nothing needs to happen.
    void SendFrame(const BYTE* data, int length);

private:
    int m_hSocket = -1;
    CKTVCommand* m_pOwner = nullptr; // never set
    UINT m_nTimerId = 0;
    bool m_bStamped = false;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::milliseconds m_span{0};
    bool m_bFrameComplete = false;
};

// The TCP data cycle of the I/O worker: one frame out with one send, then receive until the assembler has a
// whole reply, with the retry, reconnect and loss rules of the network link.
#include "device/link/DeviceLink.h"

#include "device/link/LinkMessages.h"
#include "device/protocol/DeviceMessages.h"
#include "model/document/SessionState.h"

namespace {
constexpr auto kReconnectPause = std::chrono::milliseconds(2000);
constexpr auto kRestartWait = std::chrono::milliseconds(30000);
constexpr auto kRestartSettle = std::chrono::milliseconds(4000);
constexpr int kMaxSendsPerFrame = 2;
constexpr int kCycleLimitSeconds = 3; // more than 3 whole seconds: from 4 s on
// A receive that fails at once for another reason is tried again after this pause, not in a spin.
constexpr auto kFailedReceivePause = std::chrono::milliseconds(10);
} // namespace

void CDeviceLink::NetDataCycle()
{
    MarkCycleStart();
    if (NetSendHead() == 1)
        NetReceiveReply();
}

void CDeviceLink::Reconnect()
{
    m_NetSocket.Close();
    if (!WorkerSleep(kReconnectPause))
        return;
    m_NetSocket.Connect();
}

int CDeviceLink::NetSendHead()
{
    const std::shared_ptr<CSendData> head = m_Command.GetHead();
    if (!head) {
        FetchNextChange();
        return 0;
    }
    if (head->GetCommandCode() != 0)
        return 0; // a firmware-update frame: the firmware cycle sends it

    const int attempts = head->GetRetryCount() + 1;
    head->SetRetryCount(attempts);
    if (attempts > kMaxSendsPerFrame) {
        if (attempts == kMaxSendsPerFrame + 1) {
            g_bNetConnected = 0;
            PostToView(WM_LINK_LOST, 0, 0);
        }
        return 0;
    }

    head->Rewind();
    if (!m_NetSocket.Send(head->GetBuffer(), head->GetLength())) {
        Reconnect();
        return 0;
    }
    if (head->GetRestartFlag()) {
        // The device restarts after a Wi-Fi factory reset; it answers nothing until it is back.
        if (!WorkerSleep(kRestartWait))
            return 0;
        g_bTransferring = 0;
        if (!WorkerSleep(kRestartSettle))
            return 0;
        PostToView(WM_DEV_RESTART_RESULT, 0, 0);
        return 0;
    }
    return 1;
}

bool CDeviceLink::ReconnectOrLoseNet(LPARAM lostReason)
{
    if (m_NetSocket.IsDeviceSubnetReachable()) {
        Reconnect();
        return false;
    }
    g_bNetConnected = 0;
    PostToView(WM_LINK_LOST, 0, lostReason);
    return true;
}

int CDeviceLink::NetReceiveReply()
{
    for (;;) {
        int length = 0;
        const int result = m_NetSocket.Recv(length);
        // A connection the device ended answers nothing more: waiting out the cycle on it would only delay this.
        if (result == kNetTimedOut || ConnectionEnded(result, length))
            return ReconnectOrLoseNet(0) ? 1 : 0;
        if (length > 0 && m_Command.FeedNetBytes(g_NetRecvBuffer, length))
            return 1;

        if (SinceCycleStart() / std::chrono::seconds(1) > kCycleLimitSeconds) {
            if (m_bConnected)
                ReconnectOrLoseNet(2);
            return 0;
        }
        if (length <= 0 && !WorkerSleep(kFailedReceivePause))
            return 0;
    }
}

// The firmware cycle over TCP: one update frame out in 65-byte pieces built like USB reports, then receive until
// the device answers, with a receive time-out that depends on the code. The boot request goes out as the raw
// boot pattern; the end command is not waited for, since the device restarts.
#include "device/firmware/FirmwareFrames.h"
#include "device/firmware/FirmwareUpdate.h"
#include "device/link/DeviceLink.h"
#include "device/link/LinkMessages.h"
#include "device/net/Net_Socket.h"

namespace {
constexpr int kMaxSends = 2;
}

void CFirmwareUpdate::NetFirmwareCycle()
{
    m_link.MarkCycleStart();
    if (NetFirmwareWrite() == 1)
        NetFirmwareRead();
}

bool CFirmwareUpdate::NetLinkUp() const
{
    return g_bNetConnected != 0;
}

void CFirmwareUpdate::NetUpdateLost()
{
    // The worker then only pauses until the view stops it, instead of failing again on every pass.
    g_bNetConnected = 0;
    PostToView(WM_LINK_LOST, 0, 0);
}

void CFirmwareUpdate::NetReconnect()
{
    m_link.m_NetSocket.Close();
    m_link.m_NetSocket.Connect();
}

int CFirmwareUpdate::NetFirmwareWrite()
{
    if (!NetLinkUp())
        return 0;
    std::shared_ptr<CSendData> head;
    if (!ClaimHead(head))
        return 0;
    const int code = head->GetCommandCode();
    const int attempts = head->GetRetryCount() + 1;
    head->SetRetryCount(attempts);
    // A second attempt means the first lost its answer (a reconnect, a time-out) or its send: the device may
    // hold the frame already.
    if (attempts > kMaxSends || (attempts > 1 && !update::MaySendAgain(code))) {
        NetUpdateLost();
        return 0;
    }
    head->Rewind(); // every attempt sends the whole frame
    if (code == update::kBoot) {
        NetBootRequest();
        return 0;
    }
    m_link.m_ClientSocket.SendFrame(head->GetBuffer(), head->GetLength());
    while (head->NextChunk(m_SendReportBuffer)) {
        if (m_link.m_NetSocket.Send(m_SendReportBuffer, kReportSize))
            continue;
        m_link.m_NetSocket.Close();
        if (!m_link.WorkerSleep(m_timing.netSendFailPause))
            return 0;
        if (!NetLinkUp()) {
            NetUpdateLost();
            return 0;
        }
        m_link.m_NetSocket.Connect();
        head->Rewind();
        return 0; // the next pass sends it again, on the new connection
    }
    return 1;
}

void CFirmwareUpdate::NetBootRequest()
{
    BYTE pattern[update::kBootPatternSize];
    update::FillBootPattern(pattern);
    bool shown = false;
    while (NetLinkUp()) {
        if (!m_link.m_NetSocket.Send(pattern, update::kBootPatternSize)) {
            m_link.m_NetSocket.Close();
            if (!m_link.WorkerSleep(m_timing.netReconnectPause))
                return;
            m_link.m_NetSocket.Connect();
        }
        if (!shown) {
            ShowStatus("连接网络", "Connected NetWork");
            shown = true;
        }
        if (m_link.SinceCycleStart() > m_timing.netBootWindow) {
            m_link.m_Command.PopCommand();
            return;
        }
        if (!m_link.WorkerSleep(m_timing.bootPatternPause))
            return;
    }
}

int CFirmwareUpdate::NetFirmwareRead()
{
    const int code = g_nCurrentUpdateCode;
    if (code == update::kEnd) {
        m_link.m_Command.OnUpdateEndOverNet();
        return 1;
    }
    if (code == update::kErase)
        ShowStatus("擦除中......", "Erasing......");
    if (const FirmwareTiming::ReplyWait* wait = m_timing.WaitFor(code); wait && wait->net.count() > 0)
        m_link.m_NetSocket.SetRecvTimeout(int(wait->net.count()));
    if (!NetLinkUp())
        return 0;

    bool reconnected = false;
    for (;;) {
        int length = 0;
        const int result = m_link.m_NetSocket.RecvSmall(length);
        if (ConnectionEnded(result, length)) {
            if (!m_link.WorkerSleep(m_timing.netReconnectPause))
                return 1;
            if (NetLinkUp())
                NetReconnect();
            else
                PostToView(WM_LINK_LOST, 0, 0);
            return 1;
        }
        if (result == kNetTimedOut) {
            if (!NetLinkUp()) {
                PostToView(WM_LINK_LOST, 0, 0);
                return 1;
            }
            NetReconnect();
            reconnected = true;
        }
        if (length <= 0)
            return 0;
        if (m_link.m_Command.FeedNetBytes(g_NetRecvBuffer, length))
            return 1;
        // An update-step reply means "busy" only while erasing; to any other step it is a refusal.
        const std::shared_ptr<CSendData> head = m_link.m_Command.GetHead();
        if (head && head->GetBusyReply() && code != update::kErase) {
            NetUpdateLost();
            return 0;
        }
        if (reconnected)
            return 1;
    }
}

/*
 * Keeps the hooks of a client socket that has no descriptor of its own, so each call that needs
 * one, or needs an owner, returns without doing anything. Received bytes go into the shared
 * network receive buffer. Stamp and OnMessagePending form a one-second deadline for a blocking
 * call.
 */
#include "device/net/ClientSocket.h"

#include "device/net/Net_Socket.h"
#include "device/protocol/KTVCommand.h"

#include <sys/socket.h>
#include <unistd.h>

#include <thread>

std::atomic<int> g_bClientSocketFeed{0};

namespace {
constexpr UINT kStampTimerId = 1;
}

CClientSocket::~CClientSocket()
{
    Close();
}

void CClientSocket::Close()
{
    if (m_hSocket >= 0)
        ::close(m_hSocket);
    m_hSocket = -1;
}

// Clearing the stamp here means that any receive cancels a pending deadline.
void CClientSocket::OnReceive()
{
    m_bStamped = false;
    if (m_hSocket < 0)
        return;
    const ssize_t n = ::recv(m_hSocket, g_NetRecvBuffer, kNetRecvBufferSize, MSG_DONTWAIT);
    if (!g_bClientSocketFeed || !m_pOwner)
        return;
    if (n > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (n > 0 && m_pOwner->FeedNetBytes(g_NetRecvBuffer, int(n)))
        m_bFrameComplete = true;
}

bool CClientSocket::OnMessagePending()
{
    // More than one second after a stamp, the stamp is cleared and the blocking call is told to
    // stop; without a stamp the call may go on.
    if (m_bStamped && std::chrono::steady_clock::now() - m_start > std::chrono::seconds(1)) {
        KillStampTimer();
        return false;
    }
    return true;
}

UINT CClientSocket::Stamp()
{
    m_start = std::chrono::steady_clock::now();
    m_bStamped = true;
    m_nTimerId = kStampTimerId;
    return m_nTimerId;
}

void CClientSocket::KillStampTimer()
{
    m_bStamped = false;
    m_nTimerId = 0;
}

void CClientSocket::ReceiveAll()
{
    if (m_hSocket >= 0)
        ::recv(m_hSocket, g_NetRecvBuffer, kNetRecvBufferSize, MSG_DONTWAIT);
}

void CClientSocket::SendFrame(const BYTE*, int) {}

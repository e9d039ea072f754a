#pragma once
// The TCP client to the device's access point, its subnet test and ping, and the link watchdog's pass.
#include "model/records/LinkStateFlags.h"
#include "platform/Messages.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {
class SettingsStore;
}

class CPing_Net_Thread;
struct sockaddr_in;

constexpr int kNetRecvBufferSize = 400;
extern BYTE g_NetRecvBuffer[kNetRecvBufferSize];
extern std::atomic<int> g_bUpdateDone;   // the last update step was answered; the device is restarting
extern std::atomic<int> g_nDevicePort;

// Receive results that the cycles tell apart (the numbers of the socket library the program was designed on).
constexpr int kNetWouldBlock = 10035;
constexpr int kNetConnAborted = 10053;
constexpr int kNetConnReset = 10054;
constexpr int kNetTimedOut = 10060;

// A receive that found the connection ended: a reset, or a read of 0 bytes (the peer closed it in an orderly way).
inline bool ConnectionEnded(int result, int length)
{
    return result == kNetConnReset || (result == 0 && length == 0);
}

// The device's address, read by the worker and the watchdog, written by the user-interface thread.
QString DeviceIp();
void SetDeviceAddress(const QString& ip, int port);
// Resolves the address from VRQA730_DEVICE_ADDRESS, the settings, or the built-in default; the program does it
// at start-up, before the watchdog first looks for the device.
void LoadDeviceAddress(const platform::SettingsStore& settings);

class CNet_Socket {
public:
    static constexpr int kDefaultPort = 8899;

    CNet_Socket();
    ~CNet_Socket();
    CNet_Socket(const CNet_Socket&) = delete;
    CNet_Socket& operator=(const CNet_Socket&) = delete;

    // Where WM_NET_REACHABLE goes (the main view).
    void SetNotifyWindow(platform::Hwnd hwnd) { m_notifyWnd = hwnd; }

    // Pings the device and connects; 0 when it is not reachable, does not answer, or the connect was cancelled.
    int Connect();
    // From another thread: cuts short a connect in progress (its ping and its TCP connect) and refuses further
    // connects until AllowConnects (a stop of the worker that may be connecting).
    void CancelConnects();
    void AllowConnects();
    int Close();
    bool IsOpen() const { return m_hSocket.load() >= 0; }
    int Send(const BYTE* data, int length, int flags = 0);
    int Recv(int& length);      // up to 400 bytes into g_NetRecvBuffer
    int RecvSmall(int& length); // up to 16 bytes
    int SetRecvTimeout(int ms);

    int IsDeviceSubnetReachable();
    int FindAdapterInDeviceSubnet();
    int Ping(int cancelFd = -1);
    int CheckLink(std::atomic<int>* running);

    void StartPing();
    void StopPing(BOOL keepThread);
    // The watchdog's timer runs (between StartPing and StopPing).
    bool IsPingRunning() const;

    int IsReachable() const { return m_bReachable; }
    // Forgets the device's reachability: the next watchdog pass pings it and reports it again.
    void ClearReachable() { m_bReachable = 0; }
    QString AdapterIP() const;
    QString AdapterMask() const;

    // Wakes a watchdog pass out of its pauses (used when the watchdog is stopped).
    void WakeWatchdogPass();

    // Test seams: the adapter list and the ping are the system's unless replaced.
    struct Probes {
        std::function<std::vector<std::pair<QString, QString>>()> adapters; // (ip, mask) pairs
        std::function<bool(const QString&)> ping;
    };
    void SetProbes(Probes probes) { m_probes = std::move(probes); }
    void SetTimeoutsForTesting(int sendMs, int recvMs);

private:
    int ReceiveInto(int capacity, int& length);
    // Connects the socket within the send time-out, unless the cancel descriptor becomes readable first.
    bool ConnectWithin(int fd, const sockaddr_in& address);
    // Sleeps, but returns early when the running flag clears; false when it did.
    bool PauseWhileRunning(std::chrono::milliseconds duration, std::atomic<int>* running);

    std::atomic<int> m_hSocket{-1};
    std::unique_ptr<CPing_Net_Thread> m_pPingThread;
    std::atomic<int> m_bReachable{0};
    int m_nSendTimeout = 1000;
    int m_nRecvTimeout = 1000;
    QByteArray m_szPingOutput;
    mutable std::mutex m_adapterMutex;
    QString m_strAdapterMask;
    QString m_strAdapterIP;
    std::atomic<int> m_bReachableNext{0};
    std::atomic<platform::Hwnd> m_notifyWnd{0};
    Probes m_probes;

    std::mutex m_pauseMutex;
    std::condition_variable m_pauseWake;

    int m_cancelFd = -1; // readable while connects are cancelled
    std::atomic<bool> m_connectsCancelled{false};
};

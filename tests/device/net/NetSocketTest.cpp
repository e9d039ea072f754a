/*
 * Tests CNet_Socket against a real TCP listener on the loopback address, with the adapter list and
 * the ping replaced by test lambdas through SetProbes. The fixture points the device address at
 * the listener's port in SetUp and restores the default port in TearDown, because that address is
 * global. MakeReachable runs one watchdog pass with CheckLink on the test thread while a helper
 * thread waits for IsReachable, clears the running flag and wakes the pass so CheckLink returns.
 * The NetWatchdog tests start the watchdog with StartPing and count WM_NET_REACHABLE posts in a
 * RecordingReceiver.
 */
#include "device/link/LinkMessages.h"
#include "device/net/Net_Socket.h"
#include "support/RecordingReceiver.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

using namespace std::chrono_literals;
using testing_support::RecordingReceiver;
using testing_support::WaitUntil;

namespace {

// A TCP listener on 127.0.0.1 with an ephemeral port that accepts one client.
class LoopbackListener {
public:
    // sin_port stays zero from the value-initialised sockaddr_in, so bind lets the kernel pick a
    // free port; the backlog of 1 holds the single pending connection until Accept.
    LoopbackListener()
    {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(m_fd, 1);
        socklen_t len = sizeof a;
        // getsockname is the only way to learn the port chosen for the zero-port bind.
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
    }
    ~LoopbackListener()
    {
        if (m_client >= 0)
            close(m_client);
        close(m_fd);
    }
    int Port() const { return m_port; }
    // Blocks until a client is pending, so it must follow a successful Connect; the fd is kept so
    // the destructor closes it.
    int Accept() { return m_client = accept(m_fd, nullptr, nullptr); }
    // Aborts the accepted connection, so the socket under test sees a reset instead of an orderly
    // end of stream; m_client becomes -1 so the destructor does not close it again.
    void Reset()
    {
        linger l{1, 0}; // close with RST
        setsockopt(m_client, SOL_SOCKET, SO_LINGER, &l, sizeof l);
        close(m_client);
        m_client = -1;
    }

private:
    // -1 marks "no accepted client", which the destructor checks before closing.
    int m_fd = -1, m_client = -1, m_port = 0;
};

// A socket whose reachability checks are answered by the test, so that Connect goes straight to the socket.
struct LoopbackSocket : CNet_Socket {
    explicit LoopbackSocket(std::function<bool(const QString&)> ping = [](const QString&) { return true; })
    {
        SetProbes({[] { return std::vector<std::pair<QString, QString>>{{"127.0.0.1", "255.0.0.0"}}; },
                   std::move(ping)});
    }
};

class NetSocketTest : public ::testing::Test {
protected:
    // Every test connects to the listener's ephemeral port rather than the device's default port.
    void SetUp() override { SetDeviceAddress("127.0.0.1", listener.Port()); }
    void TearDown() override { SetDeviceAddress("127.0.0.1", CNet_Socket::kDefaultPort); }

    // Marks the device reachable the way the watchdog does: its pass is stopped once it has found the device.
    void MakeReachable(CNet_Socket& s)
    {
        std::atomic<int> running{1};
        // CheckLink loops on the calling thread until running reaches 0, so the helper thread must
        // be the one that stops it.
        std::thread stopper([&] {
            WaitUntil([&] { return s.IsReachable() != 0; });
            running = 0;
            // Wakes the pass from its pause so CheckLink returns at once instead of waiting out
            // the pause.
            s.WakeWatchdogPass();
        });
        s.CheckLink(&running);
        stopper.join();
    }

    LoopbackListener listener;
};

} // namespace

TEST_F(NetSocketTest, ConnectsOnlyToAReachableDeviceAndCarriesBytesBothWays)
{
    LoopbackSocket s;
    // No watchdog pass has run yet, so IsReachable is 0 and Connect refuses without touching the
    // network.
    EXPECT_EQ(s.Connect(), 0) << "not reachable yet";
    MakeReachable(s);
    ASSERT_EQ(s.IsReachable(), 1);
    ASSERT_EQ(s.Connect(), 1);
    // Accept is called after Connect; the pending connection waits in the listener's backlog.
    const int peer = listener.Accept();

    const BYTE frame[] = {0x78, 0x78, 0x78, 0xEE, 0xA2};
    ASSERT_EQ(s.Send(frame, int(sizeof frame)), 1);
    BYTE got[8] = {};
    // The 8-byte buffer would show any extra bytes; exactly the 5 frame bytes must arrive
    // unchanged.
    ASSERT_EQ(recv(peer, got, sizeof got, 0), ssize_t(sizeof frame));
    EXPECT_EQ(got[4], 0xA2);

    ::send(peer, "\x78\x78\x78\xEE\x51", 5, 0);
    int length = 0;
    // Recv returns the byte count, also stores it in length, and leaves the data in the global
    // g_NetRecvBuffer.
    EXPECT_EQ(s.Recv(length), 5);
    EXPECT_EQ(length, 5);
    EXPECT_EQ(g_NetRecvBuffer[4], 0x51);
}

TEST_F(NetSocketTest, ReceiveFailuresMapToTheCyclesCases)
{
    LoopbackSocket s;
    MakeReachable(s);
    // 200 ms time-outs make the silent-device case finish quickly.
    s.SetTimeoutsForTesting(200, 200);
    ASSERT_EQ(s.Connect(), 1);
    listener.Accept();

    int length = 0;
    // The peer sends nothing, so the receive time-out expires and length is set to -1.
    EXPECT_EQ(s.Recv(length), kNetTimedOut) << "a silent device: the receive time-out";
    EXPECT_EQ(length, -1);

    listener.Reset();
    // Gives the RST time to arrive before Recv, so the reset is seen rather than another time-out.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(s.Recv(length), kNetConnReset);
    const BYTE byte = 0;
    EXPECT_EQ(s.Send(&byte, 1), 0) << "a send on a reset connection fails without a signal";
}

TEST_F(NetSocketTest, AFailedPingRefusesTheConnect)
{
    std::atomic<bool> answer{true};
    // The ping result can be switched after reachability is established, because Connect pings
    // again before opening.
    LoopbackSocket s([&](const QString&) { return answer.load(); });
    MakeReachable(s);
    // IsReachable stays 1, yet Connect must refuse once the ping fails, and no socket may be left
    // open.
    answer = false;
    EXPECT_EQ(s.Connect(), 0);
    EXPECT_FALSE(s.IsOpen());
}

TEST(NetWatchdog, ReportsAReachableDeviceOnceAndAgainAfterLeavingTheSubnet)
{
    RecordingReceiver view;
    std::atomic<bool> inSubnet{true};
    std::atomic<int> pings{0};
    CNet_Socket s;
    s.SetProbes({[&] {
                     return std::vector<std::pair<QString, QString>>{
                         {"192.0.2.1", "255.255.255.0"}, {inSubnet ? "127.0.0.1" : "198.51.100.1", "255.0.0.0"}};
                 },
                 [&](const QString&) { return ++pings, true; }});
    SetDeviceAddress("127.0.0.1", CNet_Socket::kDefaultPort);
    s.SetNotifyWindow(view.GetSafeHwnd());
    s.StartPing();
    // Still only one notice and one ping are expected after the restart.
    s.StartPing(); // a restart replaces the timer
    ASSERT_TRUE(view.WaitFor(WM_NET_REACHABLE, 1));
    std::this_thread::sleep_for(1200ms); // further passes: no more pings while the device stays reachable
    // Lets posts already queued reach the receiver before they are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(view.Count(WM_NET_REACHABLE), 1);
    EXPECT_EQ(pings, 1);
    EXPECT_EQ(s.IsReachable(), 1);

    inSubnet = false;
    // Polls for up to 40 × 100 ms = 4 s for the watchdog to notice the device left the subnet.
    for (int i = 0; i < 40 && s.IsReachable(); ++i)
        std::this_thread::sleep_for(100ms);
    EXPECT_EQ(s.IsReachable(), 0);
    inSubnet = true;
    // Re-entering the subnet makes the device reachable again and posts a second notice, two in
    // total.
    EXPECT_TRUE(view.WaitFor(WM_NET_REACHABLE, 2));
    s.StopPing(FALSE);
}

// The view connects as soon as the notice arrives, so the device must count as reachable by then, even when the
// watchdog is stopped right after it posted (here during the pause of a device restarting after an update).
TEST_F(NetSocketTest, TheDeviceCountsAsReachableWhenTheViewHearsOfIt)
{
    RecordingReceiver view;
    std::atomic<bool> pinged{false};
    // The assignment yields true, so the ping both records that it ran and answers yes.
    LoopbackSocket s([&](const QString&) { return pinged = true; });
    s.SetNotifyWindow(view.GetSafeHwnd());
    g_bUpdateDone = 1;
    std::atomic<int> running{1};
    std::thread stopper([&] {
        // Stops the watchdog as soon as the ping has happened, the earliest point at which
        // reachability could be set.
        WaitUntil([&] { return pinged.load(); });
        running = 0;
        s.WakeWatchdogPass();
    });
    s.CheckLink(&running);
    stopper.join();
    ASSERT_TRUE(view.WaitFor(WM_NET_REACHABLE, 1));
    // The notice must not arrive before IsReachable is 1, or the view's immediate Connect would be
    // refused.
    EXPECT_EQ(s.IsReachable(), 1);
    EXPECT_EQ(s.Connect(), 1);
}

TEST(NetWatchdog, StopDuringAPingReturnsWhenThePassEnds)
{
    std::atomic<int> pingsStarted{0}, pingsEnded{0};
    CNet_Socket s;
    s.SetProbes({[] { return std::vector<std::pair<QString, QString>>{{"127.0.0.1", "255.0.0.0"}}; },
                 [&](const QString&) {
                     ++pingsStarted;
                     std::this_thread::sleep_for(300ms);
                     ++pingsEnded;
                     return false;
                 }});
    SetDeviceAddress("127.0.0.1", CNet_Socket::kDefaultPort);
    s.StartPing();
    // Waits until a pass is inside its ping before stopping.
    while (pingsStarted == 0)
        std::this_thread::sleep_for(5ms);
    const auto before = std::chrono::steady_clock::now();
    // StopPing(TRUE) must block until the running ping ends (pingsEnded is 1), but must return in
    // under 900 ms, before the pass's one-second pause would be over.
    s.StopPing(TRUE);
    EXPECT_EQ(pingsEnded, 1) << "the stop waited for the pass";
    EXPECT_LT(std::chrono::steady_clock::now() - before, 900ms) << "and not for the pass's one-second pause";
    // A further 700 ms with no new ping shows no pass starts after the stop.
    std::this_thread::sleep_for(700ms);
    EXPECT_EQ(pingsStarted, 1) << "no pass after the stop";
}

#include "device/link/ChangePumpSource.h"
#include "device/link/DeviceLink.h"
#include "device/link/LinkFlags.h"
#include "device/link/LinkMessages.h"
#include "device/protocol/DeviceMessages.h"
#include "device/protocol/FrameBuilders.h"
#include "model/document/SessionState.h"
#include "model/image/ByteOrder.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/RecordFlags.h"
#include "support/FinishesUnaided.h"
#include "support/ProcessCpuTime.h"
#include "support/RecordingReceiver.h"
#include "support/WaitUntil.h"
#include "support/emulator/TcpEmulatorServer.h"

#include <QFile>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

using namespace std::chrono_literals;
using testing_support::WaitUntil;
using emulator::DeviceEmulator;
using emulator::Fault;
using emulator::TcpEmulatorServer;
using testing_support::RecordingReceiver;

namespace {

constexpr int kPollType = 7; // the builder's name for the status poll, a system read of sub-command 3
bool IsPoll(const emulator::WireFrame& f)
{
    return f.type == 9 && f.channel == 3;
}

// A loopback listener whose accept queue is full: a further connect to it gets no answer and waits.
class JammedListener {
public:
    JammedListener()
    {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(m_listener, 0) != 0 ||
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&a), &size) != 0)
            return;
        m_port = ntohs(a.sin_port);
        m_filler = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (connect(m_filler, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
            m_port = 0;
    }
    ~JammedListener() { Close(); }
    int Port() const { return m_port; }
    // A connect to this listener is under way (a socket in SYN_SENT towards it).
    bool ConnectPending() const
    {
        QFile table(QStringLiteral("/proc/net/tcp"));
        if (!table.open(QIODevice::ReadOnly))
            return false;
        const QByteArray remote = ":" + QByteArray::number(m_port, 16).toUpper().rightJustified(4, '0') + " 02 ";
        return table.readAll().contains(remote);
    }
    void Close()
    {
        for (int* fd : {&m_filler, &m_listener})
            if (*fd >= 0)
                close(std::exchange(*fd, -1));
    }

private:
    int m_listener = -1;
    int m_filler = -1;
    int m_port = 0;
};

// A connected Wi-Fi link to the emulator on loopback, made the way the program makes it: the watchdog reports the
// device reachable, then the socket connects and the worker starts its data cycles.
class NetLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Listening());
        SetDeviceAddress("127.0.0.1", server.Port());
        link.SetChangeSource([this] {
            ++fetches;
            return MakeBlockFrame(kPollType, 0, 0);
        });
        link.m_NetSocket.SetTimeoutsForTesting(1000, 300);
        // The real adapter list (loopback is in the device's subnet); the emulator answers the ping, so that the
        // tests do not depend on a machine that allows ping (the system ping has its own test).
        link.m_NetSocket.SetProbes({nullptr, [](const QString&) { return true; }});
        link.m_NetSocket.StartPing();
        ASSERT_TRUE(view.WaitFor(WM_NET_REACHABLE, 1, 10s));
        link.m_NetSocket.StopPing(TRUE);
        ASSERT_EQ(link.m_NetSocket.Connect(), 1);
        g_nLinkType = 2;
        g_bNetConnected = 1;
    }

    void TearDown() override
    {
        link.StopIoThread(TRUE);
        link.m_NetSocket.StopPing(TRUE);
        link.m_NetSocket.Close();
        g_nLinkType = 0;
        g_bNetConnected = 0;
        g_bEmptyReply = 0;
    }

    int Polls() const
    {
        int n = 0;
        for (const auto& f : device.ReceivedFrames())
            n += IsPoll(f);
        return n;
    }

    RecordingReceiver view;
    DeviceEmulator device;
    TcpEmulatorServer server{device};
    CDeviceLink link{view.GetSafeHwnd()};
    std::atomic<int> fetches{0};
};

} // namespace

TEST_F(NetLinkTest, AnIdleLinkAlternatesFetchingAndExchangingStatusPolls)
{
    link.StartIoThread();
    ASSERT_TRUE(WaitUntil([&] { return Polls() >= 5; }));
    link.StopIoThread(TRUE);
    const int polls = Polls();
    // Every poll sent was fetched in a cycle of its own first, and each was answered and popped.
    EXPECT_GE(fetches, polls);
    EXPECT_LE(fetches, polls + 1);
    EXPECT_LE(link.m_Command.GetCount(), 1);
    EXPECT_EQ(view.Count(WM_LINK_LOST), 0);
}

TEST_F(NetLinkTest, ASilentDeviceGetsEachFrameTwiceThenTheLinkIsLost)
{
    device.SetFault(Fault::Silence, -1);
    link.SetChangeSource([this] { return ++fetches, MakeBlockFrame(kPollType, 0, 0); });
    link.StartIoThread();
    ASSERT_TRUE(view.WaitFor(WM_LINK_LOST, 1, 20s));
    EXPECT_EQ(Polls(), 2) << "sent at most twice";
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(g_bNetConnected, 0);
    EXPECT_EQ(view.Messages().back().lParam, 0);
}

TEST_F(NetLinkTest, ADroppedConnectionIsReconnectedAndTheFrameSentAgain)
{
    device.SetFault(Fault::Drop, 1);
    link.StartIoThread();
    ASSERT_TRUE(WaitUntil([&] { return server.Connections() >= 2 && Polls() >= 3; }, 20s));
    EXPECT_EQ(view.Count(WM_LINK_LOST), 0);
}

TEST_F(NetLinkTest, AConnectionTheDeviceClosesIsLostAtOnceWhenNoReconnectCanHelp)
{
    // No adapter in the device's subnet any more, so the closed connection cannot be replaced.
    link.m_NetSocket.SetProbes({[] { return std::vector<std::pair<QString, QString>>{}; },
                                [](const QString&) { return true; }});
    device.SetFault(Fault::Drop, 1);
    link.StartIoThread();
    ASSERT_TRUE(view.WaitFor(WM_LINK_LOST, 1, 20s));
    const auto messages = view.Messages();
    const auto lost = std::find_if(messages.begin(), messages.end(),
                                   [](const auto& m) { return m.message == WM_LINK_LOST; });
    EXPECT_EQ(lost->lParam, 0) << "lost as a closed connection, not by waiting out the cycle's time limit";
    EXPECT_EQ(g_bNetConnected, 0);
    EXPECT_EQ(Polls(), 1) << "nothing is sent on a connection known to be closed";
}

TEST_F(NetLinkTest, AnEmptyReplyStopsDataCyclesUntilTheNextStart)
{
    device.SetFault(Fault::EmptyReply, 1);
    link.StartIoThread();
    ASSERT_TRUE(view.WaitFor(WM_DEV_EMPTY_REPLY, 1, 10s));
    ASSERT_TRUE(WaitUntil([&] { return !link.IsIoEventSet(CDeviceLink::kDataCycle); }));
    const int sent = int(device.ReceivedFrames().size());
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(int(device.ReceivedFrames().size()), sent) << "no data cycle runs after an empty reply";

    link.StopIoThread(TRUE);
    ASSERT_EQ(link.m_NetSocket.Connect(), 1);
    g_bNetConnected = 1;
    link.StartIoThread();
    EXPECT_TRUE(WaitUntil([&] { return int(device.ReceivedFrames().size()) > sent; }));
}

TEST_F(NetLinkTest, StopReturnsPromptlyDuringTheReconnectPause)
{
    device.SetFault(Fault::Silence, -1);
    link.StartIoThread();
    // The receive has timed out: the worker has closed the socket and pauses before reconnecting.
    ASSERT_TRUE(WaitUntil([&] { return !link.m_NetSocket.IsOpen(); }));
    const auto before = std::chrono::steady_clock::now();
    link.StopIoThread(TRUE);
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1500ms);
    EXPECT_FALSE(link.HasIoThread());
}

TEST_F(NetLinkTest, StopCutsShortAReconnectThatGetsNoAnswer)
{
    JammedListener jammed;
    ASSERT_NE(jammed.Port(), 0);
    link.m_NetSocket.SetTimeoutsForTesting(60000, 300); // the reconnect's connect would wait a minute
    device.SetFault(Fault::Silence, -1);
    SetDeviceAddress("127.0.0.1", jammed.Port());
    link.StartIoThread();
    ASSERT_TRUE(WaitUntil([&] { return jammed.ConnectPending(); }, 20s));
    EXPECT_TRUE(testing_support::FinishesUnaided([&] { link.StopIoThread(TRUE); }, [&] { jammed.Close(); }));
    EXPECT_FALSE(link.m_NetSocket.IsOpen());
}

TEST_F(NetLinkTest, ARecordSetterReachesTheDevicesMemoryThroughThePump)
{
    CKTV_Data tree; // built while the record-change switch is off, as at start-up
    link.SetChangeSource(MakeChangePumpSource(tree));
    g_bRecordChanges = 1;
    link.StartIoThread();
    {
        std::lock_guard lock(g_csQueue); // the pages edit under the queue lock
        tree.GetOutData(2)->SetGain(450, TRUE);
    }
    const int gainAt = kItemOffset(kOutputBlockOffset(2), kOutItemMain) + kOutMainGain;
    EXPECT_TRUE(WaitUntil([&] { return GetU16(device.Image(0).data() + gainAt) == 450; }));
    link.StopIoThread(TRUE);
    g_bRecordChanges = 0;
    g_bPresetEdited = 0;
}

TEST(IoWorker, AChangeFetchedWhileATransferIsQueuedIsLeftForLaterNotAppendedBehindIt)
{
    RecordingReceiver view;
    CDeviceLink link(view.GetSafeHwnd());
    int fetches = 0;
    link.SetChangeSource([&] { return ++fetches, MakeBlockFrame(kPollType, 0, 0); });
    std::thread worker;
    {
        // The worker found the queue empty and fetches while the view queues a transfer whole under the lock.
        std::scoped_lock lock(g_csQueue);
        worker = std::thread([&] { link.FetchNextChange(); });
        link.m_Command.AddCommand(MakeBlockFrame(kPollType, 0, 0));
    }
    worker.join();
    EXPECT_EQ(link.m_Command.GetCount(), 1) << "nothing behind the transfer's last frame";
    EXPECT_EQ(fetches, 0) << "the change stays marked for the next empty queue";
}

TEST(IoWorker, AStartWithAWorkerRunningOnlySetsTheFlagsAndAStopEndsASuspendedWorker)
{
    RecordingReceiver view;
    CDeviceLink link(view.GetSafeHwnd());
    g_nLinkType = 3; // a link type that runs no cycles
    link.StartIoThread();
    ASSERT_TRUE(link.HasIoThread());
    EXPECT_TRUE(link.IsIoEventSet(CDeviceLink::kDataCycle));
    link.ResetIoEvent(CDeviceLink::kDataCycle);
    link.StartIoThread();
    EXPECT_FALSE(link.IsIoEventSet(CDeviceLink::kDataCycle)) << "no event is touched";
    EXPECT_EQ(link.IsConnected(), 1);

    // A fresh worker reports itself active only once it runs: suspend it after that, or its first pass
    // would overwrite the suspended state this test reads.
    ASSERT_TRUE(WaitUntil([&] { return link.IsIoActive() == 1; }));
    link.SuspendIoThread();
    EXPECT_TRUE(WaitUntil([&] { return link.IsIoActive() == 0; }));
    EXPECT_EQ(link.StopIoThread(TRUE), 1);
    EXPECT_EQ(link.IsConnected(), 0);
    EXPECT_EQ(g_bUsbOpen, 0);
    link.m_NetSocket.StopPing(TRUE);
    g_nLinkType = 0;
}

TEST(IoWorker, AFirmwareCycleWithNeitherUsbNorNetworkLinkPausesInsteadOfSpinning)
{
    for (const int linkType : {0, 3}) {
        SCOPED_TRACE(linkType);
        RecordingReceiver view;
        CDeviceLink link(view.GetSafeHwnd());
        g_nLinkType = linkType;
        g_bFirmwareMode = 1;
        link.StartIoThread();
        ASSERT_TRUE(link.IsIoEventSet(CDeviceLink::kFirmwareCycle));
        const auto cpuBefore = testing_support::ProcessCpuTime();
        std::this_thread::sleep_for(500ms);
        EXPECT_LT(testing_support::ProcessCpuTime() - cpuBefore, 50ms) << "the worker spun on its firmware event";
        EXPECT_EQ(link.StopIoThread(TRUE), 1);
        link.m_NetSocket.StopPing(TRUE);
    }
    g_nLinkType = 0;
    g_bFirmwareMode = 0;
}

#include "support/ConnectedLink.h"

#include "device/link/DeviceLink.h"
#include "device/link/LinkFlags.h"
#include "device/net/Net_Socket.h"
#include "device/sync/DeviceSync.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/records/LinkStateFlags.h"
#include "model/records/RecordFlags.h"
#include "support/IdleLink.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <thread>

namespace testing_support {

ConnectedLink::ConnectedLink(CDeviceLink& link, CDeviceSync& sync, PumpPending pumpPending)
    : m_link(link), m_sync(sync), m_pumpPending(std::move(pumpPending))
{
}

ConnectedLink::~ConnectedLink()
{
    Close();
}

bool ConnectedLink::WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

bool ConnectedLink::Connect(std::chrono::milliseconds limit)
{
    if (!server.Listening())
        return false;
    SetDeviceAddress(QString::fromStdString(server.Host()), server.Port());
    // The link is ours before the watchdog runs: a view it reports to refuses to connect while a link type is set,
    // so its reachable notice, handed out in the waits below, cannot open the socket under this connect.
    g_nLinkType = 2;
    CNet_Socket& net = m_link.m_NetSocket;
    net.SetTimeoutsForTesting(1000, 1000);
    // The emulator answers the watchdog's probe itself: no system ping is needed.
    net.SetProbes({nullptr, [](const QString&) { return true; }});
    net.StartPing();
    const bool reachable = WaitFor([&net] { return net.IsReachable() != 0; }, limit);
    net.StopPing(TRUE);
    if (!reachable || net.Connect() != 1)
        return false;

    std::fill(std::begin(g_DeviceVersion), std::end(g_DeviceVersion), std::uint8_t(0));
    m_link.m_nProgressCount = 0;
    m_link.SetConnected(1);
    {
        std::scoped_lock lock(g_csQueue);
        g_bNetConnected = 1;
        m_sync.ReadSystemData(0);
    }
    m_link.StartIoThread();
    if (!WaitFor([] { return g_DeviceVersion[0] != 0; }, limit) || !WaitUntilSent(limit))
        return false;
    m_sync.CheckDeviceIdentity();
    return g_bRecordChanges != 0 && WaitUntilSent(limit);
}

bool ConnectedLink::WaitUntilSent(std::chrono::milliseconds limit)
{
    return WaitUntilSentEverything(m_link, m_pumpPending, device, [] { QCoreApplication::processEvents(); }, limit);
}

void ConnectedLink::Close()
{
    m_link.StopIoThread(TRUE);
    m_link.m_NetSocket.StopPing(TRUE);
    m_link.m_NetSocket.Close();
    g_nLinkType = 0;
    g_bNetConnected = 0;
    g_bRecordChanges = 0;
}

} // namespace testing_support

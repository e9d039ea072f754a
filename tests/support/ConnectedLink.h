#pragma once
// A device link that is up: the device emulator served over loopback TCP, and the link (the main view's, or a
// test's own) connected to it the way the program connects over Wi-Fi: the watchdog finds the device, the socket
// connects, the handshake and identity are read, the identity is accepted and the full read has run. Pages and
// the view under test can then follow an edit to the emulator's memory.
#include "support/IdleLink.h"
#include "support/emulator/DeviceEmulator.h"
#include "support/emulator/TcpEmulatorServer.h"

#include <chrono>
#include <functional>

class CDeviceLink;
class CDeviceSync;

namespace testing_support {

class ConnectedLink {
public:
    // `pumpPending`: whether the link's change pump has a change to send (the view's link has a pump); empty for a
    // link without one.
    ConnectedLink(CDeviceLink& link, CDeviceSync& sync, PumpPending pumpPending = {});
    ~ConnectedLink();
    ConnectedLink(const ConnectedLink&) = delete;
    ConnectedLink& operator=(const ConnectedLink&) = delete;

    // Connects and waits for the start-up reads to finish; false when a step did not come within the limit.
    bool Connect(std::chrono::milliseconds limit = std::chrono::seconds(20));
    // Stops the worker (never under g_csQueue) and closes the socket.
    void Close();
    // Runs the caller's event loop until every change made before has reached the device and been answered.
    bool WaitUntilSent(std::chrono::milliseconds limit = std::chrono::seconds(30));

    emulator::DeviceEmulator device;
    emulator::TcpEmulatorServer server{device};

private:
    bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit);

    CDeviceLink& m_link;
    CDeviceSync& m_sync;
    PumpPending m_pumpPending;
};

} // namespace testing_support

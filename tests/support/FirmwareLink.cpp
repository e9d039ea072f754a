/*
 * Helpers for whole-update tests drive a CDeviceLink against the emulator. ReachEmulator points
 * the link at the loopback server and waits for the watchdog's reachable message. The Open
 * functions connect the transport, set the link globals and start the worker in firmware-update
 * mode. UpdateOutcome waits for done or link-lost. The reconnect helpers close the link, open it
 * again and prove it works with one status poll in ordinary cycles. Each close stops the I/O
 * thread before touching the transport.
 */
#include "support/FirmwareLink.h"

#include "device/link/DeviceLink.h"
#include "device/link/LinkFlags.h"
#include "device/link/LinkMessages.h"
#include "device/protocol/DeviceMessages.h"
#include "device/protocol/FrameBuilders.h"
#include "device/protocol/FrameFormat.h"
#include "device/usb/UsbLink.h"
#include "support/RecordingReceiver.h"
#include "support/WaitUntil.h"
#include "support/emulator/DeviceEmulator.h"
#include "support/emulator/TcpEmulatorServer.h"

using namespace std::chrono_literals;

namespace testing_support {

bool ReachEmulator(CDeviceLink& link, emulator::TcpEmulatorServer& server, RecordingReceiver& receiver)
{
    if (!server.Listening())
        return false;
    SetDeviceAddress(QString::fromStdString(server.Host()), server.Port());
    link.m_NetSocket.SetTimeoutsForTesting(1000, 300);
    // The probe always succeeds, so the watchdog needs no system ping to report the emulator
    // reachable.
    link.m_NetSocket.SetProbes({nullptr, [](const QString&) { return true; }});
    link.m_NetSocket.StartPing();
    const bool reached = receiver.WaitFor(WM_NET_REACHABLE, 1, 10s);
    link.m_NetSocket.StopPing(TRUE);
    // Cleared so that later waits count only messages that come after the link was reached.
    receiver.Clear();
    return reached;
}

namespace {

void StartFirmwareCycles(CDeviceLink& link)
{
    // The queue is emptied before firmware mode is set and the worker starts, so no frame queued
    // earlier goes out in firmware cycles.
    link.m_Command.ClearQueue();
    g_bFirmwareMode = 1;
    link.StartIoThread();
}

} // namespace

bool OpenNetForUpdate(CDeviceLink& link)
{
    if (link.m_NetSocket.Connect() != 1)
        return false;
    g_nLinkType = 2;
    g_bNetConnected = 1;
    StartFirmwareCycles(link);
    return true;
}

bool OpenUsbForUpdate(CDeviceLink& link, CUsbLink& usb)
{
    // The USB link type is set before ConnectUsb runs and stays set when the connect fails.
    g_nLinkType = 1;
    if (usb.ConnectUsb() != 1)
        return false;
    StartFirmwareCycles(link);
    return true;
}

void CloseNetLink(CDeviceLink& link)
{
    link.StopIoThread(TRUE);
    link.m_NetSocket.StopPing(TRUE);
    link.m_NetSocket.Close();
    g_bNetConnected = 0;
}

void CloseUsbLink(CDeviceLink& link, CUsbLink& usb)
{
    link.StopIoThread(TRUE);
    usb.CloseHidDevice();
    usb.DeleteUsbPathValue();
    g_nLinkType = 0;
}

UINT UpdateOutcome(RecordingReceiver& receiver, std::chrono::milliseconds limit)
{
    UINT outcome = 0;
    WaitUntil(
        [&] {
            // When both messages have come, firmware-done is the one reported.
            outcome = receiver.Count(WM_DEV_FIRMWARE_DONE) ? WM_DEV_FIRMWARE_DONE
                      : receiver.Count(WM_LINK_LOST)     ? WM_LINK_LOST
                                                         : 0;
            return outcome != 0;
        },
        limit);
    return outcome;
}

bool StatusPollAnswered(CDeviceLink& link, RecordingReceiver& receiver)
{
    // Firmware mode is cleared and the queue holds only the poll; the worker is stopped after the
    // wait whether or not the answer came.
    g_bFirmwareMode = 0;
    receiver.Clear();
    link.m_Command.ClearQueue();
    link.m_Command.AddCommand(MakeBlockFrame(frame::kTypeStatusPoll, 0, 0));
    link.StartIoThread();
    const bool answered = receiver.WaitFor(WM_DEV_SYSTEM_DATA_RECEIVED, 1, 10s);
    link.StopIoThread(TRUE);
    return answered;
}

bool NetConnectsAgain(CDeviceLink& link, RecordingReceiver& receiver)
{
    link.StopIoThread(TRUE);
    link.m_NetSocket.Close();
    // Connect is retried until it succeeds or 5 s pass.
    if (!WaitUntil([&] { return link.m_NetSocket.Connect() == 1; }, 5s))
        return false;
    g_bNetConnected = 1;
    return StatusPollAnswered(link, receiver);
}

bool UsbConnectsAgain(CDeviceLink& link, CUsbLink& usb, emulator::DeviceEmulator& device,
                      RecordingReceiver& receiver)
{
    CloseUsbLink(link, usb);
    // The emulator is made available again before ConnectUsb, so the fake HID device can be
    // opened.
    device.Reconnect(); // back from its restart
    g_nLinkType = 1;
    return usb.ConnectUsb() == 1 && StatusPollAnswered(link, receiver);
}

} // namespace testing_support

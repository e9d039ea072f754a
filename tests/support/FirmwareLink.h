#pragma once
// Shared set-up of the whole-update tests against the emulator's firmware loader: the link reaching the emulator
// over loopback TCP or the fake HID device and reopened in firmware-update mode, the update's outcome, and the
// status poll that shows the link works again afterwards.
#include "platform/WinTypes.h"

#include <chrono>

class CDeviceLink;
class CUsbLink;

namespace emulator {
class DeviceEmulator;
class TcpEmulatorServer;
} // namespace emulator

namespace testing_support {

class RecordingReceiver;

// The watchdog finds the emulator on its loopback port; the receiver's messages are cleared afterwards.
bool ReachEmulator(CDeviceLink& link, emulator::TcpEmulatorServer& server, RecordingReceiver& receiver);

// The link reopened in firmware-update mode, as the view does it for the update dialog: the queue emptied,
// g_bFirmwareMode set, the worker started.
bool OpenNetForUpdate(CDeviceLink& link);
bool OpenUsbForUpdate(CDeviceLink& link, CUsbLink& usb);

// The view's closes: the worker stopped first, then the transport.
void CloseNetLink(CDeviceLink& link);
void CloseUsbLink(CDeviceLink& link, CUsbLink& usb);

// WM_DEV_FIRMWARE_DONE or WM_LINK_LOST, whichever the receiver has got; 0 when neither came within the limit.
UINT UpdateOutcome(RecordingReceiver& receiver, std::chrono::milliseconds limit = std::chrono::seconds(20));

// Out of firmware-update mode, a status poll answered in ordinary data cycles: the link works again.
bool StatusPollAnswered(CDeviceLink& link, RecordingReceiver& receiver);

// The link closed and opened again (the USB device back from its restart), then a status poll answered.
bool NetConnectsAgain(CDeviceLink& link, RecordingReceiver& receiver);
bool UsbConnectsAgain(CDeviceLink& link, CUsbLink& usb, emulator::DeviceEmulator& device,
                      RecordingReceiver& receiver);

} // namespace testing_support

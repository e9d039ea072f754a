/*
 * Builds the description of the open link's device that the mute marks are keyed by: an address
 * prefixed by its link kind, plus the identity bytes the device reported.
 */
#include "device/sync/LinkedDevice.h"

#include "device/link/LinkFlags.h"
#include "device/net/DeviceIp.h"
#include "device/net/Net_Socket.h"
#include "device/serial/SerialState.h"
#include "device/usb/HidPaths.h"
#include "model/image/PresetImage.h"

LinkedDevice CurrentLinkedDevice()
{
    LinkedDevice device;
    switch (g_nLinkType.load()) {
    case 1: device.address = QStringLiteral("usb ") + g_strHidPath; break;
    case 2: device.address = QStringLiteral("net %1:%2").arg(DeviceIp()).arg(g_nDevicePort.load()); break;
    case 3: device.address = QStringLiteral("serial ") + g_strComPort; break;
    // Any other link type leaves the address empty, so only the identity tells such devices apart.
    default: break;
    }
    device.identity = QByteArray(reinterpret_cast<const char*>(g_DeviceVersion), kDeviceVersionTextSize);
    return device;
}

#pragma once
// Where the device's network link points: the VRQA730_DEVICE_ADDRESS environment variable ("host" or
// "host:port"), then the settings value, then the built-in default.
#include <QString>

#include <cstdint>

namespace platform {

class SettingsStore;

struct DeviceAddress {
    QString host;
    std::uint16_t port = 0;
};

// Key and value name of the address in the settings store.
QString DeviceAddressKey();
inline const QString kDeviceAddressValue = QStringLiteral("DeviceAddress");

// "host" keeps the given port; "host:port" replaces it. False for an empty host or a bad port.
bool ParseDeviceAddress(const QString& text, DeviceAddress& address);

DeviceAddress ResolveDeviceAddress(const DeviceAddress& builtIn, const SettingsStore& settings);

} // namespace platform

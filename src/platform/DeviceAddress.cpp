/*
 * Parses "host" or "host:port" texts and picks the device address from the environment variable
 * first, then the settings store, falling back to the built-in address.
 */
#include "platform/DeviceAddress.h"

#include "platform/Settings.h"

namespace platform {

QString DeviceAddressKey()
{
    return SettingsStore::kProgramKey + QStringLiteral("\\Net");
}

bool ParseDeviceAddress(const QString& text, DeviceAddress& address)
{
    const QString trimmed = text.trimmed();
    // The last colon splits off the port, so "box:8080" gives host "box" and port 8080.
    const qsizetype colon = trimmed.lastIndexOf(QLatin1Char(':'));
    DeviceAddress parsed = address;
    parsed.host = colon < 0 ? trimmed : trimmed.left(colon);
    if (colon >= 0) {
        bool ok = false;
        const uint port = trimmed.mid(colon + 1).toUInt(&ok);
        // A non-number, port 0 or anything above 65535 fails, and address stays untouched because
        // only the copy was changed.
        if (!ok || port == 0 || port > 0xFFFF)
            return false;
        parsed.port = std::uint16_t(port);
    }
    if (parsed.host.isEmpty())
        return false;
    address = parsed;
    return true;
}

DeviceAddress ResolveDeviceAddress(const DeviceAddress& builtIn, const SettingsStore& settings)
{
    DeviceAddress address = builtIn;
    // An unset, empty or unparsable environment value falls through to the stored value.
    if (ParseDeviceAddress(qEnvironmentVariable("VRQA730_DEVICE_ADDRESS"), address))
        return address;
    if (auto stored = settings.GetString(DeviceAddressKey(), kDeviceAddressValue))
        if (ParseDeviceAddress(*stored, address))
            return address;
    return builtIn;
}

} // namespace platform

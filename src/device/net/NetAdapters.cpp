/*
 * Parses dotted IPv4 text into octets, lists the system's IPv4 interfaces, and compares an adapter
 * with the device's address octet by octet under the adapter's mask.
 */
#include "device/net/NetAdapters.h"

#include <QStringList>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <array>
#include <optional>

namespace {

std::optional<std::array<int, 4>> Octets(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    std::array<int, 4> octets{};
    for (int i = 0; i < 4; ++i) {
        const QString& part = parts[i];
        if (part.isEmpty() || part.size() > 3)
            return std::nullopt;
        for (QChar c : part)
            if (!c.isDigit() || c.unicode() > '9')
                return std::nullopt;
        const int value = part.toInt();
        if (value > 255)
            return std::nullopt;
        octets[std::size_t(i)] = value;
    }
    return octets;
}

QString Dotted(const sockaddr* address)
{
    char text[INET_ADDRSTRLEN] = {};
    // The cast relies on an AF_INET address.
    const auto* in = reinterpret_cast<const sockaddr_in*>(address);
    inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
    return QString::fromLatin1(text);
}

} // namespace

bool IsDottedIPv4(const QString& text)
{
    return Octets(text).has_value();
}

bool AdapterInDeviceSubnet(const QString& adapterIp, const QString& adapterMask, const QString& deviceIp)
{
    const auto ip = Octets(adapterIp), mask = Octets(adapterMask), device = Octets(deviceIp);
    if (!ip || !mask || !device)
        return false;
    int compared = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if ((*mask)[i] != 255)
            continue;
        ++compared;
        if ((*ip)[i] != (*device)[i])
            return false;
    }
    return compared > 0;
}

std::vector<AdapterAddress> ListIPv4Adapters()
{
    std::vector<AdapterAddress> adapters;
    ifaddrs* list = nullptr;
    // When getifaddrs fails, the list comes back empty, as if no adapter were up.
    if (getifaddrs(&list) != 0)
        return adapters;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || !a->ifa_netmask || !(a->ifa_flags & IFF_UP))
            continue;
        adapters.push_back({Dotted(a->ifa_addr), Dotted(a->ifa_netmask)});
    }
    freeifaddrs(list);
    return adapters;
}

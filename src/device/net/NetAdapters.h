#pragma once
// The local IPv4 adapters and the test whether one of them lies in the device's subnet.
#include <QString>

#include <vector>

struct AdapterAddress {
    QString ip;   // dotted
    QString mask; // dotted
};

// Every IPv4 address of every interface that is up, in the system's order.
std::vector<AdapterAddress> ListIPv4Adapters();

// The adapter passes when its mask has at least one 255 octet and, in every such octet, its address equals the
// device's. Octets under other mask values are ignored, as are malformed addresses (they never pass).
bool AdapterInDeviceSubnet(const QString& adapterIp, const QString& adapterMask, const QString& deviceIp);

// True for four decimal octets 0-255 and nothing else.
bool IsDottedIPv4(const QString& text);

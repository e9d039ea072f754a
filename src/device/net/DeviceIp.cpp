#include "device/net/DeviceIp.h"

// The device's own access point; tests and tools override it with VRQA730_DEVICE_ADDRESS.
const QString g_strDefaultDeviceIP = QStringLiteral("10.10.100.254");
QString g_strDeviceIP = g_strDefaultDeviceIP;

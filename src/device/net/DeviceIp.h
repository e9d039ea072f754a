#pragma once
// The device's network address: its own access point unless VRQA730_DEVICE_ADDRESS or the settings name another.
#include <QString>

extern const QString g_strDefaultDeviceIP;
extern QString g_strDeviceIP;

/*
 * Defines the serial port name and fourteen exchange-state bytes, which are cleared together.
 */
#include "device/serial/SerialState.h"

QString g_strComPort = QStringLiteral("NULL");
std::atomic<std::uint8_t> g_SerialState[14] = {};

void ClearSerialState()
{
    for (auto& byte : g_SerialState)
        byte = 0;
}

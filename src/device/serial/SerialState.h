#pragma once
// The serial link's port name and its exchange state, which the serial monitor and the queue share.
#include <QString>

#include <atomic>
#include <cstdint>

extern QString g_strComPort;
extern std::atomic<std::uint8_t> g_SerialState[14];
void ClearSerialState();

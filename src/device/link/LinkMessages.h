#pragma once
// Messages with which the transports and the link watchdog report to the main view. Their numbers are fixed.
#include "platform/WinTypes.h"

constexpr UINT WM_LINK_LOST = 1178;     // lParam 0: no answer or a failed exchange; 2: the cycle time limit passed
constexpr UINT WM_NET_REACHABLE = 1524; // the device answered the watchdog's ping

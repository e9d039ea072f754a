/*
 * Defines the pump's request flags as atomics, each starting at 0.
 */
#include "model/records/PumpRequests.h"

std::atomic<int> g_bOutScanOrder{0};
std::atomic<int> g_bSendSys5Pending{0};
std::atomic<int> g_bSendSys8Pending{0};
std::atomic<int> g_bSendSys2Pending{0};
std::atomic<int> g_bPresetSelectPending{0};

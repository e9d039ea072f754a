#pragma once
// Requests to the change pump from the pages and the parser, read and cleared on the I/O thread.
#include <atomic>

extern std::atomic<int> g_bOutScanOrder;        // order of the change pump's output item scan
extern std::atomic<int> g_bSendSys5Pending;     // change pump requests for system items 5, 8 and 2
extern std::atomic<int> g_bSendSys8Pending;
extern std::atomic<int> g_bSendSys2Pending;
extern std::atomic<int> g_bPresetSelectPending; // send the selection of preset 0 at the next pump call

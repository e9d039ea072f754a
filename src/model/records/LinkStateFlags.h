#pragma once
// Link-state flags of the USB and network links, and the firmware-finished flag. The I/O worker, the link
// watchdog and the GUI thread all touch them.
#include <atomic>

extern std::atomic<int> g_nUsbLinkState[3];
extern std::atomic<int> g_bNetConnected;      // 1 while the TCP link is connected
extern std::atomic<int> g_nNetLinkState[2];   // the two further network flags, only ever cleared
extern std::atomic<int> g_bFirmwareDone;      // the firmware update finished

void ResetLinkStateFlags(); // all six (start-up)
void ResetUsbLinkFlags();   // the USB link closed
void ResetNetLinkFlags();   // the network link closed

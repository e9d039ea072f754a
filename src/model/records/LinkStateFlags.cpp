/*
 * Defines the shared atomic link flags and clears them; the full reset is just the USB reset
 * followed by the network reset.
 */
#include "model/records/LinkStateFlags.h"

std::atomic<int> g_nUsbLinkState[3];
std::atomic<int> g_bNetConnected{0};
std::atomic<int> g_nNetLinkState[2];
std::atomic<int> g_bFirmwareDone{0};

void ResetUsbLinkFlags()
{
    for (auto& flag : g_nUsbLinkState)
        flag = 0;
}

void ResetNetLinkFlags()
{
    g_bNetConnected = 0;
    for (auto& flag : g_nNetLinkState)
        flag = 0;
}

void ResetLinkStateFlags()
{
    ResetUsbLinkFlags();
    ResetNetLinkFlags();
}

#include "device/link/LinkFlags.h"

std::atomic<int> g_nLinkType{0};
std::atomic<int> g_bHandshakeWait{0};
std::atomic<int> g_bEmptyReply{0};
std::atomic<int> g_bLinkUnchanged{0};
std::atomic<int> g_nNetReconnects{0};

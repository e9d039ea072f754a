#pragma once
// Link-wide flags shared by the I/O worker, the parser and the user-interface thread.
#include <atomic>

extern std::atomic<int> g_nLinkType;       // 0 none, 1 USB HID, 2 Wi-Fi TCP, 3 serial
extern std::atomic<int> g_bHandshakeWait;  // only the handshake reply counts until it arrives
extern std::atomic<int> g_bEmptyReply;     // a data reply with an empty payload arrived
extern std::atomic<int> g_bLinkUnchanged;  // the link-choice dialog kept the link type; an update clears it
extern std::atomic<int> g_nNetReconnects;  // network reconnects in a row; a new connect clears it

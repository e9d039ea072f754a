#pragma once
// Notifications the reply parser gives the owner window (the main view). Their numbers are fixed.
#include "platform/RestartResultMessage.h"
#include "platform/WinTypes.h"

constexpr UINT WM_DEV_PRESET_RECEIVED = 1134;      // wParam: preset slot
constexpr UINT WM_DEV_ALL_PRESETS_RECEIVED = 1135; // wParam: 6
constexpr UINT WM_DEV_OUTPUT_MAP_RECEIVED = 1136;  // wParam: 0 after speaker codes 0-7 or the mode table, 1 after 8-11
constexpr UINT WM_DEV_SYSTEM_DATA_RECEIVED = 1137; // lParam: status payload length
constexpr UINT WM_DEV_COMMAND_DONE = 1174;         // lParam: 1 end of a send sequence, 0 end of a read sequence
constexpr UINT WM_DEV_FIRMWARE_DONE = 1175;        // lParam: 57
constexpr UINT WM_DEV_MUTE_END_ANSWERED = 1176;    // a frame that ends a transfer's mute was acknowledged
constexpr UINT WM_DEV_EMPTY_REPLY = 1184;
constexpr UINT WM_DEV_VERSION_RECEIVED = 1185;
// WM_DEV_RESTART_RESULT (1324), lParam: 1 acknowledged, 0 answered by an update-step reply

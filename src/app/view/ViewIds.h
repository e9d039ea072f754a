#pragma once
// Control ids, timers and messages of the main view.
#include "platform/WinTypes.h"

namespace view_id {
constexpr UINT kPlayType = 2821, kMixerSource = 4706, kMemorySave = 4704, kMemoryCall = 4703, kLock = 1415,
               kMixToggle = 2819, kLinkStatus = 2776, kMinimize = 2772, kClose = 2773, kPresetName = 2770,
               kPageOutput = 2561, kPageInput = 2562, kPageVolume = 2563, kGroup3 = 2069, kGroup2 = 2068,
               kGroup1 = 2067, kGroup0 = 2066, kPresetNameEdit = 1002, kPresetMenu = 8801, kSystem = 8803,
               kReport = 8804, kSettingsMenu = 8802, kConnect = 1413, kProgress = 1414, kTabPages = 1368,
               kInputSource = 4705, kMixerEq = 2823, kResetMap = 4702, kLink = 4701, kBridge = 4700;
// Notification ids of the two source selectors' drop lists.
constexpr UINT kInputSourceList = 1464, kMixerSourceList = 1310;
} // namespace view_id

// The first USB connection attempt, 300 ms after the initial update.
constexpr UINT kFirstUsbTimer = 1024;
constexpr unsigned kFirstUsbDelayMs = 300;

constexpr UINT WM_START_USB_LINK = 0x049C;

// The view's own link messages: a network connect stops the watchdog's timer; a failed final reconnect of the
// firmware update; reconnects that nothing posts; and a notice with no sender.
constexpr UINT WM_NET_RECONNECT = 1177;
constexpr UINT WM_USB_RECONNECT = 1179;
constexpr UINT WM_STOP_NET_WATCHDOG = 1181;
constexpr UINT WM_FIRMWARE_FAILED = 1182;
constexpr UINT WM_RELOAD_EFFECT = 1143;

// The captions TimedMessageBox takes: a prompt and a warning.
constexpr int kPromptBox = 2000;
constexpr int kWarningBox = 2001;

// The busy guard after a change the device echoes in its status answers, and the default-data load.
constexpr UINT kBusyTimer = 9999;
constexpr unsigned kBusyMs = 1500;
constexpr UINT kDefaultDataTimer = 10000;

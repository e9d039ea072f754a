#pragma once
// The messages the output strips, the output page, the mixing page and the master-level strip post to the main
// view (wParam / lParam as noted).
#include "platform/WinTypes.h"

constexpr UINT WM_OUT_GROUP_MUTE = 1226;     // output page on/off button: output / new on state
constexpr UINT WM_SELECT_OUT_CHANNEL = 1227; // strip channel button (and the view itself): output / 0
constexpr UINT WM_KEY_COPY = 1228;           // Ctrl+C, a strip to itself: 0 / 0
constexpr UINT WM_KEY_PASTE = 1229;          // Ctrl+V, a strip to itself (the output page handles it): 0 / 0
constexpr UINT WM_OUT_GAIN_CHANGED = 1230;   // output page gain controls: output / gain (600 = 0 dB)
constexpr UINT WM_OUT_POLARITY = 1231;       // nothing posts it: output / polarity
constexpr UINT WM_OUT_SPARE_NOTICE = 1232;   // nothing posts it; the view ignores it
constexpr UINT WM_ROUTE_TOGGLE_BASE = 1233;  // + k for routing toggle k 0-15 of a strip: output / state
constexpr int kRouteToggleCount = 16;
constexpr UINT WM_SET_SPEAKER_TYPE = 1249;   // strip speaker-position popup: output / speaker code 0-24
constexpr UINT WM_APPLY_DEFAULT_MIX = 1250;  // nothing posts it: output / speaker code
constexpr UINT WM_GAIN_STEP_CHANGED = 9048;  // master-level strip: its control id / step (the view reads it back)
constexpr UINT WM_SUBDLG_CHOICE = 9049;      // master-level strip's hidden unit list: its control id / index + 1
constexpr UINT WM_SHOW_MIXER = 9050;         // nothing posts it: not read / mixing page (TRUE) or output page
constexpr UINT WM_MIX_LEVEL_CHANGED = 9055;  // mixing page after storing a level: MixLevelNotice / level 0-100
constexpr UINT WM_MIX_SELECT_CHANNEL = 9056; // mixing page: output / not read

// WM_MIX_LEVEL_CHANGED carries its {output, source 1-16} pair by value, so a second change posted before the view
// handles the first cannot alter what the first one says.
constexpr WPARAM MixLevelNotice(int output, int source)
{
    return WPARAM(output) + 256 * WPARAM(source);
}
constexpr int MixNoticeOutput(WPARAM notice) { return int(notice % 256); }
constexpr int MixNoticeSource(WPARAM notice) { return int(notice / 256); }

#pragma once
// The skinned controls' notices to their parents, and the platform's mouse codes and key-state flags they carry.
#include "platform/RestartResultMessage.h"
#include "platform/WinTypes.h"

#include <Qt>

constexpr UINT WM_SKINBUTTON_UNCHECK = 1040;  // a radio skin button tells its group siblings to uncheck
constexpr UINT WM_BITBUTTON_MOUSE = 1244;     // click report of bitmap button 2830: wParam a mouse code below
constexpr UINT WM_BITBUTTON_RCLICK = 1245;    // right press on a preset-slot button: wParam 516, lParam its id
constexpr UINT WM_SHOW_PAGE2 = 1325;          // repeat tick of an XP button: wParam id, lParam tick count from 1
constexpr UINT WM_CTRL_HOVER = 1626;          // sent on pointer moves: wParam key-state flags, lParam control id
constexpr UINT WM_DROPLIST_SELECT = 1826;     // a drop-list choice: to the button sent (index), to its parent posted (id, index)
constexpr UINT WM_SLIDER_TAKE_FOCUS = 0x4C9;  // asks a fader to take the input focus
constexpr UINT WM_SPIN_DISTANCE_STEP = 0x84C; // posted by a spin in distance mode after its WM_COMMAND: id, step
constexpr UINT WM_SLIDER_MOVING = 0x28D1;     // posted by a fader while its thumb moves and on focus: id, raw position
constexpr UINT WM_SLIDER_MOVED = 0x28D2;      // posted by a fader on release, a handled key, each wheel message
constexpr UINT WM_CURVE_BAND_CHANGED = 0x464; // posted by the EQ graph at a timer tick: band index, channel code
constexpr UINT WM_CURVE_KILLFOCUS = 0x465;    // posted by the EQ graph when it loses the keyboard focus
constexpr UINT WM_CURVE_BAND_FOCUS = 0x466;   // asks an EQ page to focus a band's edit: band index (no graph posts it)

constexpr WPARAM WM_LBUTTONDOWN = 0x201;
constexpr WPARAM WM_LBUTTONDBLCLK = 0x203;
constexpr WPARAM WM_RBUTTONDOWN = 0x204;

constexpr WPARAM MK_LBUTTON = 0x1;
constexpr WPARAM MK_RBUTTON = 0x2;
constexpr WPARAM MK_SHIFT = 0x4;
constexpr WPARAM MK_CONTROL = 0x8;
constexpr WPARAM MK_MBUTTON = 0x10;

// The key-state flags of a pointer event.
WPARAM MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

#pragma once
// Window message numbers and word packing used by the skinned windows.
#include "platform/WinTypes.h"

constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_MOUSEHOVER = 0x02A1;
constexpr UINT WM_MOUSELEAVE = 0x02A3;

// Mouse-tracking requests: each asks for one message and is then used up.
constexpr UINT TME_HOVER = 0x1;
constexpr UINT TME_LEAVE = 0x2;

constexpr WORD BN_CLICKED = 0;

// Show commands beside those of WinTypes.h.
constexpr int SW_SHOWNORMAL = 1;

constexpr WPARAM MAKEWPARAM(unsigned low, unsigned high) { return WPARAM((low & 0xFFFF) | ((high & 0xFFFF) << 16)); }
constexpr LPARAM MAKELPARAM(int low, int high) { return LPARAM(DWORD((low & 0xFFFF) | ((high & 0xFFFF) << 16))); }
constexpr WORD LOWORD(std::uintptr_t v) { return WORD(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return WORD((v >> 16) & 0xFFFF); }

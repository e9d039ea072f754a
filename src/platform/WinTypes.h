/*
 * Integer aliases, message and show-state numbers for the message-driven code, and COLORREF
 * packing with red in the low byte.
 */
#pragma once
// The integer types and message numbers the program's message-driven code is written against.
#include <cstdint>

using UINT = unsigned int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using BOOL = int;
using COLORREF = std::uint32_t; // 0x00BBGGRR

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_APP = 0x8000;

// Show states of a window.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;
constexpr int SW_SHOWMAXIMIZED = 3;

constexpr COLORREF RGB(int r, int g, int b)
{
    // Each component is masked to 8 bits before shifting. RGB(0x12, 0x34, 0x56) gives 0x00563412,
    // and RGB(300, 0, 0) keeps only 44 as red; the Get*Value helpers take the bytes back out.
    return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c) { return int(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return int((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return int((c >> 16) & 0xFF); }

#pragma once
// The platform's virtual-key codes, keyboard and scroll message numbers, and Qt's keys mapped onto them.
#include "platform/WinTypes.h"

#include <Qt>

constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;

// Scroll-bar request codes of WM_HSCROLL and WM_VSCROLL (the horizontal names share the numbers).
constexpr UINT SB_LINEUP = 0, SB_LINELEFT = 0;
constexpr UINT SB_LINEDOWN = 1, SB_LINERIGHT = 1;
constexpr UINT SB_PAGEUP = 2, SB_PAGELEFT = 2;
constexpr UINT SB_PAGEDOWN = 3, SB_PAGERIGHT = 3;
constexpr UINT SB_THUMBPOSITION = 4;
constexpr UINT SB_THUMBTRACK = 5;
constexpr UINT SB_TOP = 6, SB_LEFT = 6;
constexpr UINT SB_BOTTOM = 7, SB_RIGHT = 7;
constexpr UINT SB_ENDSCROLL = 8;

constexpr UINT VK_LBUTTON = 0x01;
constexpr UINT VK_BACK = 0x08;
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
constexpr UINT VK_MENU = 0x12;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_PRIOR = 0x21;
constexpr UINT VK_NEXT = 0x22;
constexpr UINT VK_END = 0x23;
constexpr UINT VK_HOME = 0x24;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_INSERT = 0x2D;
constexpr UINT VK_DELETE = 0x2E;
constexpr UINT VK_F1 = 0x70;

namespace platform::ui {

// The virtual key of a Qt key (letters as 'A'-'Z', digits as '0'-'9', Backtab as Tab); 0 when it has none.
UINT VirtualKeyFromQtKey(int key);

} // namespace platform::ui

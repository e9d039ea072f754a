#pragma once
// The platform's system colours, read from the application palette (so a palette change is a system colour
// change), as COLORREF values.
#include "platform/WinTypes.h"

namespace platform::ui {

enum SysColor {
    COLOR_WINDOW,
    COLOR_WINDOWTEXT,
    COLOR_BTNFACE, // also the 3-D face
    COLOR_BTNSHADOW,
    COLOR_3DHILIGHT,
    COLOR_3DLIGHT,
    COLOR_3DDKSHADOW,
    COLOR_HIGHLIGHT,
    COLOR_HIGHLIGHTTEXT,
    COLOR_INFOBK,
};
constexpr SysColor COLOR_3DFACE = COLOR_BTNFACE;

COLORREF GetSysColor(SysColor index);

// The stock black pen's colour.
constexpr COLORREF kStockBlack = RGB(0, 0, 0);

} // namespace platform::ui

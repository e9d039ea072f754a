#pragma once
// Button types (the low four bits of a button's style) and the rule by which an owner-drawn control decides how
// it is drawn from its type.
#include "platform/WinTypes.h"

constexpr DWORD BS_PUSHBUTTON = 0x0;
constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
constexpr DWORD BS_CHECKBOX = 0x2;
constexpr DWORD BS_AUTOCHECKBOX = 0x3;
constexpr DWORD BS_RADIOBUTTON = 0x4;
constexpr DWORD BS_GROUPBOX = 0x7;
constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
constexpr DWORD BS_OWNERDRAW = 0xB;
constexpr DWORD BS_TYPEMASK = 0xF;
constexpr DWORD BS_LEFT = 0x100;
constexpr DWORD BS_RIGHT = 0x200;
constexpr DWORD BS_CENTER = 0x300;

// 0: the control draws itself (push buttons, which then become owner-drawn); 2: drawn as the platform's own
// control (auto check boxes, group boxes, owner-draw); 4: radio buttons, drawn by nobody. The skin buttons
// call the same value their kind: 0 push button, 2 check box, 4 radio button.
constexpr int OwnerDrawMode(DWORD style)
{
    const DWORD type = style & BS_TYPEMASK;
    if ((type & 3) == 3)
        return 2;
    if ((type & 9) == 9)
        return 4;
    return 0;
}

#pragma once
// Static control styles and the text format a text static draws its window text with.
#include "platform/WinTypes.h"

constexpr DWORD SS_LEFT = 0x0;
constexpr DWORD SS_CENTER = 0x1;
constexpr DWORD SS_RIGHT = 0x2;
constexpr DWORD SS_NOPREFIX = 0x80;
constexpr DWORD SS_NOTIFY = 0x100;
constexpr DWORD SS_CENTERIMAGE = 0x200;
constexpr DWORD SS_ENDELLIPSIS = 0x4000;
constexpr DWORD SS_PATHELLIPSIS = 0x8000;
constexpr DWORD SS_WORDELLIPSIS = 0xC000;

constexpr WORD STN_CLICKED = 0;

// The DT_ format of a static's style: alignment, a vertically centred single line for SS_CENTERIMAGE, no prefix,
// the ellipses, and word breaks when none of those shape the text.
UINT StaticTextFormat(DWORD style);

class CControlWnd;
class QMouseEvent;
// A left button released over a static with SS_NOTIFY: its parent hears STN_CLICKED.
void NotifyStaticClick(const CControlWnd& control, const QMouseEvent& release);

#pragma once
// Between our rectangle and colour types and Qt's.
#include "platform/Rect.h"
#include "platform/WinTypes.h"

#include <QColor>
#include <QRect>

namespace platform::ui {

// Our right and bottom are exclusive; QRect's right() and bottom() are inclusive, so go through the size.
inline QRect ToQRect(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
inline CRect FromQRect(const QRect& r) { return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }

// COLORREF keeps red in the low byte: 0x0000FF is red.
inline QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

} // namespace platform::ui

#pragma once
// What a print run tells each printing step: the drawing rectangle, the page being printed and the page range.
#include "platform/Rect.h"
#include "platform/WinTypes.h"

struct CPrintInfo {
    CRect m_rectDraw;
    UINT m_nCurPage = 1;
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0;
};

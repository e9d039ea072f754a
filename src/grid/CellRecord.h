#pragma once
// One cell of the grid, and the row arrays that hold the cells. The grid owns both.
#include "grid/GridTypes.h"

#include <memory>
#include <vector>

class CCellRecord {
public:
    virtual ~CCellRecord() = default;

    UINT m_nState = 0;
    UINT m_nFormat = 0; // text drawing flags (DT_*)
    QString m_strText;
    QString m_strTextCopy;
    int m_nImage = -1;
    COLORREF m_clrBack = CLR_GRID_DEFAULT;
    COLORREF m_clrText = CLR_GRID_DEFAULT;
    LOGFONT m_lfFont;
    LPARAM m_lParam = 0;
};

// One cell pointer per column.
using CCellRow = std::vector<CCellRecord*>;
// One row per row of the grid.
using CCellRowArray = std::vector<std::unique_ptr<CCellRow>>;

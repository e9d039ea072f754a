#pragma once
// The grid's value types: cell addresses, cell spans, the cell description and the numbers of its state bits,
// mouse modes, notifications and search directions.
#include "platform/Messages.h"
#include "platform/ui/LogFont.h"

#include <QString>

// A cell address; (-1, -1) is none.
struct CCellPos {
    int row = -1;
    int col = -1;

    constexpr CCellPos() = default;
    constexpr CCellPos(int r, int c) : row(r), col(c) {}
    constexpr bool operator==(const CCellPos&) const = default;
};

// A rectangular block of cells, bounds inclusive.
class CCellSpan {
public:
    constexpr CCellSpan() = default;
    constexpr CCellSpan(int minRow, int minCol, int maxRow, int maxCol)
        : m_nMinRow(minRow), m_nMinCol(minCol), m_nMaxRow(maxRow), m_nMaxCol(maxCol)
    {
    }

    constexpr void Set(int minRow, int minCol, int maxRow, int maxCol)
    {
        *this = CCellSpan(minRow, minCol, maxRow, maxCol);
    }
    constexpr int GetMinRow() const { return m_nMinRow; }
    constexpr int GetMinCol() const { return m_nMinCol; }
    constexpr int GetMaxRow() const { return m_nMaxRow; }
    constexpr int GetMaxCol() const { return m_nMaxCol; }
    constexpr void SetMinRow(int v) { m_nMinRow = v; }
    constexpr void SetMinCol(int v) { m_nMinCol = v; }
    constexpr void SetMaxRow(int v) { m_nMaxRow = v; }
    constexpr void SetMaxCol(int v) { m_nMaxCol = v; }

    constexpr int Count() const { return (m_nMaxRow - m_nMinRow + 1) * (m_nMaxCol - m_nMinCol + 1); }
    constexpr CCellPos TopLeft() const { return {m_nMinRow, m_nMinCol}; }
    // The overlap; minimums may exceed maximums when the spans do not meet.
    constexpr CCellSpan Intersect(const CCellSpan& o) const
    {
        return {m_nMinRow > o.m_nMinRow ? m_nMinRow : o.m_nMinRow, m_nMinCol > o.m_nMinCol ? m_nMinCol : o.m_nMinCol,
                m_nMaxRow < o.m_nMaxRow ? m_nMaxRow : o.m_nMaxRow, m_nMaxCol < o.m_nMaxCol ? m_nMaxCol : o.m_nMaxCol};
    }
    constexpr bool operator==(const CCellSpan&) const = default;

private:
    int m_nMinRow = 0;
    int m_nMinCol = 0;
    int m_nMaxRow = 0;
    int m_nMaxCol = 0;
};

// The cell description of SetItem and GetItem; mask says which members are meant.
struct GridItem {
    int row = 0;
    int col = 0;
    UINT mask = 0;
    UINT state = 0;
    UINT format = 0;
    QString text;
    int image = -1;
    COLORREF clrBack = 0;
    COLORREF clrText = 0;
    LPARAM lParam = 0;
    LOGFONT font;
};

// Text format flags of a cell (the platform's text drawing flags).
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_END_ELLIPSIS = 0x8000;

// GridItem mask bits.
constexpr UINT GIF_TEXT = 0x01;
constexpr UINT GIF_IMAGE = 0x02;
constexpr UINT GIF_PARAM = 0x04;
constexpr UINT GIF_STATE = 0x08;
constexpr UINT GIF_BACKCOLOR = 0x10;
constexpr UINT GIF_TEXTCOLOR = 0x20;
constexpr UINT GIF_FORMAT = 0x40;
constexpr UINT GIF_FONT = 0x80;

// Cell state bits.
constexpr UINT GCS_FOCUSED = 0x01;
constexpr UINT GCS_SELECTED = 0x02;
constexpr UINT GCS_DROPTARGET = 0x04;
constexpr UINT GCS_READONLY = 0x08;
constexpr UINT GCS_MODIFIED = 0x20;

// A cell colour that means "the grid's colour".
constexpr COLORREF CLR_GRID_DEFAULT = 0xFF000000;

// Mouse modes.
enum : int {
    GMM_IDLE = 0,
    GMM_SELECTALL = 1,
    GMM_SELECTCOLS = 2,
    GMM_SELECTROWS = 3,
    GMM_SELECTCELLS = 4,
    GMM_OVERROWDIVIDE = 6,
    GMM_SIZINGROW = 7,
    GMM_OVERCOLDIVIDE = 8,
    GMM_SIZINGCOL = 9,
    GMM_PREPAREEDIT = 10,
    GMM_PREPAREDRAG = 11,
    GMM_DRAGGING = 12,
};

// Notification codes sent to the owner with WM_NOTIFY.
constexpr int NM_DBLCLK = -3;
constexpr int GCN_LEAVECELL = -100;
constexpr int GCN_ENTERCELL = -101;
constexpr int GCN_CELLCLEARED = -103;
constexpr int GCN_BEGINEDIT = -105;
constexpr int GCN_ENDEDIT = -106;
constexpr int GCN_BEGINDRAG = -109;

// The record a grid notification points at.
struct NM_GRIDVIEW {
    platform::NMHDR hdr;
    int iRow = -1;
    int iColumn = -1;
};

// The end of an in-place edit, sent by the editor (control id 8) to the grid: lParam holds the key that ended it.
struct GridEndEditNotify {
    platform::NMHDR hdr;
    GridItem item;
};

// FindNextCell directions.
constexpr int GNI_ABOVE = 0x100;
constexpr int GNI_BELOW = 0x200;
constexpr int GNI_TOLEFT = 0x400;
constexpr int GNI_TORIGHT = 0x800;

namespace grid {
// Key-state flags of the grid's mouse and drag handlers.
constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;
} // namespace grid

// Commands of the cell popup menu, sent to the grid's parent.
constexpr UINT ID_GRID_SAVE_PRESET = 713;
constexpr UINT ID_GRID_LOAD_PRESET = 714;
constexpr UINT ID_GRID_DELETE_PRESET = 715;

// The packed key of the selection maps: column high, row low.
constexpr DWORD PackCellKey(int row, int col)
{
    return (DWORD(col) << 16) | (DWORD(row) & 0xFFFF);
}

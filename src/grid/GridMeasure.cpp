// Measuring texts and cells, sizing rows and columns to their contents, and stretching them to the window.
#include "grid/GridCtrl.h"

#include "grid/GridDC.h"

#include <QFontMetrics>
#include <QPainter>

using namespace platform::ui;

namespace {

CSize Extent(const QFont& font, const QString& text, QPaintDevice* device)
{
    // With a device the metrics use that device's resolution, so a printer painter measures at its
    // own scale; without one, the font's default metrics are used.
    const QFontMetrics metrics = device ? QFontMetrics(font, device) : QFontMetrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

// Spreads the free (or missing) space over the sizes; a size never goes below zero.
void Stretch(std::vector<int>& sizes, int space)
{
    const int n = int(sizes.size());
    if (n == 0)
        return;
    int total = 0;
    for (int s : sizes)
        total += s;
    const int d = space - total;
    // Worked case: sizes {10,10,10} and space 35 give d=5, share 1, extra 2, so {12,12,11}. Space
    // 25 gives d=-5, share -1 (integer division truncates toward zero) and extra 2, so {8,8,9}.
    const int share = d / n;
    const int extra = d > 0 ? d % n : (-d) % n;
    for (int i = 0; i < n; ++i) {
        int size = sizes[i] + share;
        if (i < extra)
            size += d > 0 ? 1 : -1;
        // The clamp at zero means that a large shrink can leave the sizes summing to more than the
        // space.
        sizes[i] = std::max(0, size);
    }
}

} // namespace

CSize CGridCtrl::GetTextExtent(const QString& text, BOOL bBold) const
{
    QFont font = m_fontCells;
    if (bBold) {
        LOGFONT lf = m_lfCells;
        lf.lfWeight = FW_SEMIBOLD;
        font = FontFromLogFont(lf);
    }
    const CSize size = Extent(font, text, nullptr);
    // The margin is added once on each side in both directions. MeasureCell adds it four times
    // horizontally.
    return {size.cx + 2 * m_nCellMargin, size.cy + 2 * m_nCellMargin};
}

CSize CGridCtrl::MeasureCell(int row, int col, grid::GridDC* pDC) const
{
    LOGFONT lf = GetItemFont(row, col);
    // Fixed cells are measured at semibold weight, so they come out at least as wide as their
    // normal-weight text.
    if (IsFixedCell(row, col))
        lf.lfWeight = FW_SEMIBOLD;
    CSize text = Extent(FontFromLogFont(lf), GetItemText(row, col), pDC ? pDC->Painter().device() : nullptr);
    text.cx += 4 * m_nCellMargin;
    text.cy += 2 * m_nCellMargin;
    CSize image;
    const int index = GetItemImage(row, col);
    if (m_pImages && index >= 0 && index < int(m_pImages->size()))
        image = {(*m_pImages)[index].width(), (*m_pImages)[index].height()};
    // The image sits beside the text, so the widths add and the height is the taller of the two.
    return {text.cx + image.cx, std::max(text.cy, image.cy)};
}

BOOL CGridCtrl::FitColumnToText(int col)
{
    if (col < 0 || col >= m_nColCount)
        return FALSE;
    int width = 0;
    // Every row is measured, the fixed rows included, so the width is that of the widest cell in
    // the column.
    for (int row = 0; row < m_nRowCount; ++row)
        width = std::max(width, MeasureCell(row, col).cx);
    m_aColWidths[col] = width;
    UpdateScrollBars();
    return TRUE;
}

BOOL CGridCtrl::FitRowToText(int row)
{
    if (row < 0 || row >= m_nRowCount)
        return FALSE;
    int height = 0;
    for (int col = 0; col < m_nColCount; ++col)
        height = std::max(height, MeasureCell(row, col).cy);
    m_aRowHeights[row] = height;
    UpdateScrollBars();
    return TRUE;
}

void CGridCtrl::FitAllColumns()
{
    // Each FitColumnToText call updates the scroll bars, so this updates them once per column.
    for (int col = 0; col < m_nColCount; ++col)
        FitColumnToText(col);
}

void CGridCtrl::FitAllRows()
{
    for (int row = 0; row < m_nRowCount; ++row)
        FitRowToText(row);
}

void CGridCtrl::FitAllCells()
{
    // Zeroing first lets each size grow only from measured cells. A single pass over all cells
    // then sets both the widths and the heights.
    std::fill(m_aColWidths.begin(), m_aColWidths.end(), 0);
    std::fill(m_aRowHeights.begin(), m_aRowHeights.end(), 0);
    for (int col = 0; col < m_nColCount; ++col) {
        for (int row = 0; row < m_nRowCount; ++row) {
            const CSize size = MeasureCell(row, col);
            m_aColWidths[col] = std::max(m_aColWidths[col], size.cx);
            m_aRowHeights[row] = std::max(m_aRowHeights[row], size.cy);
        }
    }
    // With redraw off the sizes still change, but the scroll bars and the repaint wait until
    // later.
    if (m_bRedrawOn) {
        UpdateScrollBars();
        if (HasWindow())
            viewport()->update();
    }
}

void CGridCtrl::StretchColumnsToClient()
{
    if (m_nColCount == 0)
        return;
    // The client width minus the current total is spread over every column, fixed ones included.
    Stretch(m_aColWidths, GetClientRect().Width());
    if (m_bRedrawOn && HasWindow())
        viewport()->update();
}

void CGridCtrl::StretchRowsToClient()
{
    if (m_nRowCount == 0)
        return;
    Stretch(m_aRowHeights, GetClientRect().Height());
    if (m_bRedrawOn && HasWindow())
        viewport()->update();
}

void CGridCtrl::StretchToClient()
{
    // The second column pass takes up a vertical bar that the row pass removed.
    StretchColumnsToClient();
    StretchRowsToClient();
    StretchColumnsToClient();
}

/*
 * An owner-drawn report list that paints each cell itself, with a painted header (m_Header) that
 * it keeps in step with its columns. The setters fill four colour lists, and each setter then asks
 * for a repaint. For each column, DrawItem looks up these lists through the four lookups, which go
 * through FirstMatch. InsertColumn must be used instead of the base call, so that the header
 * learns each heading and its alignment. The list refuses column-divider drags and drops the
 * listed navigation keys before the base list sees them.
 */
#include "controls/lists/ListCtrlCl.h"

#include "controls/common/DrawText.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/VirtualKeys.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <iterator>

using platform::ui::GetSysColor;
using platform::ui::ToQColor;
using platform::ui::ToQRect;

namespace {

// Returns the colour of the first entry in list order whose column matches, so an earlier entry
// hides later ones for the same cell. With matchRow false the row is ignored, which is how column
// entries with their unused row 0 are searched.
std::optional<COLORREF> FirstMatch(const std::vector<CListCtrlCl::ColourEntry>& list, int row, int column,
                                   bool matchRow)
{
    for (const auto& e : list)
        if (e.column == column && (!matchRow || e.row == row))
            return e.colour;
    return std::nullopt;
}

} // namespace

CListCtrlCl::CListCtrlCl(QWidget* parent, UINT id) : CListCtrl(parent, id)
{
    PreSubclassWindow();
    ReplaceHeader(m_Header);
}

void CListCtrlCl::PreSubclassWindow()
{
    ModifyStyle(0, LVS_OWNERDRAWFIXED);
    m_Header.ModifyStyle(0, HDS_HOTTRACK);
}

int CListCtrlCl::InsertColumn(int nCol, const QString& heading, int nFormat, int nWidth, int nSubItem)
{
    m_Header.m_HChar.append(heading);
    // Left maps to '0' and right to '2'; centre and any other format value map to '1'.
    m_Header.m_Format += nFormat == LVCFMT_LEFT ? u'0' : nFormat == LVCFMT_RIGHT ? u'2' : u'1';
    return CListCtrl::InsertColumn(nCol, heading, nFormat, nWidth, nSubItem);
}

void CListCtrlCl::SetRowHeight(int nHeight)
{
    m_nRowHeight = nHeight;
    // Sends the current size with no move, z-order or activation change, so the list goes through
    // its position handling again without moving.
    WINDOWPOS place{0, 0, width(), height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER};
    platform::SendMessage(GetSafeHwnd(), WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&place));
}

BOOL CListCtrlCl::SetTextColor(COLORREF colour)
{
    m_color = colour;
    update();
    return TRUE;
}

void CListCtrlCl::SetItemBkColor(int nCol, int nItem, COLORREF colour)
{
    // Clearing also drops every entry SetRowBkColor added, so only this one cell keeps a
    // background colour.
    m_ptrListItem.clear();
    m_ptrListItem.push_back({nItem, nCol, colour});
    update();
}

void CListCtrlCl::SetItemTextColor(int nCol, int nItem, COLORREF colour)
{
    m_ItemTextColor.clear();
    m_ItemTextColor.push_back({nItem, nCol, colour});
    update();
}

void CListCtrlCl::AddRowEntries(std::vector<ColourEntry>& list, int nItem, COLORREF colour)
{
    // Adds one entry per header column that exists now, so columns inserted later get no row
    // colour. Entries are appended: a cell that already has an entry keeps it, because FirstMatch
    // takes the first match.
    for (int column = 0; column < m_Header.GetItemCount(); ++column)
        list.push_back({nItem, column, colour});
    update();
}

void CListCtrlCl::SetRowBkColor(int nItem, COLORREF colour)
{
    AddRowEntries(m_ptrListItem, nItem, colour);
}

void CListCtrlCl::SetRowTextColor(int nItem, COLORREF colour)
{
    AddRowEntries(m_ItemTextColor, nItem, colour);
}

void CListCtrlCl::SetColBkColor(int nCol, COLORREF colour)
{
    // Row 0 is a placeholder; ColumnBkColour searches without the row.
    m_ptrListCol.push_back({0, nCol, colour});
    update();
}

void CListCtrlCl::SetColTextColor(int nCol, COLORREF colour)
{
    m_colTextColor.push_back({0, nCol, colour});
    update();
}

void CListCtrlCl::SetFontHW(int nHeight, int nWidth)
{
    m_nFontHeight = nHeight;
    m_nFontWidth = nWidth;
}

void CListCtrlCl::SetHeaderBkColor(int R, int G, int B, int nGradient)
{
    m_Header.m_R = R;
    m_Header.m_G = G;
    m_Header.m_B = B;
    m_Header.m_Gradient = nGradient;
    m_Header.update();
}

void CListCtrlCl::SetHeaderHeight(float factor)
{
    m_Header.m_Height = factor;
}

void CListCtrlCl::SetHeaderFontHW(int nHeight, int nWidth)
{
    m_Header.m_fontHeight = nHeight;
    m_Header.m_fontWidth = nWidth;
}

void CListCtrlCl::SetHeaderTextColor(COLORREF colour)
{
    m_Header.m_color = colour;
    m_Header.update();
}

BOOL CListCtrlCl::ClearHeadings()
{
    m_Header.m_HChar.clear();
    m_Header.update();
    return TRUE;
}

std::optional<COLORREF> CListCtrlCl::CellBkColour(int nItem, int nCol) const
{
    return FirstMatch(m_ptrListItem, nItem, nCol, true);
}

std::optional<COLORREF> CListCtrlCl::CellTextColour(int nItem, int nCol) const
{
    return FirstMatch(m_ItemTextColor, nItem, nCol, true);
}

std::optional<COLORREF> CListCtrlCl::ColumnBkColour(int nCol) const
{
    return FirstMatch(m_ptrListCol, 0, nCol, false);
}

std::optional<COLORREF> CListCtrlCl::ColumnTextColour(int nCol) const
{
    return FirstMatch(m_colTextColor, 0, nCol, false);
}

void CListCtrlCl::MeasureItem(MEASUREITEMSTRUCT& measure)
{
    // A height of zero or less leaves the height the platform measured.
    if (m_nRowHeight > 0)
        measure.itemHeight = m_nRowHeight;
}

void CListCtrlCl::DrawItem(DRAWITEMSTRUCT& draw)
{
    QPainter& painter = *draw.dc;
    const int row = int(draw.itemID);
    const bool selected = draw.itemState & ODS_SELECTED;
    const int defaultCharHeight = QFontMetrics(font()).height();
    LVCOLUMN column;
    // Walks the columns from 0 until GetColumn fails, so every existing column is painted.
    for (int i = 0; GetColumn(i, &column); ++i) {
        CRect label;
        // A column with no label rectangle for this row is skipped and left unpainted.
        if (!GetSubItemRect(row, i, LVIR_LABEL, label))
            continue;
        // At most the first 256 characters are drawn.
        const QString text = GetItemText(row, i).left(256);

        CRect back = label;
        // The first column's fill reaches 2 pixels further left than its label.
        if (i == 0)
            back.left -= 2;
        // Selection paints only the highlight colour, which hides column and cell backgrounds.
        // Otherwise the list background, then the column colour, then the cell colour are painted
        // over each other, so the last one set wins.
        if (selected) {
            painter.fillRect(ToQRect(back), ToQColor(GetSysColor(platform::ui::COLOR_HIGHLIGHT)));
        } else {
            painter.fillRect(ToQRect(back), ToQColor(GetBkColor()));
            if (const auto c = ColumnBkColour(i))
                painter.fillRect(ToQRect(back), ToQColor(*c));
            if (const auto c = CellBkColour(row, i))
                painter.fillRect(ToQRect(back), ToQColor(*c));
        }

        const UINT align = m_Header.CodeAlignment(i);
        // Moves the label down to centre one text line. For example, a label 20 high with a
        // character height of 14 is moved down by 3.
        label.OffsetRect(0, (label.Height() - defaultCharHeight) / 2);

        // The cell colour beats the column colour, which beats m_color. A selected row keeps these
        // text colours.
        COLORREF textColour = m_color;
        if (const auto c = ColumnTextColour(i))
            textColour = *c;
        if (const auto c = CellTextColour(row, i))
            textColour = *c;
        painter.setPen(ToQColor(textColour));
        painter.setFont(CHeaderCtrlCl::LanguageFont());
        DrawText(painter, ToQRect(label), text, align | DT_SINGLELINE);
        // Restores the widget font after drawing with the header's language font.
        painter.setFont(font());
    }
}

// Answers a begin-track notice with 1, which refuses the drag; every other notice goes to the base
// list.
BOOL CListCtrlCl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Column widths stay as the owner set them.
    if (IsHeaderBeginTrack(lParam)) {
        *result = 1;
        return TRUE;
    }
    return CListCtrl::OnNotify(wParam, lParam, result);
}

void CListCtrlCl::OnKeyDown(UINT nChar)
{
    // These keys return before the base list sees them. Page Up is not listed, so it still reaches
    // the base.
    static constexpr UINT kSwallowed[] = {VK_TAB, VK_NEXT, VK_END, VK_HOME, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_DELETE};
    if (std::find(std::begin(kSwallowed), std::end(kSwallowed), nChar) != std::end(kSwallowed))
        return;
    CListCtrl::OnKeyDown(nChar);
}

/*
 * Colours cells during the base list's custom-draw stages from a flat vector of records, each
 * keyed by row index and column. At the control stage it asks for row notices, and at the row
 * stage it asks for cell notices. At the cell stage it scans every record, so the last matching
 * one wins; a cell with no record gets the system window colours. Each change to the records
 * repaints at once, and deleting rows also drops their records. Any notice that would start
 * dragging a header divider is refused.
 */
#include "controls/lists/ColorListCtrl.h"

#include "platform/ui/SysColors.h"

#include <algorithm>

using platform::ui::GetSysColor;

CColorListCtrl::CColorListCtrl(QWidget* parent, UINT id) : CListCtrl(parent, id)
{
}

void CColorListCtrl::SetItemColor(int item, int subitem, COLORREF text, COLORREF background)
{
    // Records are appended and never replaced, so the vector grows with every call for the same
    // cell.
    m_colors.push_back(CCellColor{item, subitem, text, background});
    RedrawNow();
}

void CColorListCtrl::SetRowColor(int item, COLORREF text, COLORREF background)
{
    // Without a header there is no column count, so the row gets no records.
    if (!GetHeaderCtrl())
        return;
    for (int column = 0; column < GetHeaderCtrl()->GetItemCount(); ++column)
        SetItemColor(item, column, text, background);
}

void CColorListCtrl::ClearColors()
{
    m_colors.clear();
    RedrawNow();
}

BOOL CColorListCtrl::DeleteAllItems()
{
    const BOOL done = CListCtrl::DeleteAllItems();
    // Records are keyed by row index, so they are cleared even if the base delete fails; otherwise
    // they would colour rows inserted later.
    ClearColors();
    return done;
}

BOOL CColorListCtrl::DeleteItem(int item)
{
    if (!CListCtrl::DeleteItem(item))
        return FALSE;
    // Records are erased only after the base delete succeeds, so a failed delete leaves them in
    // place.
    std::erase_if(m_colors, [item](const CCellColor& c) { return c.item == item; });
    return TRUE;
}

BOOL CColorListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Column widths stay as the owner set them.
    if (IsHeaderBeginTrack(lParam)) {
        *result = 1;
        return TRUE;
    }
    return CListCtrl::OnNotify(wParam, lParam, result);
}

LRESULT CColorListCtrl::OnCustomDraw(NMLVCUSTOMDRAW& draw)
{
    switch (draw.dwDrawStage) {
    case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT: return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
        COLORREF text = GetSysColor(platform::ui::COLOR_WINDOWTEXT);
        COLORREF background = GetSysColor(platform::ui::COLOR_WINDOW);
        for (const CCellColor& c : m_colors)
            if (c.item == draw.dwItemSpec && c.subitem == draw.iSubItem) {
                text = c.text;
                background = c.background;
            }
        draw.clrText = text;
        draw.clrTextBk = background;
        return CDRF_DODEFAULT;
    }
    default: return 0;
    }
}

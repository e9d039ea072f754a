/*
 * Paints the program's tab look through the base control's drawing operations. DrawItem fills each
 * tab's face, either solid or as a banded vertical gradient, then draws its image and its
 * shortened caption. The border operations add light and dark edges. Every colour comes from
 * GetTabColor, which reads the process-wide look flags and, in the coloured look, the tab DrawItem
 * drew last, so the order in which tabs are drawn affects their colour.
 */
#include "controls/tabs/EnTabCtrl.h"

#include "controls/tabs/TabColors.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SharedDrawing.h"

#include <QPainter>

using platform::ui::ToQColor;
using platform::ui::ToQRect;

DWORD g_dwTabLookFlags = 0;

namespace {

constexpr int kTextChars = 99;

} // namespace

CEnTabCtrl::CEnTabCtrl(QWidget* parent, UINT id) : CBaseTabCtrl(0, parent, id)
{
    m_tabFont = QFont(QStringLiteral("Verdana"));
    m_tabFont.setStyleHint(QFont::SansSerif);
    m_tabFont.setPixelSize(FontCellHeightToPixelSize(20));
}

void CEnTabCtrl::SetLookFlags(BOOL enable, DWORD flags)
{
    g_dwTabLookFlags = enable ? flags : 0;
}

void CEnTabCtrl::PreSubclassWindow()
{
    CBaseTabCtrl::PreSubclassWindow();
    // This step only adds a style and runs after the base step, so any set flag leaves the
    // owner-draw style on.
    if (g_dwTabLookFlags != 0)
        ModifyStyle(0, TCS_OWNERDRAWFIXED);
}

COLORREF CEnTabCtrl::GetTabColor(BOOL selected)
{
    const DWORD f = g_dwTabLookFlags;
    const COLORREF face = SysColorBtnFace();
    if (selected) {
        if (f & ETC_SELECTION)
            return (f & ETC_COLOR) ? RGB(0, 0, 0) : LighterColor(face, 1.4);
        return face;
    }
    if (!(f & ETC_BACKTABS) && (f & ETC_FLAT))
        return BackgroundColor();
    if (f & ETC_COLOR)
        return m_nLastTab == 3 ? COLORREF(0xEEE4E3) : DarkerColor(0xDEA87F, 0.9);
    return DarkerColor(face, 0.9);
}

COLORREF CEnTabCtrl::GetTabTextColor(BOOL selected)
{
    return selected ? DarkerColor(0x0000FF, 0.9) : DarkerColor(0xFFFFFF, 0.9);
}

void CEnTabCtrl::FillFace(QPainter& painter, const CRect& r, BOOL selected)
{
    const DWORD f = g_dwTabLookFlags;
    const COLORREF start = GetTabColor(selected);
    // A zero or negative height takes a solid fill, which also keeps the height out of the divisor
    // below.
    if (!(f & ETC_GRADIENT) || r.Height() <= 0) {
        FillSolidRect(painter, r, start);
        return;
    }
    const bool customBack = (f & ETC_COLOR) && HasOwnBkColor();
    const COLORREF end = selected ? SysColorBtnFace() : DarkerColor(customBack ? BackgroundColor() : SysColorBtnFace(), 0.7);
    const int h = r.Height();
    // Linear per channel and truncated: a channel going from 200 to 100 over h = 20 gives 150 at
    // row 10 and 110 at row 18, the last band, so the end colour itself is never reached.
    const auto channel = [h](int s, int e, int y) { return s + y * (e - s) / h; };
    for (int y = 0; y < h; y += 2) {
        const COLORREF c = RGB(channel(GetRValue(start), GetRValue(end), y), channel(GetGValue(start), GetGValue(end), y),
                               channel(GetBValue(start), GetBValue(end), y));
        // The bands are two rows high; the last one is clipped to the bottom when the height is
        // odd.
        FillSolidRect(painter, CRect(r.left, r.top + y, r.right, std::min(r.bottom, r.top + y + 2)), c);
    }
}

void CEnTabCtrl::DrawItem(TabDrawItem& item)
{
    QPainter& painter = *item.dc;
    const BOOL selected = item.itemID == GetCurSel();
    // Recorded before FillFace because GetTabColor reads it in the coloured look.
    m_nLastTab = item.itemID;
    CRect r = item.rcItem;
    // A selected face ends one pixel higher, and an unselected one reaches two pixels lower.
    r.bottom += selected ? -1 : 2;
    FillFace(painter, r, selected);

    r.left += 3;
    r.top += 3 + (selected ? 1 : 0);
    QString text = GetItemText(item.itemID).left(kTextChars);
    const int image = GetItemImage(item.itemID);
    // An image index outside the list is skipped, and the caption then keeps the full width.
    if (image >= 0 && size_t(image) < ImageList().size()) {
        painter.drawPixmap(r.left, r.top, ImageList()[size_t(image)]);
        r.left += 19;
    }
    r.right -= 3;
    painter.save();
    painter.setFont(m_tabFont);
    FitTabText(text, QFontMetrics(m_tabFont), r.Width());
    painter.setPen(ToQColor(GetTabTextColor(selected)));
    painter.drawText(ToQRect(r), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();
}

void CEnTabCtrl::DrawMainBorder(TabDrawItem& item)
{
    const COLORREF c = GetTabColor(FALSE);
    Draw3dRect(*item.dc, item.rcItem, LighterColor(c, 1.5), DarkerColor(c, 0.75));
}

void CEnTabCtrl::DrawItemBorder(TabDrawItem& item)
{
    QPainter& painter = *item.dc;
    // Selection here comes from the item state, not from GetCurSel as in DrawItem.
    const BOOL selected = item.itemState & ODS_SELECTED;
    const COLORREF c = GetTabColor(selected);
    const COLORREF light = LighterColor(c, 1.5);
    const COLORREF dark = DarkerColor(c, 0.75);
    CRect r = item.rcItem;
    // Without back tabs, an unselected tab gets only dark strips: six pixels to the left of its
    // rectangle and its last pixel column.
    if (!selected && !(g_dwTabLookFlags & ETC_BACKTABS)) {
        FillSolidRect(painter, CRect(r.left - 6, r.top, r.left, r.bottom), dark);
        FillSolidRect(painter, CRect(r.right - 1, r.top, r.right, r.bottom), dark);
        return;
    }
    r.bottom += selected ? -1 : 1;
    switch (item.itemID) {
    case 3:
        return; // drawn in the background colour: nothing shows
    case 0:
    case 4:
        FillSolidRect(painter, CRect(r.left, r.top, r.left + 4, r.bottom), light);
        FillSolidRect(painter, CRect(r.left, r.top, r.right, r.top + 1), light);
        FillSolidRect(painter, CRect(r.right - 3, r.top, r.right, r.bottom), dark);
        return;
    case 9:
        FillSolidRect(painter, CRect(r.left, r.top, r.left + 3, r.bottom), light);
        FillSolidRect(painter, CRect(r.left, r.top, r.right, r.top + 1), light);
        return;
    default:
        FillSolidRect(painter, CRect(r.left, r.top, r.left + 4, r.bottom), light);
        FillSolidRect(painter, CRect(r.left, r.top, r.right, r.top + 1), light);
        FillSolidRect(painter, CRect(r.right - 4, r.top, r.right, r.bottom), dark);
        return;
    }
}

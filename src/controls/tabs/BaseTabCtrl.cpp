/*
 * Keeps its own tab list and selection and lays the tabs out in one row from their text widths.
 * paintEvent erases the background and then takes one of two paths. The platform look hands each
 * tab to DrawItem under the owner-draw style and uses the skin's tab face otherwise. Draw mode 2
 * calls DrawMainBorder, DrawItem and DrawItemBorder for every part, and those three do nothing
 * here. Mouse moves switch a hand cursor over the tabs, and presses select the tab under the
 * pointer.
 */
#include "controls/tabs/BaseTabCtrl.h"

#include "platform/ui/QtConvert.h"
#include "res/SkinTable.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

using platform::ui::FromQColor;
using platform::ui::ToQColor;
using platform::ui::ToQRect;

namespace {

constexpr int kTabPadding = 12;
constexpr int kImageWidth = 19;
constexpr int kFirstTabX = 2;
constexpr int kTabRowTop = 2;

} // namespace

void FillSolidRect(QPainter& painter, const CRect& rect, COLORREF colour)
{
    // Empty rects are skipped, so zero-width strips need no fill.
    if (!rect.IsRectEmpty())
        painter.fillRect(ToQRect(rect), ToQColor(colour));
}

void Draw3dRect(QPainter& painter, const CRect& r, COLORREF topLeft, COLORREF bottomRight)
{
    // The top and left edges stop one pixel short, so the bottom-right colour owns both far
    // corners.
    FillSolidRect(painter, CRect(r.left, r.top, r.right - 1, r.top + 1), topLeft);
    FillSolidRect(painter, CRect(r.left, r.top, r.left + 1, r.bottom - 1), topLeft);
    FillSolidRect(painter, CRect(r.right - 1, r.top, r.right, r.bottom), bottomRight);
    FillSolidRect(painter, CRect(r.left, r.bottom - 1, r.right, r.bottom), bottomRight);
}

CBaseTabCtrl::CBaseTabCtrl(int drawMode, QWidget* parent, UINT id) : SkinnedWindow(parent, id)
{
    EnableDraw(drawMode);
}

COLORREF CBaseTabCtrl::SysColorBtnFace()
{
    return FromQColor(QApplication::palette().color(QPalette::Button));
}

COLORREF CBaseTabCtrl::SysColorWindowText()
{
    return FromQColor(QApplication::palette().color(QPalette::WindowText));
}

BOOL CBaseTabCtrl::EnableDraw(int drawMode)
{
    if (drawMode < 0 || drawMode > 2)
        return FALSE;
    m_nDrawMode = drawMode;
    // Mode 0 removes TCS_OWNERDRAWFIXED and modes 1 and 2 add it; an out-of-range mode returns
    // FALSE and changes nothing.
    ModifyStyle(drawMode == 0 ? TCS_OWNERDRAWFIXED : 0, drawMode == 0 ? 0 : TCS_OWNERDRAWFIXED);
    update();
    return TRUE;
}

void CBaseTabCtrl::SetBkColor(COLORREF colour)
{
    m_crBack = colour;
    update();
}

COLORREF CBaseTabCtrl::BackgroundColor() const
{
    // kDefaultColor marks the palette's button colour, which is read again at each call.
    return m_crBack == kDefaultColor ? SysColorBtnFace() : m_crBack;
}

int CBaseTabCtrl::InsertItem(int index, const QString& text, int image)
{
    index = std::clamp(index, 0, GetItemCount());
    m_tabs.insert(m_tabs.begin() + index, Tab{text, image});
    // The first tab inserted becomes selected, and an insert at or before the selection shifts it
    // so the same tab stays selected: with selection 1, an insert at 0 gives selection 2.
    if (m_nCurSel < 0)
        m_nCurSel = 0;
    else if (index <= m_nCurSel && GetItemCount() > 1)
        ++m_nCurSel;
    update();
    return index;
}

QString CBaseTabCtrl::GetItemText(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_tabs[size_t(index)].text : QString();
}

int CBaseTabCtrl::GetItemImage(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_tabs[size_t(index)].image : -1;
}

int CBaseTabCtrl::SetCurSel(int index)
{
    // An out-of-range index leaves the selection as it was.
    if (index < 0 || index >= GetItemCount())
        return -1;
    const int previous = m_nCurSel;
    m_nCurSel = index;
    update();
    return previous;
}

CRect CBaseTabCtrl::GetItemRect(int index) const
{
    if (index < 0 || index >= GetItemCount())
        return {};
    const QFontMetrics metrics(TabFont());
    int left = kFirstTabX;
    // The loop always ends, because the index has already been checked to be in range.
    for (int i = 0;; ++i) {
        const Tab& tab = m_tabs[size_t(i)];
        // Tabs run from x 2 with no gaps: with advances of 30 and 40 and an image on the first
        // only, tab 0 spans 2 to 63 and tab 1 spans 63 to 115.
        const int width = metrics.horizontalAdvance(tab.text) + kTabPadding + (tab.image >= 0 ? kImageWidth : 0);
        if (i == index)
            return CRect(left, kTabRowTop, left + width, kTabRowTop + kTabHeight);
        left += width;
    }
}

CRect CBaseTabCtrl::TabUnion() const
{
    if (m_tabs.empty())
        return {};
    const CRect first = GetItemRect(0);
    const CRect last = GetItemRect(GetItemCount() - 1);
    return CRect(first.left, first.top, last.right, last.bottom);
}

CRect CBaseTabCtrl::DisplayRect() const
{
    // With no tabs the page starts at y 2; otherwise it starts two pixels under the tab row.
    const int top = m_tabs.empty() ? 2 : TabUnion().bottom + 2;
    return CRect(0, top, width(), height());
}

void CBaseTabCtrl::SetImageList(std::vector<QPixmap> images)
{
    m_images = std::move(images);
    update();
}

void CBaseTabCtrl::PreSubclassWindow()
{
    if (m_nDrawMode != 0)
        ModifyStyle(0, TCS_OWNERDRAWFIXED);
}

void CBaseTabCtrl::DrawItem(TabDrawItem&) {}
void CBaseTabCtrl::DrawMainBorder(TabDrawItem&) {}
void CBaseTabCtrl::DrawItemBorder(TabDrawItem&) {}

COLORREF CBaseTabCtrl::GetTabColor(BOOL)
{
    return 0x0000FF;
}

COLORREF CBaseTabCtrl::GetTabTextColor(BOOL)
{
    return SysColorWindowText();
}

void CBaseTabCtrl::EraseBackground(QPainter& painter)
{
    const CRect c(0, 0, width(), height());
    const COLORREF back = BackgroundColor();
    FillSolidRect(painter, c, back);
    CRect u = TabUnion();
    const int h = u.Height();
    u.InflateRect(2, 3);
    FillSolidRect(painter, CRect(c.left, c.top, c.right, u.top + 3), back);
    FillSolidRect(painter, CRect(c.left, c.top, 2, c.top + h + 2), back);
    FillSolidRect(painter, CRect(c.left + u.Width() - 2, c.top, c.right, c.top + h + 2), back);
}

void CBaseTabCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    EraseBackground(painter);
    if (m_nDrawMode == 2)
        PaintEverything(painter);
    else
        PaintPlatformLook(painter);
}

void CBaseTabCtrl::PaintPlatformLook(QPainter& painter)
{
    const CRect display = DisplayRect();
    painter.setPen(ToQColor(FromQColor(res::SkinColors::Border())));
    // The border starts two pixels above the display area, at the bottom of the tab row.
    painter.drawRect(ToQRect(CRect(display.left, display.top - 2, display.right - 1, display.bottom - 1)));
    for (int i = 0; i < GetItemCount(); ++i) {
        if (m_dwStyle & TCS_OWNERDRAWFIXED) {
            TabDrawItem item;
            item.CtlID = GetDlgCtrlID();
            item.itemID = i;
            item.itemState = i == m_nCurSel ? ODS_SELECTED : 0;
            item.dc = &painter;
            item.rcItem = GetItemRect(i);
            DrawItem(item);
        } else {
            res::DrawSkinFace(painter, ToQRect(GetItemRect(i)), res::SkinKind::Tab,
                              i == m_nCurSel ? res::SkinState::Checked : res::SkinState::Normal, GetItemText(i),
                              font());
        }
    }
}

void CBaseTabCtrl::PaintEverything(QPainter& painter)
{
    painter.setFont(font());
    TabDrawItem frame;
    frame.CtlID = GetDlgCtrlID();
    frame.dc = &painter;
    frame.rcItem = CRect(0, DisplayRect().top - 2, width(), height());
    DrawMainBorder(frame);
    if (m_tabs.empty())
        return;
    // Unselected tabs are drawn from last to first and the selected tab last, so it overlaps its
    // neighbours.
    for (int i = GetItemCount() - 1; i >= 0; --i)
        if (i != m_nCurSel)
            DrawTab(painter, i, false);
    if (m_nCurSel >= 0)
        DrawTab(painter, m_nCurSel, true);
}

void CBaseTabCtrl::DrawTab(QPainter& painter, int index, bool selected)
{
    TabDrawItem item;
    item.CtlID = GetDlgCtrlID();
    item.itemID = index;
    item.itemState = selected ? ODS_SELECTED : 0;
    item.dc = &painter;
    item.rcItem = GetItemRect(index);
    // The selected tab grows two pixels up and down while the others lose two at the bottom, so
    // only the selected tab reaches past the frame's top line.
    if (selected) {
        item.rcItem.top -= 2;
        item.rcItem.bottom += 2;
    } else {
        item.rcItem.bottom -= 2;
    }
    DrawItem(item);
    DrawItemBorder(item);
}

void CBaseTabCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const CPoint p(event->position().toPoint().x(), event->position().toPoint().y());
    for (int i = GetItemCount() - 1; i >= 0; --i) {
        if (GetItemRect(i).PtInRect(p)) {
            // The selected tab and the tab at index 3 never arm the hand, and when
            // SetHandCursor(true) returns false, the cursor is set back with SetHandCursor(false).
            m_bHandArmed = i != m_nCurSel && i != 3;
            if (!m_bHandArmed || !SetHandCursor(true))
                SetHandCursor(false);
            return;
        }
    }
    m_bHandArmed = false;
    SetHandCursor(false);
    // The base handler only sees moves that fall outside every tab.
    SkinnedWindow::mouseMoveEvent(event);
}

void CBaseTabCtrl::mousePressEvent(QMouseEvent* event)
{
    const CPoint p(event->position().toPoint().x(), event->position().toPoint().y());
    for (int i = GetItemCount() - 1; i >= 0; --i) {
        // Tabs are tested from the last one, and a hit selects that tab without passing the press
        // to the base class.
        if (GetItemRect(i).PtInRect(p)) {
            SetCurSel(i);
            return;
        }
    }
    SkinnedWindow::mousePressEvent(event);
}

/*
 * Holds each row as a list of texts with state bits, while the header's items give the columns and
 * their widths, from which every cell rectangle is derived. RecalcLayout is the hub: it lets the
 * header take its height, decides which scroll bars show and caches the client size, rows' top and
 * scroll positions. It must run after anything that changes sizes, columns or rows. The scroll
 * bars own the scroll positions, and their valueChanged handlers copy them into the cached fields.
 * Painting either hands each visible row to DrawItem or runs the custom-draw stages into
 * DrawRowCells. Clicks and keys select through SelectRow, which also scrolls the row into view.
 */
#include "controls/lists/ListCtrl.h"

#include "controls/common/DrawText.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/VirtualKeys.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

using platform::ui::GetSysColor;
using platform::ui::ToQColor;

namespace {

constexpr int kSidewaysStep = 20; // pixels a key press or an arrow of the bar scrolls the columns

} // namespace

CListCtrl::CListCtrl(QWidget* parent, UINT id)
    : CControlWnd(parent, id), m_ownHeader(std::make_unique<CHeaderCtrl>(this)), m_pHeader(m_ownHeader.get())
{
    setFocusPolicy(Qt::StrongFocus);
    m_pHScroll = new QScrollBar(Qt::Horizontal, this);
    m_pVScroll = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {m_pHScroll, m_pVScroll}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
    }
    m_pHScroll->setSingleStep(kSidewaysStep);
    // The header's position depends on the sideways scroll, so it is laid out again.
    QObject::connect(m_pHScroll, &QScrollBar::valueChanged, this, [this](int x) {
        m_nScrollX = x;
        RecalcLayout();
        update();
    });
    QObject::connect(m_pVScroll, &QScrollBar::valueChanged, this, [this](int row) {
        m_nTopRow = row;
        update();
    });
    // Row height must be measured first: RecalcLayout calls VisibleRows, which divides by it.
    MeasureRows();
    RecalcLayout();
}

CListCtrl::~CListCtrl() = default;

void CListCtrl::ReplaceHeader(CHeaderCtrl& header)
{
    // The new header takes the old one's items before the old one is destroyed by the reset below;
    // afterwards the list holds header only by pointer.
    header.CopyItemsFrom(*m_pHeader);
    header.setParent(this);
    header.SetDlgCtrlID(m_pHeader->GetDlgCtrlID());
    header.show();
    m_pHeader = &header;
    m_ownHeader.reset();
    RecalcLayout();
}

int CListCtrl::InsertColumn(int nCol, const QString& heading, int nFormat, int nWidth, int)
{
    // Without a width the column fits its heading plus the indent on both sides; a heading 50
    // pixels wide gives 62.
    const int width = nWidth >= 0 ? nWidth : QFontMetrics(font()).horizontalAdvance(heading) + 2 * kLabelIndent;
    const int index = m_pHeader->InsertItem(nCol, heading, nFormat, width);
    // Only rows with texts at or past the new column get an empty text pushed in, so ["a", "b"]
    // becomes ["a", "", "b"] for index 1; shorter rows read the missing text as empty.
    for (Row& row : m_rows)
        if (index < row.texts.size())
            row.texts.insert(index, QString());
    RecalcLayout();
    update();
    return index;
}

bool CListCtrl::GetColumn(int nCol, LVCOLUMN* column) const
{
    if (nCol < 0 || nCol >= m_pHeader->GetItemCount())
        return false;
    *column = LVCOLUMN{m_pHeader->GetItemFormat(nCol), m_pHeader->GetItemWidth(nCol)};
    return true;
}

int CListCtrl::InsertItem(int nItem, const QString& text)
{
    nItem = std::clamp(nItem, 0, GetItemCount());
    m_rows.insert(m_rows.begin() + nItem, Row{QStringList{text}, 0});
    RecalcLayout();
    update();
    return nItem;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, const QString& text)
{
    if (nItem < 0 || nItem >= GetItemCount() || nSubItem < 0)
        return FALSE;
    QStringList& texts = m_rows[nItem].texts;
    // Pads the row with empty texts up to the cell, so any column index can be set.
    while (texts.size() <= nSubItem)
        texts.append(QString());
    texts[nSubItem] = text;
    update();
    return TRUE;
}

QString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    if (nItem < 0 || nItem >= GetItemCount() || nSubItem < 0)
        return QString();
    return m_rows[nItem].texts.value(nSubItem);
}

BOOL CListCtrl::DeleteItem(int nItem)
{
    if (nItem < 0 || nItem >= GetItemCount())
        return FALSE;
    m_rows.erase(m_rows.begin() + nItem);
    RecalcLayout();
    update();
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    m_rows.clear();
    RecalcLayout();
    update();
    return TRUE;
}

BOOL CListCtrl::SetItemState(int nItem, UINT state, UINT mask)
{
    if (nItem < 0 || nItem >= GetItemCount())
        return FALSE;
    // A request that sets the selected bit first clears it on every row; clearing the bit touches
    // only this row.
    if (mask & state & LVIS_SELECTED) // one selected row
        for (Row& row : m_rows)
            row.state &= ~LVIS_SELECTED;
    // Only bits in mask change: SELECTED|FOCUSED with mask FOCUSED and state 0 leaves SELECTED.
    m_rows[nItem].state = (m_rows[nItem].state & ~mask) | (state & mask);
    update();
    return TRUE;
}

UINT CListCtrl::GetItemState(int nItem, UINT mask) const
{
    return nItem >= 0 && nItem < GetItemCount() ? m_rows[nItem].state & mask : 0;
}

int CListCtrl::GetSelectedItem() const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (m_rows[i].state & LVIS_SELECTED)
            return i;
    return -1;
}

bool CListCtrl::GetItemRect(int nItem, CRect* rect) const
{
    if (nItem < 0 || nItem >= GetItemCount())
        return false;
    int right = 0;
    for (int i = 0; i < m_pHeader->GetItemCount(); ++i)
        right += m_pHeader->GetItemWidth(i);
    // Rows above the top row get a top above the rows' area, and may be negative.
    const int top = RowsTop() + (nItem - m_nTopRow) * m_nRowHeight;
    *rect = CRect(-m_nScrollX, top, right - m_nScrollX, top + m_nRowHeight);
    return true;
}

bool CListCtrl::GetSubItemRect(int nItem, int nSubItem, int nArea, CRect& rect) const
{
    CRect row;
    CRect column;
    if (!GetItemRect(nItem, &row) || !m_pHeader->GetItemRect(nSubItem, &column))
        return false;
    // The header's rectangles are unscrolled, so the sideways scroll is taken off here.
    rect = CRect(column.left - m_nScrollX, row.top, column.right - m_nScrollX, row.bottom);
    if (nArea == LVIR_LABEL && nSubItem == 0)
        rect.left += 2;
    return true;
}

COLORREF CListCtrl::GetBkColor() const
{
    // The system colour is read at each call until a colour is set.
    return m_clrBk.value_or(GetSysColor(platform::ui::COLOR_WINDOW));
}

void CListCtrl::SetBkColor(COLORREF color)
{
    m_clrBk = color;
    update();
}

void CListCtrl::SetTextBkColor(COLORREF color)
{
    m_clrTextBk = color;
    update();
}

void CListCtrl::SetTextColor(COLORREF color)
{
    m_clrText = color;
    update();
}

COLORREF CListCtrl::GetTextBkColor() const
{
    // An unset cell background falls back to the list's own background.
    return m_clrTextBk.value_or(GetBkColor());
}

COLORREF CListCtrl::GetTextColor() const
{
    return m_clrText.value_or(GetSysColor(platform::ui::COLOR_WINDOWTEXT));
}

void CListCtrl::SetExtendedStyle(DWORD style)
{
    m_dwListExStyle = style;
    update();
}

BOOL CListCtrl::OnNotify(WPARAM, LPARAM, LRESULT*)
{
    // The base list handles no notice, so every one goes on to the parent.
    return FALSE;
}

LRESULT CListCtrl::OnCustomDraw(NMLVCUSTOMDRAW&)
{
    return CDRF_DODEFAULT;
}

void CListCtrl::MeasureItem(MEASUREITEMSTRUCT&)
{
}

void CListCtrl::DrawItem(DRAWITEMSTRUCT&)
{
}

LRESULT CListCtrl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == platform::WM_NOTIFY) {
        LRESULT result = 0;
        const auto* notice = reinterpret_cast<const platform::NMHDR*>(lParam);
        if (notice && notice->code == HDN_ITEMCHANGEDW) { // a column was sized: the bars follow
            RecalcLayout();
            update();
        }
        // The derived list answers first: CColorListCtrl answers HDN_BEGINTRACKW with 1, which the
        // header reads as a refusal.
        return OnNotify(wParam, lParam, &result) ? result : SendToParent(message, wParam, lParam);
    }
    if (message == WM_WINDOWPOSCHANGED) {
        // MeasureItem is told the width, so rows are measured again whenever the list's place
        // changes.
        MeasureRows();
        RecalcLayout();
        update();
        return 0;
    }
    return CControlWnd::OnMessage(message, wParam, lParam);
}

void CListCtrl::MeasureRows()
{
    // The default is the font's line height plus 4; only owner-drawn lists may change it.
    MEASUREITEMSTRUCT measure{0, width(), QFontMetrics(font()).height() + 4};
    if (GetStyle() & LVS_OWNERDRAWFIXED)
        MeasureItem(measure);
    // At least 1, so the divisions by row height elsewhere never divide by zero.
    m_nRowHeight = std::max(1, measure.itemHeight);
}

void CListCtrl::RecalcLayout()
{
    CRect rows(0, 0, width(), height());
    WINDOWPOS place;
    HDLAYOUT layout{&rows, &place};
    // The header takes its height off rows.top, which becomes where the rows start, and returns
    // its place in place.
    m_pHeader->OnLayout(layout);
    m_nRowsTop = rows.top;

    // Each bar only where its side does not fit; one bar can take the room that makes the other needed.
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int contentWidth = TotalColumnWidth();
    const int contentHeight = GetItemCount() * m_nRowHeight;
    bool wide = false;
    bool tall = false;
    // Two passes settle the bars: width 300, columns 290 and an extent of 16 with too many rows
    // gives tall in the first pass; the second pass then finds 290 > 284 and shows the sideways
    // bar too.
    for (int pass = 0; pass < 2; ++pass) {
        wide = contentWidth > width() - (tall ? extent : 0);
        tall = contentHeight > height() - m_nRowsTop - (wide ? extent : 0);
    }
    m_client = QSize(width() - (tall ? extent : 0), height() - (wide ? extent : 0));
    m_pHScroll->setGeometry(0, m_client.height(), m_client.width(), extent);
    m_pHScroll->setPageStep(std::max(1, m_client.width()));
    // The range ends where the last column's right edge meets the client's right edge.
    m_pHScroll->setRange(0, std::max(0, contentWidth - m_client.width()));
    m_pHScroll->setVisible(wide);
    m_pVScroll->setGeometry(m_client.width(), 0, extent, m_client.height());
    // VisibleRows reads the m_client set above, so it must be computed after it.
    m_pVScroll->setPageStep(VisibleRows());
    m_pVScroll->setRange(0, std::max(0, GetItemCount() - VisibleRows()));
    m_pVScroll->setVisible(tall);
    // setRange may clamp the bars' values, so the cached positions are read back from them.
    m_nScrollX = m_pHScroll->value();
    m_nTopRow = m_pVScroll->value();
    // The header starts scroll pixels to the left and is widened by as much, so its right edge
    // stays at the client's edge: scroll 40 and client 300 give x -40 and width 340.
    m_pHeader->setGeometry(place.x - m_nScrollX, place.y, m_client.width() - place.x + m_nScrollX, place.cy);
}

int CListCtrl::TotalColumnWidth() const
{
    int total = 0;
    for (int i = 0; i < m_pHeader->GetItemCount(); ++i)
        total += m_pHeader->GetItemWidth(i);
    return total;
}

void CListCtrl::resizeEvent(QResizeEvent*)
{
    RecalcLayout();
}

int CListCtrl::VisibleRows() const
{
    // Counts whole rows only: client height 200, rows' top 25 and row height 20 give 8.
    return std::max(1, (m_client.height() - RowsTop()) / m_nRowHeight);
}

int CListCtrl::RowAt(int y) const
{
    if (y < RowsTop())
        return -1;
    // With y 70, rows' top 25, row height 20 and top row 10, the row is 10 + 45 / 20 = 12.
    const int row = m_nTopRow + (y - RowsTop()) / m_nRowHeight;
    return row < GetItemCount() ? row : -1;
}

void CListCtrl::SelectRow(int nItem)
{
    if (nItem < 0 || nItem >= GetItemCount())
        return;
    SetItemState(nItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ScrollTo(nItem);
}

void CListCtrl::ScrollTo(int nItem)
{
    // Scrolls as little as needed: a row above becomes the top row, and a row below becomes the
    // last visible one, so item 10 with 8 visible rows from 0 makes 3 the top row.
    if (nItem < m_nTopRow)
        SetTopRow(nItem);
    else if (nItem >= m_nTopRow + VisibleRows())
        SetTopRow(nItem - VisibleRows() + 1);
    update();
}

// The bars hold the scroll positions and keep them in range.
void CListCtrl::SetTopRow(int nItem)
{
    // The bar clamps the value to its range, and its valueChanged handler updates m_nTopRow.
    m_pVScroll->setValue(nItem);
}

void CListCtrl::ScrollSideways(int x)
{
    m_pHScroll->setValue(x);
}

void CListCtrl::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const int row = RowAt(event->position().toPoint().y());
    // A click below the last row gives -1, which SelectRow ignores, so the selection stays; any
    // button selects, but only the left sends NM_CLICK, with -1 there.
    SelectRow(row);
    if (event->button() != Qt::LeftButton)
        return;
    NMITEMACTIVATE notice;
    notice.hdr = {GetSafeHwnd(), GetDlgCtrlID(), NM_CLICK};
    notice.iItem = row;
    SendToParent(platform::WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&notice));
}

void CListCtrl::OnKeyDown(UINT nChar)
{
    const int last = GetItemCount() - 1;
    // With no selection current is -1, so Up and Down both select row 0; with no rows last is -1,
    // which SelectRow ignores.
    const int current = GetSelectedItem();
    const int page = VisibleRows();
    switch (nChar) {
    case VK_UP: SelectRow(std::max(0, current - 1)); break;
    case VK_DOWN: SelectRow(std::min(last, current + 1)); break;
    case VK_PRIOR: SelectRow(std::max(0, current - page)); break;
    case VK_NEXT: SelectRow(std::min(last, std::max(0, current) + page)); break;
    case VK_HOME: SelectRow(0); break;
    case VK_END: SelectRow(last); break;
    case VK_LEFT: ScrollSideways(m_nScrollX - kSidewaysStep); break;
    case VK_RIGHT: ScrollSideways(m_nScrollX + kSidewaysStep); break;
    default: break;
    }
}

void CListCtrl::keyPressEvent(QKeyEvent* event)
{
    const UINT key = platform::ui::VirtualKeyFromQtKey(event->key());
    // Enter and Escape belong to the dialog's default and cancel buttons, as with the platform's list.
    if (key == 0 || key == VK_RETURN || key == VK_ESCAPE) {
        CControlWnd::keyPressEvent(event);
        return;
    }
    OnKeyDown(key);
}

void CListCtrl::wheelEvent(QWheelEvent* event)
{
    // Three rows a notch; a touchpad's fractions of a notch add up until they make a row.
    constexpr int kNotch = 120;
    constexpr int kRowsPerNotch = 3;
    m_nWheelRest += event->angleDelta().y();
    // Integer division truncates towards zero, so deltas of 30 and 30 make 60, giving one row and
    // a remainder of 20; a notch of -120 gives -3, moving the top row down 3.
    const int rows = m_nWheelRest * kRowsPerNotch / kNotch;
    m_nWheelRest -= rows * kNotch / kRowsPerNotch;
    SetTopRow(m_nTopRow - rows);
    update();
}

void CListCtrl::DrawRowCells(QPainter& painter, int nItem, bool notifyCells)
{
    // The selection colours override whatever the custom-draw answer set.
    const bool selected = GetItemState(nItem, LVIS_SELECTED);
    for (int i = 0; i < m_pHeader->GetItemCount(); ++i) {
        CRect cell;
        GetSubItemRect(nItem, i, LVIR_BOUNDS, cell);
        NMLVCUSTOMDRAW draw;
        draw.hdr = {GetSafeHwnd(), GetDlgCtrlID(), NM_CUSTOMDRAW};
        draw.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
        draw.dwItemSpec = nItem;
        draw.iSubItem = i;
        draw.clrText = GetTextColor();
        draw.clrTextBk = GetTextBkColor();
        // Only the colours the handler writes into draw are used; its return value is ignored at
        // this stage.
        if (notifyCells)
            OnCustomDraw(draw);
        if (selected) {
            draw.clrText = GetSysColor(platform::ui::COLOR_HIGHLIGHTTEXT);
            draw.clrTextBk = GetSysColor(platform::ui::COLOR_HIGHLIGHT);
        }
        const QRect box = platform::ui::ToQRect(cell);
        painter.fillRect(box, ToQColor(draw.clrTextBk));
        painter.setPen(ToQColor(draw.clrText));
        DrawText(painter, box.adjusted(kLabelIndent, 0, -kLabelIndent, 0), GetItemText(nItem, i),
                 m_pHeader->GetItemAlignment(i) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
}

void CListCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.fillRect(rect(), ToQColor(GetBkColor()));
    painter.setClipRect(QRect(0, RowsTop(), m_client.width(), m_client.height() - RowsTop()));
    // One extra row covers a partly shown last row; the clip keeps it off the header and the
    // scroll bars.
    const int end = std::min(GetItemCount(), m_nTopRow + VisibleRows() + 1);
    if (GetStyle() & LVS_OWNERDRAWFIXED) {
        for (int i = m_nTopRow; i < end; ++i) {
            DRAWITEMSTRUCT draw;
            draw.dc = &painter;
            draw.itemID = UINT(i);
            draw.itemState = (GetItemState(i, LVIS_SELECTED) ? ODS_SELECTED : 0) |
                             (hasFocus() && GetItemState(i, LVIS_FOCUSED) ? ODS_FOCUS : 0);
            CRect row;
            GetItemRect(i, &row);
            draw.rcItem = platform::ui::ToQRect(row);
            // Saving and restoring keeps one row's painter changes from reaching the next.
            painter.save();
            DrawItem(draw);
            painter.restore();
        }
        // Owner-drawn lists get no custom-draw stages and no grid lines.
        return;
    }
    // The custom-draw stages: the whole control, then each row, then each cell, as far as the answers ask.
    NMLVCUSTOMDRAW stage;
    stage.hdr = {GetSafeHwnd(), GetDlgCtrlID(), NM_CUSTOMDRAW};
    stage.dwDrawStage = CDDS_PREPAINT;
    const bool notifyRows = OnCustomDraw(stage) & CDRF_NOTIFYITEMDRAW;
    for (int i = m_nTopRow; i < end; ++i) {
        bool notifyCells = false;
        if (notifyRows) {
            stage.dwDrawStage = CDDS_ITEMPREPAINT;
            stage.dwItemSpec = i;
            notifyCells = OnCustomDraw(stage) & CDRF_NOTIFYSUBITEMDRAW;
        }
        DrawRowCells(painter, i, notifyCells);
    }
    if (m_dwListExStyle & LVS_EX_GRIDLINES)
        DrawGridLines(painter);
}

void CListCtrl::DrawGridLines(QPainter& painter) const
{
    // Like the platform's, the rules run on below the last row to the bottom of the list.
    painter.setPen(ToQColor(GetSysColor(platform::ui::COLOR_BTNFACE)));
    const int rowHeight = std::max(1, m_nRowHeight);
    // Each rule sits on the last pixel row of a row: rows' top 25 and height 20 give y 44, 64 and
    // so on.
    for (int y = RowsTop() + rowHeight - 1; y < m_client.height(); y += rowHeight)
        painter.drawLine(0, y, m_client.width(), y);
    for (int i = 0; i < m_pHeader->GetItemCount(); ++i) {
        CRect column;
        if (m_pHeader->GetItemRect(i, &column)) {
            // The rule is on each column's last pixel, shifted by the sideways scroll like the
            // cells.
            const int x = column.right - 1 - m_nScrollX;
            painter.drawLine(x, RowsTop(), x, m_client.height());
        }
    }
}

/*
 * Keeps the column items in order and lays their rectangles end to end from x 0, each painted on
 * the skin's button face. A drag of a divider takes three steps. A left press near a divider asks
 * the owner through WM_NOTIFY with HDN_BEGINTRACKW. Each move then resizes that column, sends
 * HDN_ITEMCHANGEDW and repaints the parent. Release ends the drag. The owning list calls OnLayout
 * to learn the header's height and place.
 */
#include "controls/lists/HeaderCtrl.h"

#include "controls/common/DrawText.h"
#include "res/SkinTable.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

CHeaderCtrl::CHeaderCtrl(QWidget* parent) : CControlWnd(parent)
{
    setMouseTracking(true);
}

int CHeaderCtrl::InsertItem(int index, const QString& text, int format, int width)
{
    // A negative index inserts at the front and one past the end appends; the returned index is
    // the one actually used. A negative width is stored as 0.
    index = std::clamp(index, 0, GetItemCount());
    m_items.insert(m_items.begin() + index, Item{text, format, std::max(width, 0)});
    update();
    return index;
}

bool CHeaderCtrl::GetItemRect(int index, CRect* rect) const
{
    if (index < 0 || index >= GetItemCount())
        return false;
    int left = 0;
    // Left edge is the sum of the earlier widths; with widths 50 and 80, item 1 spans 50 to 130.
    for (int i = 0; i < index; ++i)
        left += m_items[i].width;
    *rect = CRect(left, 0, left + m_items[index].width, height());
    return true;
}

int CHeaderCtrl::GetItemWidth(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_items[index].width : 0;
}

int CHeaderCtrl::GetItemFormat(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_items[index].format : LVCFMT_LEFT;
}

UINT CHeaderCtrl::GetItemAlignment(int index) const
{
    const int format = GetItemFormat(index) & LVCFMT_JUSTIFYMASK;
    return format == LVCFMT_RIGHT ? DT_RIGHT : format == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
}

QString CHeaderCtrl::GetItemText(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_items[index].text : QString();
}

int CHeaderCtrl::DefaultHeight() const
{
    // Six pixels of padding over the font's line height.
    return QFontMetrics(font()).height() + 6;
}

LRESULT CHeaderCtrl::OnLayout(HDLAYOUT& layout)
{
    const int h = DefaultHeight();
    *layout.pwpos = WINDOWPOS{layout.prc->left, layout.prc->top, layout.prc->Width(), h, 0};
    // Moves the top of the area down, so the rows the caller lays out next start below the header.
    layout.prc->top += h;
    return TRUE;
}

int CHeaderCtrl::DividerAt(int x) const
{
    int right = 0;
    for (int i = 0; i < GetItemCount(); ++i) {
        right += m_items[i].width;
        // The first divider in range wins, so where zero-width columns stack their dividers the
        // lowest index is taken; with widths 50 and 80, x 128 is 78 from the first divider and 2
        // from the second, giving item 1.
        if (std::abs(x - right) <= kDividerGrip)
            return i;
    }
    return -1;
}

bool CHeaderCtrl::OwnerAllowsTrack(int item) const
{
    NMHEADER notice;
    notice.hdr = {GetSafeHwnd(), GetDlgCtrlID(), HDN_BEGINTRACKW};
    notice.iItem = item;
    // Any nonzero answer refuses the drag; CColorListCtrl answers 1.
    return SendToParent(platform::WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&notice)) == 0;
}

void CHeaderCtrl::mousePressEvent(QMouseEvent* event)
{
    const int x = event->position().toPoint().x();
    const int item = event->button() == Qt::LeftButton ? DividerAt(x) : -1;
    if (item < 0 || !OwnerAllowsTrack(item))
        return;
    m_nTracking = item;
    // The offset keeps the divider at the same distance from the pointer: width 80 pressed at x
    // 132 gives offset 52, and a move to x 150 makes the width 98.
    m_nTrackOffset = x - m_items[item].width;
}

void CHeaderCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const int x = event->position().toPoint().x();
    setCursor(IsTracking() || DividerAt(x) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
    if (!IsTracking())
        return;
    // The width stops at 0 when the pointer passes the column's left edge.
    m_items[m_nTracking].width = std::max(0, x - m_nTrackOffset);
    update();
    NMHEADER notice;
    notice.hdr = {GetSafeHwnd(), GetDlgCtrlID(), HDN_ITEMCHANGEDW};
    notice.iItem = m_nTracking;
    // The list answers this code by laying out its scroll bars again.
    SendToParent(platform::WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&notice));
    if (parentWidget())
        parentWidget()->update();
}

void CHeaderCtrl::mouseReleaseEvent(QMouseEvent*)
{
    m_nTracking = -1;
}

void CHeaderCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), res::SkinColors::Face());
    const QFont font = res::SkinCaptionFont();
    for (int i = 0; i < GetItemCount(); ++i) {
        CRect r;
        GetItemRect(i, &r);
        const QRect box(r.left, 0, r.Width(), height());
        // The face is drawn with an empty caption, so the heading can be drawn next with the
        // item's own alignment and ellipsis.
        res::DrawSkinFace(painter, box, res::SkinKind::Button, res::SkinState::Normal, QString(), font);
        painter.setFont(font);
        painter.setPen(res::SkinTextColor(res::SkinKind::Button, res::SkinState::Normal));
        DrawText(painter, box.adjusted(6, 0, -6, 0), m_items[i].text,
                 GetItemAlignment(i) | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
}

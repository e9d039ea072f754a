/*
 * Draws for the grid through a QPainter. Fills go straight to fillRect. MoveTo and LineTo keep a
 * current position and draw through DrawRun only while a pen is selected. Pen, text colour and
 * font live in m_state, which SaveDC pushes onto m_saved and RestoreDC pops. They reach the
 * painter only inside a drawing call, between save and restore, so the painter's own pen, font and
 * clip are left as they were. Text is measured and drawn with m_state.font against the painter's
 * device.
 */
#include "grid/GridDC.h"

#include "platform/ui/QtConvert.h"
#include "platform/ui/SysColors.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace grid {

using platform::ui::ToQColor;
using platform::ui::ToQRect;

GridDC::GridDC(QPainter& painter, const CRect& clip, bool printing)
    : m_painter(painter), m_clip(clip), m_bPrinting(printing)
{
    // Starts from the painter's font, so GetTextExtent and DrawText use it until SelectFont
    // replaces it.
    m_state.font = painter.font();
}

bool GridDC::GetClipBox(CRect* box) const
{
    // An empty clip rectangle means nothing is being drawn, and box is left untouched.
    if (m_clip.IsRectEmpty())
        return false;
    *box = m_clip;
    return true;
}

void GridDC::FillSolidRect(const CRect& rect, COLORREF colour)
{
    // Rectangles with no width or height are skipped before conversion.
    if (!rect.IsRectEmpty())
        m_painter.fillRect(ToQRect(rect), ToQColor(colour));
}

void GridDC::SelectPen(COLORREF colour)
{
    // Only recorded here; the painter sees the colour when LineTo draws.
    m_state.hasPen = true;
    m_state.pen = colour;
}

void GridDC::SelectNullPen()
{
    // With no pen, LineTo still moves the current position but draws nothing.
    m_state.hasPen = false;
}

void GridDC::MoveTo(int x, int y)
{
    m_pos = {x, y};
}

void GridDC::LineTo(int x, int y)
{
    if (m_state.hasPen)
        DrawRun(m_pos.x, m_pos.y, x, y);
    // The position advances whether or not anything was drawn, so a chain of LineTo calls
    // continues from each end point.
    m_pos = {x, y};
}

void GridDC::DrawRun(int x0, int y0, int x1, int y1)
{
    // A zero-length run draws nothing, because the end point is always left out.
    if (x0 == x1 && y0 == y1)
        return;
    const QColor colour = ToQColor(m_state.pen);
    // Only a painter with at most a translation keeps one logical unit as one device pixel, so
    // only then do horizontal and vertical runs become exact fills; diagonals and scaled painters
    // take the line path below.
    if (m_painter.transform().type() <= QTransform::TxTranslate && (x0 == x1 || y0 == y1)) {
        // Exact pixels on the screen: the run from the start up to, not including, the end.
        if (y0 == y1) {
            // Example: from x0 = 10 to x1 = 4 the fill starts at 5 and is 6 wide, covering 5..10,
            // so 10 is drawn and 4 is not; from 4 to 10 it covers 4..9.
            const int from = x1 > x0 ? x0 : x1 + 1;
            m_painter.fillRect(QRect(from, y0, std::abs(x1 - x0), 1), colour);
        } else {
            const int from = y1 > y0 ? y0 : y1 + 1;
            m_painter.fillRect(QRect(x0, from, 1, std::abs(y1 - y0)), colour);
        }
        return;
    }
    // Scaled (a printer page): one device pixel wide, and a flat cap leaves the end point out.
    QPen pen(colour, 0, Qt::SolidLine, Qt::FlatCap);
    // Width 0 with a cosmetic pen stays one device pixel wide whatever the transform.
    pen.setCosmetic(true);
    m_painter.save();
    m_painter.setPen(pen);
    m_painter.drawLine(QPoint(x0, y0), QPoint(x1, y1));
    m_painter.restore();
}

void GridDC::Rectangle(const CRect& rect)
{
    // The outline runs on the last inside column and row. Because LineTo leaves out its end point,
    // each side stops where the next begins, and the closing LineTo back to the top-left does not
    // draw that corner twice.
    const int r = rect.right - 1;
    const int b = rect.bottom - 1;
    MoveTo(rect.left, rect.top);
    LineTo(r, rect.top);
    LineTo(r, b);
    LineTo(rect.left, b);
    LineTo(rect.left, rect.top);
}

void GridDC::DrawSunkenInnerEdge(const CRect& rect)
{
    using namespace platform::ui;
    // The caller's pen is put back at the end, after the two temporary colours.
    const State saved = m_state;
    const int r = rect.right - 1;
    const int b = rect.bottom - 1;
    SelectPen(GetSysColor(COLOR_3DDKSHADOW));
    MoveTo(rect.left, b);
    LineTo(rect.left, rect.top);
    LineTo(r, rect.top);
    SelectPen(GetSysColor(COLOR_3DLIGHT));
    MoveTo(r, rect.top);
    LineTo(r, b);
    // Ending at left - 1 makes the bottom run include column left, since the end point itself is
    // not drawn.
    LineTo(rect.left - 1, b);
    m_state = saved;
}

void GridDC::SelectFont(const QFont& font)
{
    m_state.font = font;
}

CSize GridDC::GetTextExtent(const QString& text) const
{
    // Metrics follow the painter's device, so on a printer the extent is in printer units; the
    // height is the font's line height.
    const QFontMetrics metrics(m_state.font, m_painter.device());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void GridDC::DrawText(const QString& text, const CRect& rect, UINT format)
{
    int flags = 0;
    // DT_CENTER wins over DT_RIGHT; with neither set, the text is left-aligned.
    if (format & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    // Vertical placement applies only to single-line text; other text is always top-aligned and
    // wraps only with DT_WORDBREAK.
    if (format & DT_SINGLELINE) {
        flags |= Qt::TextSingleLine;
        if (format & DT_VCENTER)
            flags |= Qt::AlignVCenter;
        else if (format & DT_BOTTOM)
            flags |= Qt::AlignBottom;
        else
            flags |= Qt::AlignTop;
    } else {
        flags |= Qt::AlignTop;
        if (format & DT_WORDBREAK)
            flags |= Qt::TextWordWrap;
    }
    if (format & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    if (format & DT_NOCLIP)
        flags |= Qt::TextDontClip;
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;

    QString shown = text;
    const QRect target = ToQRect(rect);
    // Only single-line text is elided, cut to the target width with a trailing ellipsis; a
    // negative width counts as 0.
    if ((format & DT_END_ELLIPSIS) && (format & DT_SINGLELINE)) {
        const QFontMetrics metrics(m_state.font, m_painter.device());
        shown = metrics.elidedText(text, Qt::ElideRight, std::max(0, target.width()));
    }
    m_painter.save();
    m_painter.setFont(m_state.font);
    m_painter.setPen(ToQColor(m_state.textColour));
    // Intersected with any clip already on the painter, and undone by the restore below.
    if (!(format & DT_NOCLIP))
        m_painter.setClipRect(target, Qt::IntersectClip);
    m_painter.drawText(target, flags, shown);
    m_painter.restore();
}

void GridDC::SaveDC()
{
    // Only pen, text colour and font are saved; the current position is not.
    m_saved.push_back(m_state);
}

void GridDC::RestoreDC()
{
    // Restoring with nothing saved leaves the state unchanged.
    if (m_saved.empty())
        return;
    m_state = m_saved.back();
    m_saved.pop_back();
}

} // namespace grid

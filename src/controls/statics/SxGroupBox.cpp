/*
 * Draws a group box frame whose top line leaves a gap for the caption. PreSubclassWindow reads the
 * caption, the alignment and the no-caption flag from the window. FrameRect narrows the area by
 * the extended-style edges, CaptionSpan places the gap inside it, and paintEvent draws the lines
 * around that gap and then the caption. Refresh reruns PreSubclassWindow, which puts the box style
 * back to etched and the caption back to the window text.
 */
#include "controls/statics/SxGroupBox.h"

#include "controls/common/ButtonStyle.h"
#include "platform/LocalText.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/QtConvert.h"
#include "res/SkinTable.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

using platform::ui::FromQColor;
using platform::ui::ToQColor;

namespace {

constexpr int kEdge = 2;   // width and height of a 3-D edge
constexpr int kBorder = 1; // width and height of a thin border

QFont BoldCaptionFont()
{
    QFont font = platform::ui::TemplateFont("Arial", 10);
    font.setBold(true);
    return font;
}

} // namespace

CSxGroupBox::CSxGroupBox(QWidget* parent, UINT id)
    : CControlWnd(parent, id),
      m_crShadow(FromQColor(res::SkinColors::ButtonShadow())),
      m_crHighlight(FromQColor(res::SkinColors::ButtonHighlight())),
      m_crDisabledShadow(m_crShadow),
      m_crDisabledHighlight(m_crHighlight),
      m_captionFont(BoldCaptionFont())
{
    // The mouse setting lets clicks pass to the widgets beneath, so the box never takes clicks
    // from the controls it surrounds.
    ModifyStyle(0, BS_GROUPBOX);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CSxGroupBox::PreSubclassWindow()
{
    m_strCaption = GetWindowText();
    switch (GetStyle() & BS_CENTER) {
    case BS_RIGHT: m_nAlignment = kAlignRight; break;
    case BS_CENTER: m_nAlignment = kAlignCentre; break;
    default: m_nAlignment = kAlignLeft; break;
    }
    m_nBoxStyle = kEtched;
    // The flag is set only here and never cleared, so it stays on after those styles are removed.
    if (GetExStyle() & kNoCaptionExStyles)
        m_bNoCaption = 1;
}

CRect CSxGroupBox::FrameRect() const
{
    CRect frame(0, 0, width(), height());
    const DWORD ex = GetExStyle();
    if (ex & WS_EX_DLGMODALFRAME) {
        frame.DeflateRect(2 * kEdge, 2 * kEdge);
        // With only WS_EX_CLIENTEDGE on a 100 by 50 box, deflating by three gives 3,3 to 97,47,
        // and the left step back gives 2,3 to 97,47.
        frame.left -= 1;
    }
    if (ex & WS_EX_CLIENTEDGE) {
        frame.DeflateRect(kEdge + 1, kEdge + 1);
        frame.left -= 1;
        if (ex & WS_EX_DLGMODALFRAME)
            frame.right += 1;
    }
    if (ex & WS_EX_STATICEDGE) {
        frame.DeflateRect(2 * kBorder, 2 * kBorder);
        frame.left -= 1;
    }
    return frame;
}

void CSxGroupBox::SetText(const QString& text, BOOL redraw)
{
    m_strCaption = GetLocalText(text);
    SetWindowText(m_strCaption);
    if (redraw)
        RedrawNow();
}

void CSxGroupBox::SetColors(COLORREF shadow, COLORREF highlight, BOOL redraw)
{
    // The disabled colours are the skin defaults taken in the constructor and are not set anywhere
    // else, so passing 0 restores the default.
    m_crShadow = shadow ? shadow : m_crDisabledShadow;
    m_crHighlight = highlight ? highlight : m_crDisabledHighlight;
    if (redraw)
        update();
}

void CSxGroupBox::GetColors(COLORREF* shadow, COLORREF* highlight) const
{
    if (shadow)
        *shadow = m_crShadow;
    if (highlight)
        *highlight = m_crHighlight;
}

void CSxGroupBox::SetTextColor(COLORREF color, BOOL redraw)
{
    m_crCaption = color;
    if (redraw)
        update();
}

void CSxGroupBox::SetFont(const QFont* font)
{
    m_captionFont = font ? *font : platform::ui::TemplateFont("MS Sans Serif", 8);
    update();
}

void CSxGroupBox::SetAlignment(int alignment)
{
    // Any value other than right or centre becomes left, and nothing is repainted here.
    m_nAlignment = (alignment == kAlignRight || alignment == kAlignCentre) ? alignment : kAlignLeft;
}

void CSxGroupBox::SetMargins(int x, int y)
{
    m_nXMargin = x;
    m_nYMargin = y;
}

void CSxGroupBox::SetBoxStyle(int style)
{
    // Unknown styles become etched; like the alignment and the margins, the new style shows only
    // at the next paint.
    m_nBoxStyle = (style == kDoubleLine || style == kFlat) ? style : kEtched;
}

void CSxGroupBox::Refresh()
{
    PreSubclassWindow();
    RedrawNow();
}

std::pair<int, int> CSxGroupBox::CaptionSpan(int captionWidth) const
{
    const CRect f = FrameRect();
    switch (m_nAlignment) {
    case kAlignRight: return {f.right - m_nXMargin - captionWidth, f.right - m_nXMargin};
    case kAlignCentre: {
        // Centring is measured from zero, not from f.left: a 200-wide frame with a 60-wide caption
        // gives the span 70 to 130.
        const int x1 = (f.Width() - captionWidth) / 2;
        return {x1, x1 + captionWidth};
    }
    default: return {f.left + m_nXMargin, f.left + m_nXMargin + captionWidth};
    }
}

void CSxGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QString caption = m_strCaption;
    const int captionHeight = QFontMetrics(font()).height();
    // An empty caption has width 0, so x1 equals x2 and the top line closes.
    const int captionWidth = caption.isEmpty() ? 0 : QFontMetrics(m_captionFont).horizontalAdvance(caption);
    const CRect f = FrameRect();
    const int w = m_nLineWidth;
    // The top line sits half the control font's line height below the frame top, less one pixel.
    const int y = f.top - 1 + captionHeight / 2;
    const auto [x1, x2] = CaptionSpan(captionWidth);

    const bool enabled = isEnabled();
    auto pen = [w](COLORREF color) { return QPen(ToQColor(color), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin); };
    const QPen outer = pen(enabled ? m_crShadow : m_crDisabledShadow);
    const QPen inner = pen(enabled ? m_crHighlight : m_crDisabledHighlight);
    auto line = [&painter](const QPen& p, std::initializer_list<QPoint> points) {
        painter.setPen(p);
        painter.drawPolyline(QPolygon(QList<QPoint>(points)));
    };

    // Every path runs from the caption's left end round the frame to its right end, leaving the gap open.
    const int L = f.left, T = y, R = f.right, B = f.bottom;
    // Flat draws only the outer line, and double line adds a second line w pixels outside it.
    // Etched draws the shadow inset by w at the right and bottom and the highlight w inside and
    // below it, which makes the groove.
    if (m_nBoxStyle == kFlat || m_nBoxStyle == kDoubleLine) {
        line(outer, {{x1, T}, {L, T}, {L, B}, {R, B}, {R, T}, {x2, T}});
        if (m_nBoxStyle == kDoubleLine)
            line(inner, {{x1, T - w}, {L - w, T - w}, {L - w, B + w}, {R + w, B + w}, {R + w, T - w}, {x2, T - w}});
    } else {
        line(outer, {{x1, T}, {L, T}, {L, B - w}, {R - w, B - w}, {R - w, T}, {x2, T}});
        line(inner, {{x1, T + w}, {L + w, T + w}, {L + w, B - 2 * w}});
        line(inner, {{L + w, B}, {R, B}, {R, T + w}});
        line(inner, {{R - 2 * w, T + w}, {x2, T + w}});
    }

    // A disabled box shows its caption dimmed.
    if (caption.isEmpty() || m_bNoCaption)
        return;
    painter.setFont(m_captionFont);
    painter.setPen(enabled ? ToQColor(m_crCaption) : res::SkinColors::TextDisabled());
    // The caption box is m_nYMargin tall and ends at the line, and the text is not clipped, so
    // with the default margin of 0 the caption is centred on the top line.
    painter.drawText(QRect(x1, y - m_nYMargin, x2 - x1, m_nYMargin), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine,
                     caption);
}

/*
 * A static text control that paints its window text in Arial on an optional solid background. The
 * text colour, alignment and font height are settable, and a timer can blink the text between two
 * skin colours. Setters store their value and then repaint the control, its parent's area, or
 * both. A mouse release is passed on as a static-control click.
 */
#include "controls/statics/FontStatic.h"

#include "controls/common/DrawText.h"
#include "controls/statics/StaticStyle.h"
#include "platform/LocalText.h"
#include "platform/ui/SharedDrawing.h"
#include "platform/ui/QtConvert.h"
#include "res/SkinTable.h"

#include <QMouseEvent>
#include <QPainter>

using platform::ui::FromQColor;
using platform::ui::ToQColor;

CFontStatic::CFontStatic(QWidget* parent, UINT id) : CControlWnd(parent, id)
{
}

void CFontStatic::PreSubclassWindow()
{
    ModifyStyle(0, SS_NOTIFY);
}

void CFontStatic::SetBkColor(COLORREF color)
{
    m_crBk = color;
    // From now on paintEvent fills the background first.
    m_bFillBk = 1;
    RedrawNow();
}

void CFontStatic::SetTextStyle(const QString&, int height, COLORREF color, DWORD flags)
{
    m_nFontHeight = height;
    // Passing the current colour only stores the height: the flags are not applied and nothing is
    // redrawn.
    if (color == m_crText)
        return;
    m_crText = color;
    SetStyleFlags(flags);
    RedrawParentArea();
}

void CFontStatic::SetStyleFlags(DWORD flags)
{
    // Bit 0x20 wins over 0x80, which wins over 0x40. With none of them set the text is centred.
    const bool centre = flags & 0x20;
    const bool right = !centre && (flags & 0x80);
    const bool left = !centre && !right && (flags & 0x40);
    m_bCenter = !right && !left;
    m_bRight = right;
    m_bLeft = left;
}

void CFontStatic::SetTextColor(COLORREF color)
{
    m_crText = color;
    RedrawNow();
    RedrawParentArea();
}

void CFontStatic::SetText(const QString& text)
{
    SetWindowText(GetLocalText(text));
    RedrawParentArea();
}

void CFontStatic::SetFontSize(int height)
{
    m_nFontHeight = height;
    RedrawParentArea();
}

void CFontStatic::StartBlink()
{
    m_bBlinking = TRUE;
    m_bBlinkPhase = FALSE;
    // Each tick of this timer flips the blink phase in OnMessage. StopBlink clears both flags, so
    // the stored text colour is drawn again.
    SetTimer(kBlinkTimer, kBlinkMs);
}

void CFontStatic::StopBlink()
{
    m_bBlinking = FALSE;
    m_bBlinkPhase = FALSE;
    KillTimer(kBlinkTimer);
    RedrawNow();
}

void CFontStatic::SetNumberFormat(int first, int second, int offset, const QString& suffix)
{
    m_nNumFirst = first;
    m_nNumSecond = second;
    m_nNumOffset = offset;
    m_strSuffix = suffix;
}

void CFontStatic::SetValue(int value)
{
    // For example, an offset of 10 and the suffix "%" show the value 35 as "25%".
    SetText(QString::number(value - m_nNumOffset) + m_strSuffix);
}

UINT CFontStatic::Alignment() const
{
    return m_bLeft ? DT_LEFT : m_bRight ? DT_RIGHT : DT_CENTER;
}

COLORREF CFontStatic::DrawnTextColor() const
{
    if (!m_bBlinking)
        return m_crText;
    // While blinking, the stored text colour is ignored and the colour alternates between the two
    // skin colours.
    return FromQColor(m_bBlinkPhase ? res::SkinColors::StatusText() : res::SkinColors::Alert());
}

LRESULT CFontStatic::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == kBlinkTimer) {
        m_bBlinkPhase = !m_bBlinkPhase;
        RedrawNow();
        return 0;
    }
    return CControlWnd::OnMessage(message, wParam, lParam);
}

void CFontStatic::mouseReleaseEvent(QMouseEvent* event)
{
    NotifyStaticClick(*this, *event);
}

void CFontStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_bFillBk)
        painter.fillRect(rect(), ToQColor(m_crBk));
    // A Windows height names the character cell; a negative one the character itself; 0 the default size.
    QFont textFont(QStringLiteral("Arial"));
    textFont.setStyleHint(QFont::SansSerif);
    // A positive height is converted from a cell height, and a negative one is used as the pixel
    // size. Zero uses the widget font's pixel size, or a cell of 16 when that font has none.
    if (m_nFontHeight > 0)
        textFont.setPixelSize(FontCellHeightToPixelSize(m_nFontHeight));
    else if (m_nFontHeight < 0)
        textFont.setPixelSize(-m_nFontHeight);
    else
        textFont.setPixelSize(font().pixelSize() > 0 ? font().pixelSize() : FontCellHeightToPixelSize(16));
    painter.setFont(textFont);
    painter.setPen(ToQColor(DrawnTextColor()));
    // DT_NOCLIP lets long text run past the control's edges.
    DrawText(painter, rect(), GetWindowText(), DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | Alignment());
}

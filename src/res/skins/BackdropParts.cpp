/*
 * Shared drawing for page backgrounds: a rounded panel a little lighter than the skin's face and
 * border, a vertically centred one-line label, and a bold caption font.
 */
#include "res/skins/BackdropParts.h"

#include "res/SkinTable.h"

#include <QPainter>

namespace res {

void DrawBackdropPanel(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(SkinColors::Border().lighter(125), 1));
    p.setBrush(SkinColors::Face().lighter(104));
    // The half-pixel inset keeps the 1 px border inside r.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

void DrawBackdropLabel(QPainter& p, const QRectF& box, const QString& text, Qt::Alignment align)
{
    p.drawText(box, align | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

QFont BackdropLabelFont(int pixelSize)
{
    QFont font = SkinCaptionFont();
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

} // namespace res

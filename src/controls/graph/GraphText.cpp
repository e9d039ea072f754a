/*
 * Places graph text by its top-left corner, sizing the text cell from the painter's current font.
 */
#include "controls/graph/GraphText.h"

#include "platform/ui/LogFont.h"

#include <QFontMetrics>
#include <QPainter>

QFont GraphDefaultFont()
{
    return platform::ui::FontFromLogFont(platform::ui::StockSystemLogFont());
}

void TextOutAt(QPainter& painter, QPoint topLeft, const QString& text, const QColor& color,
               std::optional<QColor> background)
{
    const QFontMetrics metrics(painter.font());
    // The cell is the text's advance wide and the font's height high, so a background covers just
    // the text.
    const QRect cell(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height()));
    if (background)
        painter.fillRect(cell, *background);
    painter.setPen(color);
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

/*
 * Fills rect with the popup body colour when dark, else the face colour, then draws each caption
 * line's text in bold at offsets from rect's corner.
 */
#include "res/skins/DialogFaces.h"

#include "res/SkinTable.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace res {

void DrawLabelPanel(QPainter& p, const QRect& rect, bool dark, const QString& caption)
{
    p.fillRect(rect, dark ? SkinColors::PopupBody() : SkinColors::Face());
    QFont font = SkinCaptionFont();
    font.setBold(true);
    p.setFont(font);
    p.setPen(dark ? SkinColors::TextOnAccent() : SkinColors::Text());
    const QFontMetrics metrics(font);
    for (const QString& line : caption.split('\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(',');
        if (parts.size() < 3)
            continue;
        const int x = rect.left() + parts[0].toInt();
        const int y = rect.top() + parts[1].toInt();
        // Rejoining keeps commas inside the text.
        const QString text = parts.mid(2).join(',');
        // Half of ascent minus descent lowers the baseline so the glyphs centre on y.
        p.drawText(QPoint(x, y + (metrics.ascent() - metrics.descent()) / 2), text);
    }
}

} // namespace res

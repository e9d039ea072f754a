/*
 * Maps DT_ format flags to Qt text flags and draws with the painter's font and pen. It also
 * measures wrapped text height and shrinks a font until the widest line fits.
 */
#include "controls/common/DrawText.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>
#include <QPainter>

int QtTextFlags(UINT format)
{
    int flags = 0;
    // DT_RIGHT wins over DT_CENTER; with neither set, text is left-aligned.
    if (format & DT_RIGHT)
        flags |= Qt::AlignRight;
    else if (format & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else
        flags |= Qt::AlignLeft;
    if (format & DT_SINGLELINE) {
        flags |= Qt::TextSingleLine;
        flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    } else {
        flags |= Qt::AlignTop;
    }
    if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (format & DT_NOCLIP)
        flags |= Qt::TextDontClip;
    // Without DT_NOPREFIX, '&' underlines the next character and "&&" shows one ampersand.
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    return flags;
}

namespace {

QString Elided(const QPainter& painter, const QRect& rect, const QString& text, UINT format)
{
    // Elision happens only with an ellipsis flag and single-line text. Path ellipsis cuts the
    // middle, while end and word ellipsis both cut the end.
    if (!(format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) || text.contains(QLatin1Char('\n')))
        return text;
    const Qt::TextElideMode mode = (format & DT_PATH_ELLIPSIS) ? Qt::ElideMiddle : Qt::ElideRight;
    return QFontMetrics(painter.font()).elidedText(text, mode, rect.width());
}

} // namespace

void DrawText(QPainter& painter, const QRect& rect, const QString& text, UINT format)
{
    if (text.isEmpty())
        return;
    painter.drawText(rect, QtTextFlags(format), Elided(painter, rect, text, format));
}

int TextHeight(QPainter& painter, int width, const QString& text, UINT format)
{
    // The box is very tall and at least one pixel wide, so a zero or negative width still
    // measures.
    const QRect bounds(0, 0, std::max(width, 1), 0x7FFF);
    // Vertical alignment bits are cleared so the measured rectangle starts at the top.
    return QFontMetrics(painter.font()).boundingRect(bounds, QtTextFlags(format) & ~Qt::AlignVertical_Mask, text).height();
}

QFont FontFittingWidth(QFont font, const QString& text, int width, int smallestPixels)
{
    const auto widest = [&text](const QFont& f) {
        const QFontMetrics metrics(f);
        int widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        return widest;
    };
    // For example, a 12-pixel font with a limit of 9 that is too wide at 12 and 11 comes back at
    // 10. If it never fits, it comes back at 9.
    if (font.pixelSize() <= 0) // sized in points: shrink from the pixel size it comes out at
        font.setPixelSize(QFontInfo(font).pixelSize());
    while (font.pixelSize() > smallestPixels && widest(font) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

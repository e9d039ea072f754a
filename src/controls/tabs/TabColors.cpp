/*
 * Scales colour channels for the tab looks and fits captions to a width.
 */
#include "controls/tabs/TabColors.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

COLORREF Scale(COLORREF colour, double f)
{
    // Truncates, then caps at 255: a channel of 200 times 1.4 gives 255.
    const auto channel = [f](int c) { return std::min(255, int(c * f)); };
    return RGB(channel(GetRValue(colour)), channel(GetGValue(colour)), channel(GetBValue(colour)));
}

} // namespace

COLORREF DarkerColor(COLORREF colour, double f)
{
    return Scale(colour, std::clamp(f, 0.0, 1.0));
}

COLORREF LighterColor(COLORREF colour, double f)
{
    return Scale(colour, std::max(f, 1.0));
}

QSize FitTabText(QString& text, const QFontMetrics& metrics, int width)
{
    // A negative width is taken as zero.
    text = metrics.elidedText(text, Qt::ElideRight, std::max(0, width));
    return QSize(std::min(width, metrics.horizontalAdvance(text)), 20);
}

#pragma once
// Colour arithmetic of the tab looks, and the ellipsis fit of a tab's caption.
#include "platform/WinTypes.h"

#include <QSize>
#include <QString>

class QFontMetrics;

// Each channel times f (limited to 0..1), truncated toward zero.
COLORREF DarkerColor(COLORREF colour, double f);
// Each channel times f (below 1 taken as 1), truncated and limited to 255.
COLORREF LighterColor(COLORREF colour, double f);
// Shortens text with a trailing ellipsis until it fits one 20-pixel line of the given width in the metrics' font;
// returns the extent of the result.
QSize FitTabText(QString& text, const QFontMetrics& metrics, int width);

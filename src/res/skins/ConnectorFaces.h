#pragma once
// The input selector panel's connector pictures: a card in the look of its state with the connector drawn on it
// and its name below. The caption's first line names the connector, the second is the name shown:
// "plug" (the high-level multi-pin plug), "digital" (an optical and a coaxial socket), "bluetooth", or
// "phono N" (N phono sockets in pairs).
#include "res/SkinTable.h"

class QPainter;

namespace res {

void DrawConnectorFace(QPainter& painter, const QRect& rect, SkinState state, const QString& caption,
                       const QFont& font);

} // namespace res

#pragma once
// Curve colours of the response graphs (alpha first: the curves are drawn antialiased with transparency).
#include <QColor>

extern const QColor g_clrOut[12];
extern const QColor g_clrEffectCurve;
extern const QColor g_clrMic1, g_clrMic2;
extern const QColor g_clrMusic[7];
extern const QColor g_clrMusicCurve;

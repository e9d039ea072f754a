/*
 * Fixed colours for the response curves and handles. The output and music entries are indexed per
 * channel. The effect, mic and music-curve colours are single values.
 */
#include "model/records/CurveColours.h"

// Twelve entries, one per output curve index.
const QColor g_clrOut[12] = {
    QColor(0, 170, 246, 255),  QColor(161, 221, 255, 255), QColor(0, 190, 78, 255),   QColor(156, 180, 19, 255),
    QColor(255, 151, 28, 255), QColor(255, 194, 162, 255), QColor(234, 47, 148, 255), QColor(250, 158, 76, 255),
    QColor(0, 211, 179, 255),  QColor(0, 112, 237, 255),   QColor(162, 42, 220, 255), QColor(238, 109, 166, 255),
};
// Alpha 220 makes the effect curve slightly see-through; every other colour here is fully opaque.
const QColor g_clrEffectCurve(255, 0, 0, 220);
const QColor g_clrMic1(255, 128, 51, 255);
const QColor g_clrMic2(204, 153, 51, 255);
// Seven entries, indexed by music channel.
const QColor g_clrMusic[7] = {
    QColor(0, 255, 255, 255), QColor(223, 18, 123, 255),  QColor(2, 123, 192, 255), QColor(255, 255, 0, 255),
    QColor(255, 102, 102, 255), QColor(153, 0, 153, 255), QColor(153, 255, 0, 255),
};
const QColor g_clrMusicCurve(234, 120, 0, 255);

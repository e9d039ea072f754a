#pragma once
// Dialog units: a template's geometry is given in units of its own font, a quarter of the average character width
// across and an eighth of the character height down. Everything is laid out for 96 dots per inch.
#include <QFont>
#include <QRect>

namespace platform::ui {

constexpr int kScreenDpi = 96;

// a * b / c rounded half away from zero, as the platform's MulDiv; 0 when c is 0.
int MulDiv(int a, int b, int c);

// A font of the given face and point size at 96 dpi.
QFont TemplateFont(const char* face, int pointSize);

struct DialogBaseUnits {
    int cx = 0; // average character width
    int cy = 0; // character height
};

// Average width of the 52 Latin letters (rounded as the platform does) and the font height.
DialogBaseUnits BaseUnitsOf(const QFont& font);
// The base units a template of this font is laid out with: the figures the layouts were measured with where the
// table has them ("Arial" 7 and 8 point: our fonts' metrics differ slightly; "System" 10 point), else measured.
DialogBaseUnits TemplateBaseUnits(const char* face, int pointSize);

QRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy);
int DialogUnitsToPixelsX(const DialogBaseUnits& units, int x);
int DialogUnitsToPixelsY(const DialogBaseUnits& units, int y);

} // namespace platform::ui

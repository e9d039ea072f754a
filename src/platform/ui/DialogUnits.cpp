/*
 * Converts dialog template geometry from dialog units to pixels at 96 dpi. TemplateBaseUnits takes
 * the base units from a fixed table of measured figures, or measures a font built by TemplateFont
 * through BaseUnitsOf. MapDialogRect and the X and Y helpers then scale coordinates by those units
 * through MulDiv, which rounds the way the platform does.
 */
#include "platform/ui/DialogUnits.h"

#include <QFontMetrics>

#include <cstdint>
#include <cstdlib>

namespace platform::ui {

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return 0;
    // The product is taken in 64 bits so it cannot overflow. Example: MulDiv(7, 6, 4) gives (42 +
    // 2) / 4 = 11, and MulDiv(-7, 6, 4) gives -11, so halves round away from zero.
    const std::int64_t product = std::int64_t(a) * b;
    const std::int64_t half = std::llabs(c) / 2;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t q = (std::llabs(product) + half) / std::llabs(c);
    return int(negative ? -q : q);
}

QFont TemplateFont(const char* face, int pointSize)
{
    QFont font(QString::fromUtf8(face));
    // Points become pixels at 96 dpi: 8 points gives (768 + 36) / 72 = 11 pixels.
    font.setPixelSize(MulDiv(pointSize, kScreenDpi, 72));
    return font;
}

DialogBaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // letters / 26 is twice the average width, and the +1 and /2 round it. A total of 338 pixels
    // gives 13, then (13 + 1) / 2 = 7, so an average of 6.5 becomes 7.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

DialogBaseUnits TemplateBaseUnits(const char* face, int pointSize)
{
    struct Anchor {
        const char* face;
        int pointSize;
        DialogBaseUnits units;
    };
    static constexpr Anchor kAnchors[] = {
        {"Arial", 7, {5, 12}},
        {"Arial", 8, {6, 14}},
        // The stock "System" face has no scalable match here; its 10 point layouts are measured as 8 x 16.
        {"System", 10, {8, 16}},
    };
    // The face must match ignoring case and the point size must match exactly; anything else is
    // measured.
    for (const Anchor& a : kAnchors)
        if (a.pointSize == pointSize && QString::fromUtf8(face).compare(QLatin1String(a.face), Qt::CaseInsensitive) == 0)
            return a.units;
    return BaseUnitsOf(TemplateFont(face, pointSize));
}

int DialogUnitsToPixelsX(const DialogBaseUnits& units, int x)
{
    // Example: 50 units with cx 6 gives 50 * 6 / 4 = 75 pixels.
    return MulDiv(x, units.cx, 4);
}

int DialogUnitsToPixelsY(const DialogBaseUnits& units, int y)
{
    // Example: 14 units with cy 14 gives 24.5, which rounds to 25 pixels.
    return MulDiv(y, units.cy, 8);
}

QRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy)
{
    const int left = DialogUnitsToPixelsX(units, x);
    const int top = DialogUnitsToPixelsY(units, y);
    // Both edges are mapped, as the platform maps a rectangle, so neighbouring controls never overlap by rounding.
    const int right = DialogUnitsToPixelsX(units, x + cx);
    const int bottom = DialogUnitsToPixelsY(units, y + cy);
    return QRect(left, top, right - left, bottom - top);
}

} // namespace platform::ui

/*
 * Converts a LOGFONT to a QFont and back, and builds the stock system font record. The high nibble
 * of the family byte becomes a style hint. A negative height is used as the pixel size, while a
 * positive cell height is rescaled by measuring the face.
 */
#include "platform/ui/LogFont.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

constexpr BYTE kFamilyRoman = 0x10;
constexpr BYTE kFamilySwiss = 0x20;
constexpr BYTE kFamilyModern = 0x30;

int PixelSizeForCellHeight(QFont font, int cellHeight)
{
    // Measure the face at the cell height and scale, as faces differ in how much of the cell the em takes.
    font.setPixelSize(cellHeight);
    const QFontMetrics metrics(font);
    const int cell = metrics.ascent() + metrics.descent();
    if (cell <= 0)
        return cellHeight;
    // Example: cell height 16 and a measured ascent plus descent of 20 gives 16 * 16 / 20 = 12.8,
    // so 13 pixels. The result is never below 1.
    return std::max(1, int(std::lround(double(cellHeight) * cellHeight / cell)));
}

} // namespace

QFont FontFromLogFont(const LOGFONT& lf)
{
    QFont font(lf.lfFaceName.isEmpty() ? QGuiApplication::font().family() : lf.lfFaceName);
    // Only the family nibble is read; the pitch bits are ignored, and an unknown family leaves the
    // hint unset.
    switch (lf.lfPitchAndFamily & 0xF0) {
    case kFamilyRoman: font.setStyleHint(QFont::Serif); break;
    case kFamilySwiss: font.setStyleHint(QFont::SansSerif); break;
    case kFamilyModern: font.setStyleHint(QFont::Monospace); break;
    default: break;
    }
    // A height of 0 keeps the face's default size.
    if (lf.lfHeight < 0)
        font.setPixelSize(-lf.lfHeight);
    else if (lf.lfHeight > 0)
        font.setPixelSize(PixelSizeForCellHeight(font, lf.lfHeight));
    // A weight of 0 means normal, and any value is clamped into QFont's range of 1 to 1000.
    const int weight = lf.lfWeight == 0 ? FW_NORMAL : lf.lfWeight;
    font.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    return font;
}

LOGFONT LogFontFromFont(const QFont& font)
{
    LOGFONT lf;
    // A point size is stored as a negative pixel height at 96 dpi: 9 points gives -12. A positive
    // cell height therefore comes back as a character height.
    if (font.pixelSize() > 0)
        lf.lfHeight = -font.pixelSize();
    else
        lf.lfHeight = -int(std::lround(font.pointSizeF() * 96.0 / 72.0));
    lf.lfWeight = int(font.weight());
    lf.lfItalic = font.italic() ? 1 : 0;
    lf.lfUnderline = font.underline() ? 1 : 0;
    lf.lfStrikeOut = font.strikeOut() ? 1 : 0;
    switch (font.styleHint()) {
    case QFont::Serif: lf.lfPitchAndFamily = kFamilyRoman; break;
    case QFont::SansSerif: lf.lfPitchAndFamily = kFamilySwiss; break;
    case QFont::Monospace: lf.lfPitchAndFamily = kFamilyModern; break;
    // Any other hint leaves the family byte 0, which FontFromLogFont reads as no hint.
    default: break;
    }
    lf.lfFaceName = font.family();
    return lf;
}

LOGFONT StockSystemLogFont()
{
    LOGFONT lf;
    // 16 is positive, so it is a cell height that FontFromLogFont rescales by the face's ascent
    // plus descent.
    lf.lfHeight = 16;
    lf.lfWeight = FW_BOLD;
    lf.lfPitchAndFamily = kFamilySwiss;
    lf.lfFaceName = QGuiApplication::font().family();
    return lf;
}

} // namespace platform::ui

#include "platform/ui/SharedDrawing.h"

#include <algorithm>
#include <cmath>

QFont g_fontArial14;
QFont g_fontArial16;
QFont g_fontArial108;
QFont g_fontArial14B;
QFont g_fontArial12;
QFont g_fontArial15;
QFont g_fontArial16Bold;
QFont g_fontArial24;
QFont g_fontArial16B;
QFont g_fontArial16Heavy;

QBrush g_brushDlgBk;

int FontCellHeightToPixelSize(int cellHeight)
{
    // A positive Windows height is the cell height (ascent + descent); Qt's pixel size is the em height.
    // Arial and Liberation Sans share the metrics: 2048 units per em, ascent + descent 2355 units.
    return std::max(1, int(std::lround(cellHeight * 2048.0 / 2355.0)));
}

void CreateSharedDrawingObjects()
{
    struct FontSpec {
        QFont* font;
        int height;
        int weight;
    };
    const FontSpec specs[] = {
        {&g_fontArial14, 14, 400},     {&g_fontArial16, 16, 400},   {&g_fontArial108, 108, 400},
        {&g_fontArial14B, 14, 400},    {&g_fontArial12, 12, 400},   {&g_fontArial15, 15, 400},
        {&g_fontArial16Bold, 16, 700}, {&g_fontArial24, 24, 400},   {&g_fontArial16B, 16, 400},
        {&g_fontArial16Heavy, 16, 1200},
    };
    for (const FontSpec& s : specs) {
        QFont font(QStringLiteral("Arial"));
        font.setStyleHint(QFont::SansSerif); // pitch-and-family 0x20: variable pitch, Swiss
        font.setPixelSize(FontCellHeightToPixelSize(s.height));
        // Windows weights run to 1000 and beyond; Qt's stop at 900 (Black).
        font.setWeight(QFont::Weight(std::clamp(s.weight, 100, 900)));
        *s.font = font;
    }
    g_brushDlgBk = QBrush(QColor(0xE3, 0xE4, 0xEE));
}

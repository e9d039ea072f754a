#pragma once
// A font described the way the program's code describes one (height in pixels, weight, flags, face), and its
// conversion to and from QFont. A negative height is the character height, a positive one the cell height
// (ascent + descent), 0 the default size.
#include "platform/WinTypes.h"

#include <QFont>
#include <QString>

struct LOGFONT {
    int lfHeight = 0;
    int lfWidth = 0;
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = 0; // 0 default (400), 400 normal, 600 semi-bold, 700 bold
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    QString lfFaceName;

    bool operator==(const LOGFONT&) const = default;
};

namespace platform::ui {

constexpr int FW_NORMAL = 400;
constexpr int FW_SEMIBOLD = 600;
constexpr int FW_BOLD = 700;

QFont FontFromLogFont(const LOGFONT& lf);
LOGFONT LogFontFromFont(const QFont& font);

// The stock system font: bold, 16 pixels high, in the desktop's sans-serif face.
LOGFONT StockSystemLogFont();

} // namespace platform::ui

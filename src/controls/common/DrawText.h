#pragma once
// Text drawn with the platform's DT_ format flags: alignment, single line or word break, ellipses, the '&'
// prefix, clipping.
#include "platform/WinTypes.h"

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

constexpr UINT DT_LEFT = 0x0;
constexpr UINT DT_CENTER = 0x1;
constexpr UINT DT_RIGHT = 0x2;
constexpr UINT DT_VCENTER = 0x4;
constexpr UINT DT_BOTTOM = 0x8;
constexpr UINT DT_WORDBREAK = 0x10;
constexpr UINT DT_SINGLELINE = 0x20;
constexpr UINT DT_NOCLIP = 0x100;
constexpr UINT DT_NOPREFIX = 0x800;
constexpr UINT DT_PATH_ELLIPSIS = 0x4000;
constexpr UINT DT_END_ELLIPSIS = 0x8000;
constexpr UINT DT_WORD_ELLIPSIS = 0x40000;

// The Qt alignment and text flags of a format. Vertical centring and bottom alignment apply to single lines only,
// as on the platform; other text starts at the top.
int QtTextFlags(UINT format);

// Draws text in rect with the painter's font and pen.
void DrawText(QPainter& painter, const QRect& rect, const QString& text, UINT format);

// The height the text takes when drawn with the format in a rectangle of the given width (DT_CALCRECT).
int TextHeight(QPainter& painter, int width, const QString& text, UINT format);

// The font at the largest pixel size, down to smallestPixels, at which every line of the text fits the width: a
// caption too long for its box is drawn smaller instead of being cut off.
QFont FontFittingWidth(QFont font, const QString& text, int width, int smallestPixels);

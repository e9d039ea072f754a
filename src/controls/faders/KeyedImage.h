#pragma once
// Skin images with a colour key: the pixels of the key colour become see-through, so drawing the image leaves
// what lies beneath them.
#include "platform/WinTypes.h"

#include <QImage>

// The key that means "the colour of the image's pixel at x, y".
constexpr COLORREF kKeyFromPixel = 0xFF000000;

// The colour that key stands for in image: the key itself, or the pixel at x, y (clamped into the image) for
// kKeyFromPixel.
QColor KeyColour(const QImage& image, COLORREF key, int x, int y);

// A copy of image with every pixel of the key colour fully transparent and the others opaque.
QImage ApplyColourKey(const QImage& image, COLORREF key, int x, int y);

// The skin image of id, keyed when transparent; a null image when the id has no skin.
QImage LoadSkinImage(UINT id, bool transparent, COLORREF key, int x, int y);

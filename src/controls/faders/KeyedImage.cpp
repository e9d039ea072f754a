/*
 * Makes colour-keyed copies of skin images. KeyColour settles the key, either the given colour or
 * a pixel of the image; ApplyColourKey clears each pixel matching it in RGB and makes the rest
 * opaque; LoadSkinImage applies that only to transparent images.
 */
#include "controls/faders/KeyedImage.h"

#include "platform/ui/QtConvert.h"
#include "platform/ui/SkinService.h"

#include <algorithm>

QColor KeyColour(const QImage& image, COLORREF key, int x, int y)
{
    if (key != kKeyFromPixel)
        return platform::ui::ToQColor(key);
    if (image.isNull())
        return {};
    return image.pixelColor(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1)).rgb();
}

QImage ApplyColourKey(const QImage& image, COLORREF key, int x, int y)
{
    // Alpha is masked off on both sides, so a key pixel matches whatever its own alpha is.
    const QRgb keyRgb = KeyColour(image, key, x, y).rgb() & RGB_MASK;
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < keyed.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(row));
        for (int col = 0; col < keyed.width(); ++col)
            line[col] = (line[col] & RGB_MASK) == keyRgb ? 0 : (line[col] | 0xFF000000u);
    }
    return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage LoadSkinImage(UINT id, bool transparent, COLORREF key, int x, int y)
{
    if (!platform::ui::HasSkin(id))
        return {};
    const QImage image = platform::ui::LoadSkin(id).toImage();
    return transparent ? ApplyColourKey(image, key, x, y) : image;
}

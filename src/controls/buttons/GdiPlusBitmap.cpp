#include "controls/buttons/GdiPlusBitmap.h"

#include "res/SkinTable.h"

#include <QPainter>

#include <unordered_map>

namespace {

// Drawn on a clear picture, so that the page shows where the face leaves it uncovered.
QImage DrawFace(const res::SkinEntry& entry)
{
    QImage image(entry.width, entry.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    res::DrawSkinFace(painter, image.rect(), entry.kind, entry.state, QString::fromUtf8(entry.caption),
                      res::SkinCaptionFont());
    return image;
}

} // namespace

bool CGdiPlusBitmapResource::Load(UINT id)
{
    Empty();
    const res::SkinEntry* entry = res::FindSkin(id);
    if (!entry || entry->width <= 0 || entry->height <= 0)
        return false;
    // Many buttons show the same faces: each is drawn once and the buttons share it. GUI thread only.
    static std::unordered_map<UINT, QImage> drawn;
    auto it = drawn.find(id);
    if (it == drawn.end())
        it = drawn.emplace(id, DrawFace(*entry)).first;
    m_image = it->second;
    return true;
}

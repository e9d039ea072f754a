#include "controls/buttons/GdiPlusBitmap.h"

#include "platform/LocalText.h"
#include "res/SkinTable.h"

#include <QPainter>

#include <map>
#include <utility>

namespace {

// Drawn on a clear picture, so that the page shows where the face leaves it uncovered.
QImage DrawFace(const res::SkinEntry& entry)
{
    QImage image(entry.width, entry.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    res::DrawSkinFace(painter, image.rect(), entry.kind, entry.state, res::SkinCaption(entry),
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
    // Many buttons show the same faces: each is drawn once (in the script of the system's captions) and the
    // buttons share it. GUI thread only.
    static std::map<std::pair<UINT, bool>, QImage> drawn;
    auto [it, added] = drawn.try_emplace({id, ShowsTraditionalText()});
    if (added)
        it->second = DrawFace(*entry);
    m_image = it->second;
    return true;
}

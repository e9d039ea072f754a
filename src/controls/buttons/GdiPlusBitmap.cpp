#include "controls/buttons/GdiPlusBitmap.h"

#include "res/SkinTable.h"

#include <QPainter>

bool CGdiPlusBitmapResource::Load(UINT id)
{
    Empty();
    const res::SkinEntry* entry = res::FindSkin(id);
    if (!entry || entry->width <= 0 || entry->height <= 0)
        return false;
    // Drawn on a clear picture, so that the page shows where the face leaves it uncovered.
    m_image = QImage(entry->width, entry->height, QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
    QPainter painter(&m_image);
    res::DrawSkinFace(painter, m_image.rect(), entry->kind, entry->state, QString::fromUtf8(entry->caption),
                      res::SkinCaptionFont());
    return true;
}

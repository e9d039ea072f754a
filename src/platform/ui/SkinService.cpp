#include "platform/ui/SkinService.h"

#include "res/SkinTable.h"

#include <unordered_map>

namespace platform::ui {

bool HasSkin(UINT id)
{
    return res::FindSkin(id) != nullptr;
}

QSize SkinSize(UINT id)
{
    const res::SkinEntry* e = res::FindSkin(id);
    return e ? QSize(e->width, e->height) : QSize();
}

QPixmap LoadSkin(UINT id, QSize expectedSize)
{
    if (const res::SkinEntry* e = res::FindSkin(id)) {
        static std::unordered_map<UINT, QPixmap> cache;
        auto it = cache.find(id);
        if (it == cache.end())
            it = cache.emplace(id, QPixmap::fromImage(res::RenderSkin(*e))).first;
        return it->second;
    }
    return QPixmap::fromImage(res::RenderPlaceholder(id, expectedSize));
}

} // namespace platform::ui

/*
 * Serves skin pixmaps. Each table row is rendered once per id, variant and text script, then kept
 * in a function-local cache. An id without a row gets a new placeholder on every call, which is
 * never cached.
 */
#include "platform/ui/SkinService.h"

#include "platform/Language.h"
#include "platform/LocalText.h"

#include <map>
#include <tuple>
#include <utility>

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
        // Keyed also by the script the captions are drawn in, which follows the system's locale.
        static std::map<std::pair<UINT, bool>, QPixmap> cache;
        // try_emplace adds an empty pixmap only for a new key, so RenderSkin runs once per id and
        // script.
        auto [it, added] = cache.try_emplace({id, ShowsTraditionalText()});
        if (added)
            it->second = QPixmap::fromImage(res::RenderSkin(*e));
        return it->second;
    }
    return QPixmap::fromImage(res::RenderPlaceholder(id, expectedSize));
}

QPixmap LoadSkinInState(UINT id, res::SkinState state)
{
    const res::SkinEntry* e = res::FindSkin(id);
    if (!e)
        return QPixmap::fromImage(res::RenderPlaceholder(id, {}));
    // The row's own state is the plain image, so it reuses LoadSkin's cache instead of keeping a
    // second copy.
    if (e->state == state)
        return LoadSkin(id);
    static std::map<std::tuple<UINT, res::SkinState, bool>, QPixmap> cache;
    auto [it, added] = cache.try_emplace({id, state, ShowsTraditionalText()});
    if (added) {
        res::SkinEntry restated = *e;
        restated.state = state;
        it->second = QPixmap::fromImage(res::RenderSkin(restated));
    }
    return it->second;
}

QPixmap LoadSkinInAccent(UINT id, const QColor& accent, QSize expectedSize)
{
    const res::SkinEntry* e = res::FindSkin(id);
    if (!e)
        return QPixmap::fromImage(res::RenderPlaceholder(id, expectedSize));
    static std::map<std::tuple<UINT, QRgb, bool>, QPixmap> cache;
    // The key is the accent's rgba, so equal colours from different QColor objects share one
    // pixmap.
    auto [it, added] = cache.try_emplace({id, accent.rgba(), ShowsTraditionalText()});
    if (added)
        it->second = QPixmap::fromImage(res::RenderSkin(*e, accent));
    return it->second;
}

QPixmap LoadLanguageSkin(UINT english, UINT chinese, UINT traditional)
{
    const int language = g_nLanguage;
    // 1 picks simplified Chinese, 2 picks traditional, and any other value picks English. Only the
    // chosen id reaches LoadSkin, so only that picture is rendered.
    return LoadSkin(language == 1 ? chinese : language == 2 ? traditional : english);
}

} // namespace platform::ui

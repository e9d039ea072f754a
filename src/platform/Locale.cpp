/*
 * Maps locale names to the program's locale ids, caches the system's id on first use and lets a
 * test override it.
 */
#include "platform/Locale.h"

#include <QLocale>

#include <atomic>

namespace platform {

namespace {
std::atomic<int> g_override{0}; // 0: none
}

int LocaleIdFromName(std::string_view name)
{
    // Prefix matching: "zh_TW.UTF-8" gives Taiwan; Taiwan and Hong Kong are tested before the bare
    // "zh" that would also match them.
    auto starts = [&](std::string_view p) { return name.substr(0, p.size()) == p; };
    if (starts("zh_TW") || starts("zh-TW") || starts("zh_Hant_TW"))
        return kLocaleChineseTaiwan;
    if (starts("zh_HK") || starts("zh-HK") || starts("zh_MO") || starts("zh-MO") || starts("zh_Hant_HK"))
        return kLocaleChineseHongKong;
    if (starts("zh"))
        return kLocaleChineseSimplified;
    return kLocaleEnglishUS;
}

int SystemLocaleId()
{
    if (int id = g_override.load())
        return id;
    // Computed once, so a later change of the system locale is not seen, while an override still
    // is.
    static const int id = LocaleIdFromName(QLocale::system().name().toStdString());
    return id;
}

void OverrideSystemLocaleId(std::optional<int> id)
{
    // An empty optional stores 0, which SystemLocaleId treats as no override.
    g_override = id.value_or(0);
}

bool IsTraditionalChineseLocale(int localeId)
{
    return localeId == kLocaleChineseTaiwan || localeId == kLocaleChineseHongKong;
}

} // namespace platform

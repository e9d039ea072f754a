/*
 * Maps a locale id to the language index held in g_nLanguage; g_lcidSystem holds the US English id
 * until start-up reads the system locale.
 */
#include "app/startup/StartupLanguage.h"

#include "platform/Locale.h"

int g_lcidSystem = platform::kLocaleEnglishUS;

int LanguageOfLocale(int localeId)
{
    if (localeId == platform::kLocaleChineseSimplified)
        return 1;
    if (localeId == platform::kLocaleChineseTaiwan || localeId == platform::kLocaleChineseHongKong)
        return 2;
    return 0;
}

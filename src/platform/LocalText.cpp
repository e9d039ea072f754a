#include "platform/LocalText.h"

#include "platform/ChineseText.h"
#include "platform/Language.h"
#include "platform/Locale.h"

QString GetLocalText(const QString& text)
{
    if (platform::IsTraditionalChineseLocale(platform::SystemLocaleId()))
        return platform::SimplifiedToTraditional(text);
    return text;
}

QString GetLocalText(const char* text)
{
    return GetLocalText(QString::fromUtf8(text));
}

QString LocalPick(const char* zh, const char* en)
{
    return g_nLanguage != 0 ? GetLocalText(zh) : QString::fromUtf8(en);
}

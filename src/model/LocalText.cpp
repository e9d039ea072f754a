/*
 * Implements the localisation helpers and the code-page converters. Every GBK or Big5 conversion
 * passes through Unicode, so GbkToBig5 decodes GBK, maps the text to traditional characters and
 * then encodes it as Big5.
 */
#include "model/LocalText.h"

#include "model/Globals.h"
#include "platform/ChineseText.h"
#include "platform/CodePage.h"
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
    // Any non-zero language, 1 or 2, takes the Chinese text. Whether that text turns traditional
    // depends on the system locale alone.
    return g_nLanguage != 0 ? GetLocalText(zh) : QString::fromUtf8(en);
}

QString GbkToWide(std::string_view gbk) { return platform::DecodeText(gbk, platform::kCodePageGbk); }
QString Big5ToWide(std::string_view big5) { return platform::DecodeText(big5, platform::kCodePageBig5); }
std::string WideToGbk(const QString& text) { return platform::EncodeText(text, platform::kCodePageGbk); }
std::string WideToBig5(const QString& text) { return platform::EncodeText(text, platform::kCodePageBig5); }

std::string GbkToBig5(std::string_view gbk)
{
    return WideToBig5(platform::SimplifiedToTraditional(GbkToWide(gbk)));
}

std::string Big5ToGbk(std::string_view big5)
{
    return WideToGbk(platform::TraditionalToSimplified(Big5ToWide(big5)));
}

QString FormatElapsed(std::int64_t ticks)
{
    // Divides by g_liPerfFreq and prints six decimals: 1500000 ticks at 1000000000 per second
    // gives "0.001500".
    return QString::fromUtf8("延时(秒)=%1 ").arg(double(ticks) / double(g_liPerfFreq), 0, 'f', 6);
}

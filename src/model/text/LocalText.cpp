/*
 * Wraps the platform's code-page codecs for GBK and Big5. It converts between the two by decoding
 * to Unicode, mapping simplified characters to traditional or back, and re-encoding.
 */
#include "model/text/LocalText.h"

#include "platform/ChineseText.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"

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
    // Seconds are the ticks divided by g_liPerfFreq, printed with six decimals.
    return QString::fromUtf8("延时(秒)=%1 ").arg(double(ticks) / double(g_liPerfFreq), 0, 'f', 6);
}

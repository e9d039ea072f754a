#include "model/text/FixedText.h"

#include <charconv>

QString FixedText(double value, int decimals)
{
    char text[400]; // the largest double has 309 digits before the point
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return QStringLiteral("inf");
    return QString::fromLatin1(text, end - text);
}

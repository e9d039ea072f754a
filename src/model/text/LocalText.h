#pragma once
// Localised texts (platform/LocalText.h) and the double-byte code-page converters of the device's text fields.
#include "platform/LocalText.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>


// Code page 936 (GBK) and 950 (Big5) bytes to and from Unicode.
QString GbkToWide(std::string_view gbk);
QString Big5ToWide(std::string_view big5);
std::string WideToGbk(const QString& text);
std::string WideToBig5(const QString& text);
// GBK text mapped to traditional characters and re-encoded as Big5; Big5ToGbk is the reverse.
std::string GbkToBig5(std::string_view gbk);
std::string Big5ToGbk(std::string_view big5);

// The elapsed-time trace text "延时(秒)=%f " of a tick count of the steady clock.
QString FormatElapsed(std::int64_t ticks);

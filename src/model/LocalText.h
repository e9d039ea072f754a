#pragma once
// Localised texts and the double-byte code-page converters of the device's text fields.
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

// A Chinese literal (UTF-8 source text) as shown: converted to traditional characters on a traditional-Chinese
// system, unchanged otherwise. Looks at the system locale, not at g_nLanguage.
QString GetLocalText(const char* text);
QString GetLocalText(const QString& text);
// The Chinese text (localised) when g_nLanguage is not 0, else the English text.
QString LocalPick(const char* zh, const char* en);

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

#pragma once
// Double-byte code pages of the device's text fields: GBK (936) and Big5 (950), converted with iconv.
#include <QString>

#include <string>
#include <string_view>

namespace platform {

constexpr int kCodePageGbk = 936;
constexpr int kCodePageBig5 = 950;

// Unmappable characters become '?', as the Windows converters do by default.
std::string EncodeText(const QString& text, int codePage);
// Invalid sequences become U+FFFD. Stops at the end of the view, not at a NUL.
QString DecodeText(std::string_view bytes, int codePage);

// The emulated system code page: Big5 on a traditional-Chinese locale, GBK otherwise.
int SystemCodePage();
// Byte length of the text in the emulated system code page.
int TextByteLength(const QString& text);
// The double-byte lead-byte test of the emulated system code page (both pages lead with 0x81-0xFE).
bool IsDBCSLeadByte(unsigned char byte);

} // namespace platform

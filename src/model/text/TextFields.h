#pragma once
// Fixed-length, NUL-padded text fields of device memory. Their bytes are GBK (code page 936), so a length is a
// count of encoded bytes, never of characters.
#include <QString>

#include <cstdint>

// The text of the first size - 1 bytes, ended at the first NUL, trimmed of blanks at both ends.
QString BytesToString(const std::uint8_t* bytes, int size);
// The same, reading all size bytes (an 8-byte name item holds eight characters).
QString FieldToString(const std::uint8_t* bytes, int size);
// Writes the text NUL-padded when its encoding is shorter than size; otherwise writes nothing, asks for the
// "Char len error!" box and returns false.
bool StringToBytes(std::uint8_t* out, int size, const QString& text);
// 1 when the text is empty after trimming blanks at both ends.
int IsBlank(const QString& text);

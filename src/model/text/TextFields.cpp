/*
 * Converts fixed-length GBK text fields of device memory to and from QString. Reading stops at the
 * first NUL or the field's end and trims blanks; writing pads with NULs and refuses text whose
 * encoding fills the field.
 */
#include "model/text/TextFields.h"

#include "model/text/LocalText.h"
#include "platform/AppTitle.h"
#include "platform/MessageBoxService.h"

#include <cstring>
#include <string_view>

namespace {

QString DecodeField(const std::uint8_t* bytes, int count)
{
    if (count <= 0)
        return {};
    const auto* chars = reinterpret_cast<const char*>(bytes);
    // With no NUL in the first count bytes, all count bytes are text.
    const auto* end = static_cast<const char*>(std::memchr(chars, 0, std::size_t(count)));
    const std::size_t length = end ? std::size_t(end - chars) : std::size_t(count);
    return GbkToWide(std::string_view(chars, length)).trimmed();
}

} // namespace

QString BytesToString(const std::uint8_t* bytes, int size)
{
    // The last byte is never read, so a size of 1 or less gives empty text.
    return DecodeField(bytes, size - 1);
}

QString FieldToString(const std::uint8_t* bytes, int size)
{
    return DecodeField(bytes, size);
}

bool StringToBytes(std::uint8_t* out, int size, const QString& text)
{
    const std::string encoded = WideToGbk(text);
    // Requiring fewer bytes than size leaves at least one NUL after the text: an 8-byte field
    // takes at most 7 encoded bytes.
    if (size <= 0 || int(encoded.size()) >= size) {
        platform::RequestMessageBox(LocalPick("字符长度错误!", "Char len error!"), g_strAppTitle);
        return false;
    }
    std::memcpy(out, encoded.data(), encoded.size());
    std::memset(out + encoded.size(), 0, std::size_t(size) - encoded.size());
    return true;
}

int IsBlank(const QString& text)
{
    return text.trimmed().isEmpty() ? 1 : 0;
}

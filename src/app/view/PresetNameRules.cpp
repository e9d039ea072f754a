#include "app/view/PresetNameRules.h"

#include "platform/CodePage.h"

#include <string>

PresetNameParts SplitPresetName(const QString& name)
{
    const int codePage = platform::SystemCodePage();
    const std::string bytes = platform::EncodeText(name, codePage);
    const int total = int(bytes.size());
    const int n = std::min(total, kPresetNameShownBytes);

    PresetNameParts parts;
    int walked = 0;
    bool cut = false;
    for (int i = 0; i < n; i = walked) {
        const auto byte = static_cast<unsigned char>(bytes[std::size_t(i)]);
        const int width = platform::IsDBCSLeadByte(byte) && i + 1 < total ? 2 : 1;
        if (i + width > n)
            break; // a double-byte character that does not fit is left out whole
        if (width == 1) {
            if (byte < 0x80)
                parts.stored.append(char(byte));
            if (n == kPresetNameShownBytes && i == 11)
                cut = true; // a letter at byte 11: the shown name ends after 12 bytes
        }
        walked = i + width;
    }
    // After a letter at byte 11 the byte at 12, walked only when it is a character of its own, is not shown.
    const int shownEnd = cut && walked == n ? n - 1 : walked;
    parts.shown = platform::DecodeText(std::string_view(bytes).substr(0, std::size_t(shownEnd)), codePage);
    return parts;
}

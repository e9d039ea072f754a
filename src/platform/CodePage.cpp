/*
 * Converts between QString and GBK or Big5 bytes through iconv. EncodeText feeds the string's code
 * units in as UTF-16LE, DecodeText turns bytes back into UTF-16LE, and both run through one
 * Convert loop that empties a fixed buffer into the result each round. The system code page
 * follows the locale id, and the byte-length test encodes with it.
 */
#include "platform/CodePage.h"

#include "platform/Locale.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace platform {

namespace {

const char* IconvName(int codePage)
{
    // Any page other than Big5 takes the GBK name, so an unknown code page converts as GBK.
    return codePage == kCodePageBig5 ? "CP950" : "CP936";
}

// One conversion through iconv; a character it cannot take is replaced and skipped.
std::string Convert(const char* to, const char* from, std::string_view input, std::string_view replacement,
                    std::size_t inputUnit)
{
    iconv_t cd = iconv_open(to, from);
    // When iconv cannot open the pair, the result is empty, not a text with replacements.
    if (cd == iconv_t(-1))
        return {};
    std::string out;
    std::vector<char> buffer(input.size() * 4 + 16);
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        std::size_t outLeft = buffer.size();
        std::size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        // Whatever iconv wrote before stopping is kept, whether it finished, ran out of room or
        // met a bad sequence.
        out.append(buffer.data(), std::size_t(outPtr - buffer.data()));
        if (r != std::size_t(-1))
            break;
        // E2BIG only means the output buffer filled; it was just emptied into out, so the loop
        // goes on from the same input position.
        if (errno == E2BIG)
            continue;
        // EILSEQ or EINVAL: replace one input unit and go on.
        out.append(replacement);
        // inputUnit is 2 for UTF-16 input and 1 for code-page bytes, so a bad double-byte pair is
        // replaced one byte at a time.
        std::size_t skip = std::min(inputUnit, inLeft);
        in += skip;
        inLeft -= skip;
    }
    iconv_close(cd);
    return out;
}

} // namespace

std::string EncodeText(const QString& text, int codePage)
{
    const auto* data = reinterpret_cast<const char*>(text.utf16());
    std::string_view utf16(data, std::size_t(text.size()) * 2);
    return Convert(IconvName(codePage), "UTF-16LE", utf16, "?", 2);
}

QString DecodeText(std::string_view bytes, int codePage)
{
    // The replacement bytes are U+FFFD in UTF-16LE; an odd trailing byte of the result is dropped
    // by the division by two.
    std::string utf16 = Convert("UTF-16LE", IconvName(codePage), bytes, "\xFD\xFF", 1);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16.data()), qsizetype(utf16.size() / 2));
}

int SystemCodePage()
{
    return IsTraditionalChineseLocale(SystemLocaleId()) ? kCodePageBig5 : kCodePageGbk;
}

int TextByteLength(const QString& text)
{
    return int(EncodeText(text, SystemCodePage()).size());
}

bool IsDBCSLeadByte(unsigned char byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

} // namespace platform

/*
 * Turns frames into wire bytes and back, and bytes into hex text and back. EncodeFrame lays out
 * the prefix, header, length, payload, checksum and end byte in one pass. FrameReader keeps pushed
 * bytes in a deque, and each call to Next pulls one checked frame out of it, so a caller pushes
 * whatever arrived and calls Next until it returns nothing.
 */
#include "support/emulator/EmulatorCodec.h"

#include <algorithm>

namespace emulator {

namespace {
constexpr std::uint8_t kPrefix[4] = {0x78, 0x78, 0x78, 0xEE};
// 4 prefix bytes, 7 header bytes, the zero, 2 length bytes, the checksum and AA make 16, so an
// empty payload gives a 16-byte frame with its checksum at 14 and AA at 15.
constexpr std::size_t kFixed = 16;         // everything but the payload
constexpr std::size_t kLongestPayload = 1024; // longer than any frame the PC sends: a false start

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string ToHex(const Bytes& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

std::optional<Bytes> FromHex(const std::string& text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    Bytes bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(std::uint8_t(high << 4 | low));
    }
    return bytes;
}

Bytes EncodeFrame(const WireFrame& f)
{
    const std::size_t n = f.payload.size();
    Bytes out;
    out.reserve(n + kFixed);
    for (std::uint8_t b : kPrefix)
        out.push_back(b);
    // The length goes low byte first: a 300-byte payload gives 2C 01.
    for (std::uint8_t b : {f.command, f.address, f.slot, f.type, f.channel, f.index, f.link, std::uint8_t(0),
                           std::uint8_t(n & 0xFF), std::uint8_t(n >> 8)})
        out.push_back(b);
    out.insert(out.end(), f.payload.begin(), f.payload.end());
    std::uint8_t sum = 0;
    // The sum starts after the prefix, at the command byte, just as Next checks it.
    for (std::size_t i = 4; i < out.size(); ++i)
        sum ^= out[i];
    out.push_back(sum);
    out.push_back(0xAA);
    return out;
}

void FrameReader::Push(const std::uint8_t* data, std::size_t n)
{
    m_bytes.insert(m_bytes.end(), data, data + n);
}

std::optional<WireFrame> FrameReader::Next()
{
    for (;;) {
        auto start = std::search(m_bytes.begin(), m_bytes.end(), std::begin(kPrefix), std::end(kPrefix));
        // Drops anything before the first prefix, or the whole buffer when none is found, because
        // search then returns end.
        m_bytes.erase(m_bytes.begin(), start);
        // Fourteen bytes reach the length field at 12 and 13; with fewer it waits for more input.
        if (m_bytes.size() < 14)
            return std::nullopt;
        const std::size_t n = std::size_t(m_bytes[12]) | (std::size_t(m_bytes[13]) << 8);
        if (n > kLongestPayload) {
            ++m_rejected;
            // Dropping only one byte makes the next search start just past this prefix, so a real
            // frame that began inside the false one is still found.
            m_bytes.pop_front();
            continue;
        }
        if (m_bytes.size() < n + kFixed)
            return std::nullopt;
        std::uint8_t sum = 0;
        for (std::size_t i = 4; i < 14 + n; ++i)
            sum ^= m_bytes[i];
        if (sum != m_bytes[14 + n] || m_bytes[15 + n] != 0xAA) {
            ++m_rejected;
            m_bytes.pop_front();
            continue;
        }
        WireFrame f;
        f.command = m_bytes[4];
        f.address = m_bytes[5];
        f.slot = m_bytes[6];
        f.type = m_bytes[7];
        f.channel = m_bytes[8];
        f.index = m_bytes[9];
        f.link = m_bytes[10];
        f.payload.assign(m_bytes.begin() + 14, m_bytes.begin() + 14 + std::ptrdiff_t(n));
        m_bytes.erase(m_bytes.begin(), m_bytes.begin() + std::ptrdiff_t(n + kFixed));
        return f;
    }
}

} // namespace emulator

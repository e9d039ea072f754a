/*
 * Builds CArchive's fields on SetU16 and GetU16. A 32-bit value is two 16-bit halves, low half
 * first, and a double is two 32-bit halves. Writes append to m_data. Reads go through Take, which
 * advances m_nPos over the loaded copy and turns any shortfall into the lasting failed state.
 */
#include "model/document/Archive.h"

#include "model/image/ByteOrder.h"

#include <bit>
#include <cstring>

namespace {

// The low half goes at p and the high half at p + 2, so 0x12345678 is stored as 78 56 34 12.
void PutU32(std::uint8_t* p, std::uint32_t v)
{
    SetU16(p, std::uint16_t(v & 0xFFFF));
    SetU16(p + 2, std::uint16_t(v >> 16));
}

std::uint32_t GetU32(const std::uint8_t* p)
{
    return std::uint32_t(GetU16(p)) | (std::uint32_t(GetU16(p + 2)) << 16);
}

} // namespace

CArchive::CArchive(std::span<const std::uint8_t> data)
    : m_data(data.begin(), data.end()), m_bStoring(false)
{
}

void CArchive::WriteU8(std::uint8_t v)
{
    m_data.push_back(v);
}

void CArchive::WriteU16(std::uint16_t v)
{
    std::uint8_t b[2];
    SetU16(b, v);
    m_data.insert(m_data.end(), b, b + 2);
}

void CArchive::WriteU32(std::uint32_t v)
{
    std::uint8_t b[4];
    PutU32(b, v);
    m_data.insert(m_data.end(), b, b + 4);
}

void CArchive::WriteI32(std::int32_t v)
{
    WriteU32(std::uint32_t(v));
}

// Writes the double's IEEE bit pattern, low 32 bits first, eight bytes in all. ReadDouble rebuilds
// the same pattern bit for bit.
void CArchive::WriteDouble(double v)
{
    const auto bits = std::bit_cast<std::uint64_t>(v);
    WriteU32(std::uint32_t(bits & 0xFFFFFFFFu));
    WriteU32(std::uint32_t(bits >> 32));
}

void CArchive::WriteBytes(std::span<const std::uint8_t> bytes)
{
    m_data.insert(m_data.end(), bytes.begin(), bytes.end());
}

void CArchive::WriteString(std::string_view text)
{
    const std::size_t n = text.size();
    // 254 is the longest one-byte length, because 0xFF marks the escape. 10 bytes take the prefix
    // 0A, 300 bytes take FF 2C 01, and 70000 bytes take FF FF FF followed by a u32, seven prefix
    // bytes.
    if (n < 0xFF) {
        WriteU8(std::uint8_t(n));
    } else if (n < 0xFFFF) {
        WriteU8(0xFF);
        WriteU16(std::uint16_t(n));
    } else {
        WriteU8(0xFF);
        WriteU16(0xFFFF);
        WriteU32(std::uint32_t(n));
    }
    WriteBytes({reinterpret_cast<const std::uint8_t*>(text.data()), n});
}

const std::uint8_t* CArchive::Take(std::size_t n)
{
    // A storing archive fails here too, so reading from one marks it failed. Remaining() cannot
    // underflow, because m_nPos only grows by amounts already checked against it.
    if (m_bFailed || m_bStoring || Remaining() < n) {
        m_bFailed = true;
        return nullptr;
    }
    const std::uint8_t* p = m_data.data() + m_nPos;
    m_nPos += n;
    return p;
}

bool CArchive::ReadU8(std::uint8_t& v)
{
    const std::uint8_t* p = Take(1);
    if (!p)
        return false;
    v = *p;
    return true;
}

bool CArchive::ReadU16(std::uint16_t& v)
{
    const std::uint8_t* p = Take(2);
    if (!p)
        return false;
    v = GetU16(p);
    return true;
}

bool CArchive::ReadU32(std::uint32_t& v)
{
    const std::uint8_t* p = Take(4);
    if (!p)
        return false;
    v = GetU32(p);
    return true;
}

bool CArchive::ReadI32(std::int32_t& v)
{
    std::uint32_t u = 0;
    if (!ReadU32(u))
        return false;
    v = std::int32_t(u);
    return true;
}

bool CArchive::ReadDouble(double& v)
{
    const std::uint8_t* p = Take(8);
    if (!p)
        return false;
    const std::uint64_t bits = std::uint64_t(GetU32(p)) | (std::uint64_t(GetU32(p + 4)) << 32);
    v = std::bit_cast<double>(bits);
    return true;
}

bool CArchive::ReadBytes(std::span<std::uint8_t> out)
{
    const std::uint8_t* p = Take(out.size());
    if (!p)
        return false;
    // On an empty buffer Take(0) can return a null pointer, and memcpy with null is undefined even
    // for zero bytes.
    if (!out.empty())
        std::memcpy(out.data(), p, out.size());
    return true;
}

bool CArchive::ReadString(std::string& text)
{
    std::uint8_t n8 = 0;
    if (!ReadU8(n8))
        return false;
    std::uint32_t n = n8;
    if (n8 == 0xFF) {
        std::uint16_t n16 = 0;
        if (!ReadU16(n16))
            return false;
        n = n16;
        // Mirrors WriteString: 0xFF escapes to a u16, and 0xFFFF escapes again to a u32.
        if (n16 == 0xFFFF && !ReadU32(n))
            return false;
    }
    // A declared length larger than what remains fails in Take before any string is built.
    const std::uint8_t* p = Take(n);
    if (!p)
        return false;
    text.assign(reinterpret_cast<const char*>(p), n);
    return true;
}

#pragma once
// A byte archive for the records' serialisation: every field little-endian, whatever the host. A storing archive
// appends to its own buffer; a loading archive reads a copy of the given bytes. A read past the end fails,
// leaves its output untouched and puts the archive in a failed state in which every later read fails too, so a
// caller can read a whole record into temporaries and apply it only when Failed() is still false.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CArchive {
public:
    // A storing archive.
    CArchive() = default;
    // A loading archive over a copy of the data.
    explicit CArchive(std::span<const std::uint8_t> data);

    bool IsStoring() const { return m_bStoring; }
    bool IsLoading() const { return !m_bStoring; }
    bool Failed() const { return m_bFailed; }
    const std::vector<std::uint8_t>& Data() const { return m_data; }
    std::size_t Remaining() const { return m_data.size() - m_nPos; }

    void WriteU8(std::uint8_t v);
    void WriteU16(std::uint16_t v);
    void WriteU32(std::uint32_t v);
    void WriteI32(std::int32_t v);
    void WriteDouble(double v);
    void WriteBytes(std::span<const std::uint8_t> bytes);
    // A byte string behind its length: one byte below 255, else 0xFF and a u16 below 0xFFFF, else 0xFF, 0xFFFF
    // and a u32. Short magic texts therefore take one length byte.
    void WriteString(std::string_view text);

    bool ReadU8(std::uint8_t& v);
    bool ReadU16(std::uint16_t& v);
    bool ReadU32(std::uint32_t& v);
    bool ReadI32(std::int32_t& v);
    bool ReadDouble(double& v);
    bool ReadBytes(std::span<std::uint8_t> out);
    bool ReadString(std::string& text);

private:
    // The next n bytes, or null (and the failed state) when fewer remain.
    const std::uint8_t* Take(std::size_t n);

    std::vector<std::uint8_t> m_data;
    std::size_t m_nPos = 0;
    bool m_bStoring = true;
    bool m_bFailed = false;
};

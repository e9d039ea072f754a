#pragma once
// Little-endian 16-bit fields of device memory, frames and files. Used everywhere instead of casts, so that no
// field is read unaligned or in the host's byte order.
#include <cstdint>

inline std::uint16_t GetU16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] | (p[1] << 8));
}

inline void SetU16(std::uint8_t* p, std::uint16_t value)
{
    p[0] = std::uint8_t(value & 0xFF);
    p[1] = std::uint8_t(value >> 8);
}

#pragma once
// The emulated device's own frame codec, written from the wire protocol alone and sharing nothing with the
// program's frame code, so that each side checks the other.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace emulator {

using Bytes = std::vector<std::uint8_t>;

struct WireFrame {
    std::uint8_t command = 0;
    std::uint8_t address = 1;
    std::uint8_t slot = 0;
    std::uint8_t type = 0;
    std::uint8_t channel = 0; // or the system sub-command
    std::uint8_t index = 0;   // item index, or the bank marker
    std::uint8_t link = 0;
    Bytes payload;
};

// 78 78 78 EE, seven header bytes, a zero, the u16 length, the payload, the XOR of everything from the command
// byte to the last payload byte, AA.
Bytes EncodeFrame(const WireFrame& f);

// Hex digits, two per byte, and back (nullopt for anything else): how the emulator's log, dump and control port
// write bytes.
std::string ToHex(const Bytes& bytes);
std::optional<Bytes> FromHex(const std::string& text);

// Finds whole, valid frames in a byte stream that may arrive in any pieces, with anything in between (report ids,
// padding, noise). A frame with a bad checksum or end byte is counted and skipped.
class FrameReader {
public:
    void Push(const std::uint8_t* data, std::size_t n);
    std::optional<WireFrame> Next();
    int Rejected() const { return m_rejected; }

private:
    std::deque<std::uint8_t> m_bytes;
    int m_rejected = 0;
};

} // namespace emulator

#pragma once
// Frames as the PC sends them, for the emulator's own tests.
#include "support/emulator/EmulatorCodec.h"

namespace emulator_test {

using emulator::Bytes;
using emulator::WireFrame;

inline constexpr std::uint8_t kWrite = 0xA1, kRead = 0xA2;
inline constexpr std::uint8_t kSystem = 9, kOutputs = 4;

inline Bytes PcFrame(std::uint8_t command, std::uint8_t type, std::uint8_t channel, std::uint8_t index = 0,
                     Bytes payload = {})
{
    WireFrame f;
    f.command = command;
    f.type = type;
    f.channel = channel;
    f.index = index;
    f.payload = std::move(payload);
    return emulator::EncodeFrame(f);
}

// The frames in what the device sent back; `rejected` counts those with a bad checksum or end byte.
inline std::vector<WireFrame> Answers(const std::vector<Bytes>& deliveries, int* rejected = nullptr)
{
    emulator::FrameReader reader;
    for (const Bytes& d : deliveries)
        reader.Push(d.data(), d.size());
    std::vector<WireFrame> frames;
    while (auto f = reader.Next())
        frames.push_back(*f);
    if (rejected)
        *rejected = reader.Rejected();
    return frames;
}

} // namespace emulator_test

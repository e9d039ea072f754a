#pragma once
// The output blocks of a preset image (the outputs' records with the lock record among them) as bytes, to compare
// what the program and the device hold.
#include "model/image/PresetImage.h"
#include "support/emulator/EmulatorCodec.h"

namespace view_test {

constexpr int kOutputsBegin = kOutputBlockOffset(0), kOutputsEnd = kOutputBlockOffset(kOutputCount);

inline emulator::Bytes OutputBlocks(const std::uint8_t* image)
{
    return emulator::Bytes(image + kOutputsBegin, image + kOutputsEnd);
}
inline emulator::Bytes OutputBlocks(const emulator::Bytes& image) { return OutputBlocks(image.data()); }

} // namespace view_test

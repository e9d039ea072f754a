#pragma once
// The device's memory as the steps read it, by the program's own layout of the preset image and system items.
#include "model/image/ByteOrder.h"
#include "model/image/PresetImage.h"
#include "support/emulator/MemoryDump.h"

#include <algorithm>
#include <string>

namespace e2e {

// Item `item` of output `output` (0-based) in the working image; empty when the dump has no image.
inline emulator::Bytes OutputItem(const emulator::MemoryDump& dump, int output, int item)
{
    const emulator::Bytes& image = dump.images[0];
    const int offset = kItemOffset(kOutputBlockOffset(output), item);
    if (offset + kItemSize > int(image.size()))
        return {};
    return emulator::Bytes(image.begin() + offset, image.begin() + offset + kItemSize);
}

// The 16-bit value at `offset` of an item (-1 for an empty one).
inline int U16(const emulator::Bytes& item, int offset)
{
    return offset + 2 <= int(item.size()) ? GetU16(item.data() + offset) : -1;
}

// Byte `offset` of an item (-1 for an empty one).
inline int Byte(const emulator::Bytes& item, int offset)
{
    return offset < int(item.size()) ? item[std::size_t(offset)] : -1;
}

// The name in image `slot` (0 working, 1-6 stored), up to its first NUL; empty when the dump has no image.
inline std::string ImageName(const emulator::MemoryDump& dump, int slot)
{
    const emulator::Bytes& image = dump.images[std::size_t(slot)];
    if (int(image.size()) < kPresetNameOffset + kPresetNameSize)
        return {};
    const auto first = image.begin() + kPresetNameOffset;
    return std::string(first, std::find(first, first + kPresetNameSize, 0));
}

// System item `sub` (2, 5, 8, 10, 11, 97), all zeros when the dump has none.
inline emulator::Bytes SystemItem(const emulator::MemoryDump& dump, int sub)
{
    const auto found = dump.system.find(sub);
    return found != dump.system.end() ? found->second : emulator::Bytes(kItemSize, 0);
}

// The master item (system item 5) and its unmute flag.
inline constexpr int kMasterItem = 5, kUnmuteByte = 6;

// A condition on the device: its sound switched on (1) or off (0).
inline auto UnmuteIs(int value)
{
    return [=](const emulator::MemoryDump& d) { return Byte(SystemItem(d, kMasterItem), kUnmuteByte) == value; };
}

} // namespace e2e

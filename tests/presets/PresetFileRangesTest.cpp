// A preset file's values that lie outside the pages' ranges are read as the built-in default data has them (the
// start-up data of the same output and band; none for a speaker code), so that nothing out of range is shown,
// questioned or sent, and a damaged value never becomes the loudest end of its range. Each case is a file this
// program wrote from data in range with one value set by hand, read back: the value lands replaced (or as it is,
// when it is in range, no page limits it or the file does not carry it) and every other byte lands as written.
#include "PresetTestSupport.h"

#include "model/image/ByteOrder.h"
#include "model/image/InitData.h"
#include "model/image/OutputLock.h"
#include "presets/JsonPresetFile.h"

using namespace preset_test;

namespace {

enum class Kind { Single, LockedSingle, Complete };

struct RangeCase {
    const char* name;
    Kind kind;
    int element; // 0 the working image; 1-6 a bank slot of an all-presets file
    bool output; // an output block, else a music block
    int block;
    int byte; // in the block
    int width;
    int stored;
    int expected;
    bool inFile = true; // else the value is put in memory before the file is written from it
};

constexpr int ItemByte(int item, int byte) { return item * kItemSize + byte; }

const RangeCase kCases[] = {
    // The mixing page's levels.
    {"source 16 of output 0", Kind::Single, 0, true, 0, ItemByte(35, 0), 1, 107, 0},
    {"source 17 of output 11", Kind::Single, 0, true, 11, ItemByte(35, 1), 1, 223, 0},
    {"source 3 of output 7", Kind::Single, 0, true, 7, ItemByte(33, 3), 1, 255, 0},
    {"source 15 of output 7", Kind::Single, 0, true, 7, ItemByte(34, 7), 1, 101, 0},
    {"source 0 of output 0, mixed in by default", Kind::Single, 0, true, 0, ItemByte(33, 0), 1, 0xFF, 100},
    {"a level at its top", Kind::Single, 0, true, 2, ItemByte(35, 0), 1, 100, 100},
    {"item 34 byte 4 feeds no source", Kind::Single, 0, true, 7, ItemByte(34, 4), 1, 255, 255},
    // The output page's band columns.
    {"band gain above +12 dB", Kind::Single, 0, true, 3, ItemByte(5, 2), 2, 900, 600},
    {"band gain below -12 dB", Kind::Single, 0, true, 3, ItemByte(30, 2), 2, 100, 600},
    {"band frequency 0", Kind::Single, 0, true, 2, ItemByte(0, 0), 2, 0, 20},
    {"band frequency above 40 kHz", Kind::Single, 0, true, 2, ItemByte(1, 0), 2, 65535, 25},
    {"bandwidth above 3 octaves", Kind::Single, 0, true, 1, ItemByte(9, 4), 2, 400, 14},
    {"band slope and type beyond their lists", Kind::Single, 0, true, 1, ItemByte(9, 6), 2, 0xFFFF, 0x0000},
    // Level, delay, crossover and limiter.
    {"output gain above 0 dB", Kind::Single, 0, true, 4, ItemByte(31, 2), 2, 700, 600},
    {"delay above 20 ms", Kind::Single, 0, true, 5, ItemByte(31, 4), 2, 5000, 0},
    {"high-pass below 20 Hz", Kind::Single, 0, true, 6, ItemByte(32, 0), 2, 10, 20},
    {"low-pass above 40 kHz", Kind::Single, 0, true, 6, ItemByte(32, 4), 2, 50000, 20000},
    {"limiter release below its least", Kind::Single, 0, true, 8, ItemByte(35, 4), 2, 10, 20},
    {"limiter attack above its most", Kind::Single, 0, true, 8, ItemByte(35, 2), 2, 300, 20},
    {"crossover family and slope beyond their lists", Kind::Single, 0, true, 8, ItemByte(32, 2), 2, 0x4AF5, 0x0102},
    {"speaker code beyond 24", Kind::Single, 0, true, 8, ItemByte(31, 7), 1, 228, 0},
    // The music inputs: no page shows them and no transfer sends them, so none of their values is held.
    {"music band gain", Kind::Single, 0, false, 2, ItemByte(3, 2), 2, 0, 0},
    {"music band frequency", Kind::Single, 0, false, 0, ItemByte(13, 0), 2, 45000, 45000},
    {"a music band beyond the writer's 112 bytes", Kind::Single, 0, false, 1, ItemByte(20, 0), 2, 45000, 45000},
    // A value the file does not carry keeps what memory held: a written file has 112 bytes of each music block.
    {"not in the file", Kind::Single, 0, false, 0, ItemByte(14, 0), 2, 0, 0, false},
    // Locked files carry the outputs scrambled: the range holds the plain values.
    {"locked file", Kind::LockedSingle, 0, true, 0, ItemByte(35, 0), 1, 107, 0},
    {"locked file, band gain", Kind::LockedSingle, 0, true, 9, ItemByte(12, 2), 2, 0x2345, 600},
    // All-presets files: the working image and every bank slot.
    {"all presets, working image", Kind::Complete, 0, true, 0, ItemByte(35, 1), 1, 150, 0},
    {"all presets, slot 1", Kind::Complete, 1, true, 0, ItemByte(35, 0), 1, 107, 0},
    {"all presets, slot 6", Kind::Complete, 6, true, 11, ItemByte(31, 2), 2, 0xFFFF, 600},
    {"all presets, slot 3 music", Kind::Complete, 3, false, 3, ItemByte(0, 4), 2, 300, 300},
    {"all presets, slot 4 crossover slope", Kind::Complete, 4, true, 5, ItemByte(32, 7), 1, 74, 1},
};

std::uint8_t* Element(int element)
{
    return element == 0 ? g_PresetImage : g_PresetBank + kPresetBankSlotOffset(element);
}

int ValueAt(const std::uint8_t* p, int width)
{
    return width == 2 ? GetU16(p) : *p;
}

class PresetFileRangesTest : public DeviceMemoryTest {
protected:
    // Device memory in range: the start-up data in the working image and every slot.
    static void StartInRange()
    {
        InitData();
        for (int slot = 1; slot <= kPresetSlotCount; ++slot)
            std::memcpy(Element(slot), g_PresetImage, kPresetImageSize);
        g_bDataLocked = 0;
        g_strLockCode.clear();
    }
    CJsonPresetFile codec;
};

} // namespace

TEST_F(PresetFileRangesTest, ValuesOutsideThePagesRangesAreReadAsTheDefaultDataAndNothingElseChanges)
{
    for (const RangeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        StartInRange();
        const bool locked = c.kind == Kind::LockedSingle;
        if (locked) {
            g_bDataLocked = 1;
            g_strLockCode = "ab12cd";
        }
        const int offset = (c.output ? kOutputBlockOffset(c.block) : kMusicBlockOffset(c.block)) + c.byte;
        std::uint8_t* value = Element(c.element) + offset;
        const std::uint8_t bytes[2] = {std::uint8_t(c.stored & 0xFF), std::uint8_t(c.stored >> 8)};
        if (!c.inFile)
            std::memcpy(value, bytes, std::size_t(c.width));
        const bool complete = c.kind == Kind::Complete;
        const QByteArray written = complete ? codec.MakeCompleteFile() : codec.MakeSingleFile();
        const DeviceMemory before = DeviceMemory::Take();

        Json root = ParseStored(written);
        cJSON* element = complete ? At(root.get(), {"data", std::to_string(c.element)}) : At(root.get(), {"data"});
        const char* array = c.output ? "output" : "music";
        cJSON* entries = At(element, {array, array, std::to_string(c.block)});
        ASSERT_TRUE(entries);
        // A file made by hand may carry more of a music block than the writer's 112 bytes.
        const std::uint8_t* block = value - c.byte;
        while (c.inFile && cJSON_GetArraySize(entries) < c.byte + c.width)
            cJSON_AddItemToArray(entries, cJSON_CreateNumber(block[cJSON_GetArraySize(entries)]));
        for (int j = 0; c.inFile && j < c.width; ++j) {
            const int entry = locked ? bytes[j] ^ kOutputLockXor : bytes[j];
            cJSON_ReplaceItemInArray(entries, c.byte + j, cJSON_CreateNumber(entry));
        }
        ASSERT_TRUE(complete ? codec.ReadCompleteData(StoreTree(root.get()))
                             : codec.ReadSingleData(StoreTree(root.get())));

        EXPECT_EQ(ValueAt(value, c.width), c.expected);
        EXPECT_EQ(g_bDataLocked, locked ? 1 : 0);
        DeviceMemory want = before;
        std::vector<std::uint8_t>& target = c.element == 0 ? want.image : want.bank;
        const std::size_t at = std::size_t(c.element == 0 ? offset : kPresetBankSlotOffset(c.element) + offset);
        target[at] = std::uint8_t(c.expected & 0xFF);
        if (c.width == 2)
            target[at + 1] = std::uint8_t(c.expected >> 8);
        EXPECT_EQ(FirstDifference(DeviceMemory::Take(), want), "");
    }
}

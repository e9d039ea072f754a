// The dump holds the device's whole memory as the device has it, and reads back to the same.
#include "EmulatorTestSupport.h"

#include "support/emulator/DeviceEmulator.h"
#include "support/emulator/MemoryDump.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

using namespace emulator_test;
using emulator::DeviceEmulator;
using emulator::MemoryDump;

namespace {

constexpr int kOutputBlock5 = 1448 + 5 * 296;
constexpr std::uint8_t kBankMarker = 0x77;

// Stored preset `slot`'s output 5 read with byte 9 `target`.
Bytes PresetRead(std::uint8_t slot, std::uint8_t target)
{
    WireFrame read;
    read.command = kRead;
    read.slot = slot;
    read.type = kOutputs;
    read.channel = 5;
    read.index = target;
    read.payload = Bytes(8, 0);
    return emulator::EncodeFrame(read);
}

} // namespace

TEST(MemoryDump, HoldsTheWorkingImagePresetsAndSystemItemsAndReadsBackTheSame)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("memory.txt").toStdString();
    DeviceEmulator device;
    // Written the way the PC writes them: an output item, a stored preset's name, a system item, the current
    // preset's number; then stored preset 2's output 5 read into the current data, which recalls it.
    device.Receive(PcFrame(kWrite, kOutputs, 3, 10, {9, 8, 7, 6, 5, 4, 3, 2}));
    WireFrame name;
    name.command = kWrite;
    name.slot = 4;
    name.type = kSystem;
    name.payload = Bytes(16, 'N');
    device.Receive(emulator::EncodeFrame(name));
    device.Receive(PcFrame(kWrite, kSystem, 5, 0, {1, 2, 3, 4, 5, 6, 7, 8}));
    device.Receive(PcFrame(kWrite, kSystem, 52, 0, {3}));
    ASSERT_EQ(device.CurrentPreset(), 3);
    device.SetImageBytes(2, kOutputBlock5, {42});
    device.SetImageBytes(3, kOutputBlock5, {43});
    device.Receive(PresetRead(2, 0));
    device.Receive(PresetRead(3, kBankMarker)); // a copy for the PC's bank recalls nothing
    device.Receive(Bytes{0x78, 0x78, 0x78, 0xEE, 0xA1, 1, 0, 4, 0, 0, 0, 0, 0, 0, 0x00, 0x55}); // bad end byte

    ASSERT_TRUE(emulator::WriteMemoryDump(emulator::TakeMemoryDump(device), path));
    const std::optional<MemoryDump> dump = emulator::ReadMemoryDump(path);
    ASSERT_TRUE(dump);
    EXPECT_EQ(dump->identity, "RERI-V1.0.8");
    EXPECT_EQ(dump->currentPreset, 2) << "the recall made preset 2 the current one";
    for (int slot = 0; slot <= DeviceEmulator::kSlots; ++slot)
        EXPECT_EQ(dump->images[std::size_t(slot)], device.Image(slot)) << "slot " << slot;
    EXPECT_EQ(dump->images[4], device.Image(4));
    EXPECT_EQ(Bytes(dump->images[4].begin(), dump->images[4].begin() + 16), Bytes(16, 'N'));
    EXPECT_EQ(dump->images[0][kOutputBlock5], 42) << "the recall copied the record into the working image";
    for (int sub : DeviceEmulator::kSystemItems)
        EXPECT_EQ(dump->system.at(sub), device.SystemItem(sub)) << "system item " << sub;
    EXPECT_EQ(dump->system.at(5), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(dump->modeTable, device.ModeTable());
    EXPECT_EQ(dump->rejectedFrames, 1);
    EXPECT_FALSE(std::ifstream(path + ".partial")) << "written under another name, then renamed";
}

TEST(MemoryDump, ARefusedFileIsNoDump)
{
    QTemporaryDir dir;
    EXPECT_FALSE(emulator::ReadMemoryDump(dir.filePath("missing.txt").toStdString()));
    for (const char* text : {"image 0 0g\n", "image 9 00\n", "system x 00\n", "colour 1 00\n", "image 0 123\n"}) {
        const std::string path = dir.filePath("bad.txt").toStdString();
        std::ofstream(path) << text;
        EXPECT_FALSE(emulator::ReadMemoryDump(path)) << text;
    }
}

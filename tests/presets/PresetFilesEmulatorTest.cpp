// Preset files against the device emulator over loopback TCP: what a loaded file sends reaches the device's
// memory, and the all-presets file is written from what the device holds.
#include "PresetFilesFixture.h"

#include "device/link/LinkMessages.h"
#include "model/image/OutputLock.h"
#include "model/image/QueueLock.h"
#include "model/records/RecordFlags.h"
#include "support/ConnectedLink.h"

using namespace std::chrono_literals;
using namespace preset_test;
using emulator::Bytes;
using sync_test::Slice;

namespace {

// Returns every output block as one run of bytes, from the start of output 0 through kOutputCount
// blocks, so one comparison checks all outputs of an image and ignores the rest of it.
Bytes OutputBlocks(const std::uint8_t* image)
{
    return Slice(image + kOutputBlockOffset(0), kOutputCount * kOutputBlockSize);
}

// The emulator on a loopback port and a Wi-Fi link to it, synchronised the way a connection starts.
class PresetFilesEmulatorTest : public PresetFilesTest {
protected:
    // Change recording is turned off and progress goes to this test's recorder before connecting.
    // Connecting runs the start-up sync, so SetUp waits for the preset to arrive and the command
    // to finish. It then clears the owner's messages, so each test waits only for its own.
    void SetUp() override
    {
        g_bRecordChanges = 0;
        g_pDataProgress = &progress;
        // A close request from the sync view closes the loopback connection.
        syncView.onCloseLink = [this] { connected.Close(); };
        link.SetConnected(0);
        ASSERT_TRUE(connected.Connect());
        ASSERT_TRUE(owner.WaitFor(WM_DEV_PRESET_RECEIVED, 1, 20s));
        ASSERT_TRUE(owner.WaitFor(WM_DEV_COMMAND_DONE, 1, 10s));
        owner.Clear();
    }
    void TearDown() override
    {
        // The link is closed before the progress pointer to this test's member is reset.
        connected.Close();
        g_pDataProgress = nullptr;
        g_bRecordChanges = 0;
    }
    // Until the device acknowledged the whole transfer.
    void WaitUntilSent()
    {
        ASSERT_TRUE(owner.WaitFor(WM_DEV_COMMAND_DONE, 1, 30s));
        // A command-done message can arrive while commands are still queued. Polling up to 10 s
        // for the queue to empty, then requiring zero rejected frames, means the device's memory
        // is compared only after it took in the whole transfer.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (link.m_Command.GetCount() != 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(5ms);
        ASSERT_EQ(device.RejectedFrames(), 0);
    }
    // A file of patterned outputs, bank and system bytes, held to the pages' ranges as a read would hold them;
    // afterwards memory differs from it.
    QString PatternFile(const QString& name, bool complete, const QString& lockCode = {})
    {
        {
            // The shared images are patterned while g_csQueue is held, the same lock the code
            // below takes to snapshot them.
            std::scoped_lock lock(g_csQueue);
            FillPattern(g_PresetImage + kOutputBlockOffset(0), kOutputCount * kOutputBlockSize, 17);
            FillPattern(g_PresetBank, kPresetBankSize, 23);
            // Holding the pattern to the pages' ranges here means reading the file replaces
            // nothing. Memory after a load can then be compared byte for byte with the snapshot.
            HoldImageToRanges(g_PresetImage);
            for (int slot = 1; slot <= kPresetSlotCount; ++slot)
                HoldImageToRanges(PresetBankSlot(slot));
            for (int slot = 1; slot <= kPresetSlotCount; ++slot)
                StringToBytes(PresetBankSlot(slot), kPresetNameSize, "Slot " + QString::number(slot));
            FillPattern(g_SystemBlock, 48, 5);
            g_SystemBlock[kSysItem2] = 1;
            HoldSystemToRanges(g_SystemBlock);
            g_bDataLocked = !lockCode.isEmpty();
            g_strLockCode = lockCode;
        }
        // The file is written outside the lock. The snapshot taken after it is what the file
        // carries. Zeroing the outputs and bank and setting an unlocked "old" code then make
        // memory differ, so a test passes only if loading the file restores it.
        const QString path = WriteFile(name, complete);
        std::scoped_lock lock(g_csQueue);
        written = DeviceMemory::Take();
        std::memset(g_PresetImage + kOutputBlockOffset(0), 0, kOutputCount * kOutputBlockSize);
        std::memset(g_PresetBank, 0, kPresetBankSize);
        g_bDataLocked = 0;
        g_strLockCode = "old";
        return path;
    }

    device_test::RecordingProgress progress;
    testing_support::ConnectedLink connected{link, sync};
    emulator::DeviceEmulator& device = connected.device;
    DeviceMemory written;
};

} // namespace

TEST_F(PresetFilesEmulatorTest, ALoadedOnePresetFileReachesTheDevicesWorkingImage)
{
    // A one-preset file is checked on the working image's outputs and system items 8, 10 and 11.
    dialog.answer = PatternFile("one.qejs", false);
    ASSERT_TRUE(files.DoLoadPresetFile());
    WaitUntilSent();
    EXPECT_EQ(OutputBlocks(device.Image(0).data()), OutputBlocks(written.image.data()));
    EXPECT_FALSE(device.Locked());
    for (int sub : {8, 10, 11})
        EXPECT_EQ(device.SystemItem(sub), Slice(written.system.data() + SystemItemOffset(sub), kItemSize)) << sub;
}

TEST_F(PresetFilesEmulatorTest, ALockedFileLeavesTheDeviceLockedWithTheFilesCode)
{
    // Loading sets the program's lock state and code straight away, before the transfer is
    // acknowledged.
    dialog.answer = PatternFile("locked.qejs", false, "k7m2q9");
    ASSERT_TRUE(files.DoLoadPresetFile());
    EXPECT_EQ(g_bDataLocked, 1);
    EXPECT_EQ(g_strLockCode, "k7m2q9");
    WaitUntilSent();
    EXPECT_TRUE(device.Locked());
    const Bytes image = device.Image(0);
    // The device holds locked outputs scrambled. Applying ScrambleOutputRecord to each block of a
    // copy must give back the plain written outputs, and the lock record must carry the file's
    // six-character code.
    std::vector<std::uint8_t> plain(image.begin(), image.end());
    for (int k = 0; k < kOutputCount; ++k)
        ScrambleOutputRecord(OutputBlock(plain.data(), k), k);
    EXPECT_EQ(OutputBlocks(plain.data()), OutputBlocks(written.image.data()));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(plain.data()) + kLockRecordOffset + kLockCode, 6), "k7m2q9");
}

TEST_F(PresetFilesEmulatorTest, AnAllPresetsFileFillsTheSixSlotsAndTheSystemItems)
{
    // All-presets files are compared on the working image, on each of the six slots, and on system
    // items 2, 5, 8, 10 and 11.
    dialog.answer = PatternFile("all.qeja", true);
    ASSERT_TRUE(files.DoLoadAllPresetsFile());
    WaitUntilSent();
    EXPECT_EQ(OutputBlocks(device.Image(0).data()), OutputBlocks(written.image.data()));
    for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
        const Bytes stored = device.Image(slot);
        const std::uint8_t* file = written.bank.data() + kPresetBankSlotOffset(slot);
        EXPECT_EQ(OutputBlocks(stored.data()), OutputBlocks(file)) << "slot " << slot;
        // The first 13 bytes of each slot, where PatternFile put the slot's name, are compared as
        // well.
        EXPECT_EQ(Slice(stored.data(), 13), Slice(file, 13)) << "slot " << slot;
    }
    for (int sub : {2, 5, 8, 10, 11})
        EXPECT_EQ(device.SystemItem(sub), Slice(written.system.data() + SystemItemOffset(sub), kItemSize)) << sub;
}

TEST_F(PresetFilesEmulatorTest, SaveAllPresetsWritesTheDevicesSlotsIntoTheFile)
{
    // Each slot is given its own pattern, seeded 41 to 46, so a slot written into the wrong place
    // in the file shows up.
    for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
        Bytes outputs(kOutputCount * kOutputBlockSize);
        FillPattern(outputs.data(), int(outputs.size()), 40 + slot);
        device.SetImageBytes(slot, kOutputBlockOffset(0), outputs);
    }
    dialog.answer = dir.filePath("device");
    // The dialog's answer has no extension; the stored path must end in .qeja.
    ASSERT_EQ(sync.ReadAllPresets(), 1);
    EXPECT_EQ(g_strAllPresetsPath, dir.filePath("device.qeja"));
    ASSERT_TRUE(owner.WaitFor(WM_DEV_ALL_PRESETS_RECEIVED, 1, 30s));
    // The file is written only after the device's presets have been received.
    ASSERT_TRUE(files.WriteAllPresetsFile());

    QFile file(g_strAllPresetsPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    Json root = ParseStored(file.readAll());
    ASSERT_TRUE(root);
    for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
        const Bytes stored = device.Image(slot);
        // Each output of each slot in the file must list exactly the device's bytes for that
        // block.
        for (int k = 0; k < kOutputCount; ++k)
            ASSERT_EQ(Numbers(At(root.get(), {"data", std::to_string(slot), "output", "output", std::to_string(k)})),
                      Entries(stored.data() + kOutputBlockOffset(k), kOutputBlockSize))
                << "slot " << slot << " output " << k;
    }
}

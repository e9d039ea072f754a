// A device holding bytes no page can show, over a live link to the emulator with the real pages and strips, used
// as a user would. Mix levels of 0xFF, or a left/right link byte of 0xFF (neither linked nor unlinked): connecting
// writes no output, and a slot save and both saved files carry the device's own bytes, never a value it did not
// hold. Outputs all 0xFF in the working image and every slot: the saved files loaded back reach the device with
// the default data in place of every damaged value: no band above 0 dB, no delay, no mix level the default data
// does not have.
#include "OutputBlocks.h"
#include "OutputPageViewFixture.h"
#include "StoredPresetFile.h"

#include "device/protocol/FrameFormat.h"
#include "model/document/FileTypes.h"
#include "model/image/ByteOrder.h"
#include "model/image/DefaultOutputs.h"
#include "support/RecordingFileDialog.h"

#include <QTemporaryDir>

#include <algorithm>
#include <functional>

using namespace view_test;
using emulator::Bytes;

namespace {

// The offsets in an output block where `written` differs from what the device held ("" when none).
std::string Invented(const Bytes& held, const std::vector<int>& written, int output)
{
    std::string found;
    for (std::size_t i = 0; i < held.size() && found.size() < 400; ++i)
        if (i >= written.size() || written[i] != held[i])
            found += " output " + std::to_string(output) + " byte " + std::to_string(i) + " = " +
                     (i < written.size() ? std::to_string(written[i]) : "none") + ";";
    return found;
}

std::vector<int> Entries(const Bytes& bytes)
{
    return std::vector<int>(bytes.begin(), bytes.end());
}

Bytes BlockOf(const Bytes& image, int output)
{
    const auto at = image.begin() + kOutputBlockOffset(output);
    return Bytes(at, at + kOutputBlockSize);
}

// The damaged values of a device image that do not hold the default data's ("" when all do): a band boosted, a
// delay, a mix level or crossover frequency other than the output's default one.
std::string NotDefault(const Bytes& image)
{
    std::string found;
    const auto check = [&](int output, int item, int byte, bool ok) {
        if (!ok)
            found += " output " + std::to_string(output) + " item " + std::to_string(item) + " byte " +
                     std::to_string(byte) + ";";
    };
    for (int k = 0; k < kOutputCount && found.size() < 400; ++k) {
        const std::uint8_t* block = OutputBlock(image.data(), k);
        const std::uint8_t* defaults = g_DefaultOutRecords[std::size_t(k)].data();
        const auto u16 = [](const std::uint8_t* p, int item, int byte) { return GetU16(p + item * kItemSize + byte); };
        for (int band = 0; band < kChannelBandCount; ++band)
            check(k, band, kBandGain, u16(block, band, kBandGain) <= kFlatGainCode);
        check(k, kOutItemMain, kOutMainDelay, u16(block, kOutItemMain, kOutMainDelay) == 0);
        for (int byte : {kXoverHpfFreq, kXoverLpfFreq})
            check(k, kOutItemCrossover, byte,
                  u16(block, kOutItemCrossover, byte) == u16(defaults, kOutItemCrossover, byte));
        for (int at = kOutItemMixLow * kItemSize; at < kOutItemMixLimiter * kItemSize + 2; ++at) {
            const bool feedsNoSource = at == kOutItemMixHigh * kItemSize + 4 || at == kOutItemMixHigh * kItemSize + 5;
            check(k, at / kItemSize, at % kItemSize, feedsNoSource || block[at] == defaults[at]);
        }
    }
    return found;
}

class DamagedDeviceFixture : public OutputPageViewFixture {
protected:
    void SetUp() override
    {
        realInputPages = true;
        realStrips = true;
        OutputPageViewFixture::SetUp();
    }
    void TearDown() override
    {
        OutputPageViewFixture::TearDown();
        g_strAllPresetsPath.clear();
    }

    // The device's outputs as `damage` leaves the program's start values, in its working image and every slot,
    // the lock records unlocked, its speaker map the factory one (three left/right pairs: outputs 1 and 2, 3 and 4,
    // 9 and 10); then the view connects, every question answered No.
    void ConnectToTheDamagedDevice(const std::function<void(Bytes& outputs)>& damage)
    {
        StartView();
        SeedDeviceWithDefaults();
        device.SetSystemItem(frame::kSysSpeakers0to7, {6, 12, 15, 18, 0, 0, 0, 0});
        device.SetSystemItem(frame::kSysSpeakers8to11, {22, 23, 0, 0, 0, 0, 0, 0});
        Bytes outputs = OutputBlocks(device.Image(0));
        damage(outputs);
        outputs[kLockRecordOffset - kOutputsBegin + kLockMarker] = kLockMarkerUnlocked;
        for (int slot = 0; slot <= kPresetSlotCount; ++slot)
            device.SetImageBytes(slot, kOutputsBegin, outputs);
        held = device.Image(0);
        boxes.answer = platform::IDNO;
        ASSERT_TRUE(ConnectThroughWatchdog());
    }

    int OutputWrites() const
    {
        int n = 0;
        for (const emulator::WireFrame& f : device.ReceivedFrames())
            n += f.command == 0xA1 && f.type == kBlockTypeOutput;
        return n;
    }

    // Save Preset File, or Save All Presets (which reads the device's slots first), into `name`.
    QString SaveFile(const QString& name, bool allPresets)
    {
        dialog.answer = files.filePath(name);
        if (!allPresets) {
            EXPECT_TRUE(view->SavePresetFile());
            return *dialog.answer;
        }
        EXPECT_EQ(view->Sync().ReadAllPresets(), 1);
        EXPECT_TRUE(WaitUntil([] { return QFile::exists(g_strAllPresetsPath); }, 20s));
        return g_strAllPresetsPath;
    }

    // What a device image holds in its outputs that the device's working image did not ("" when nothing).
    std::string InventedIn(const Bytes& image) const
    {
        std::string found;
        for (int k = 0; k < kOutputCount; ++k)
            found += Invented(BlockOf(held, k), Entries(BlockOf(image, k)), k);
        return found;
    }

    // What the file holds of each output that the device did not hold ("" when nothing).
    std::string InventedInFile(const QString& path, bool allPresets, int element, const Bytes& image)
    {
        const std::vector<std::vector<int>> outputs = StoredBlocks(path, allPresets, element, "output");
        if (outputs.size() != std::size_t(kOutputCount))
            return "no outputs in the file";
        std::string found;
        for (int k = 0; k < kOutputCount; ++k)
            found += Invented(BlockOf(image, k), outputs[std::size_t(k)], k);
        return found;
    }

    Bytes held;
    QTemporaryDir files;
    testing_support::RecordingFileDialog dialog;
};

struct DamageCase {
    const char* name;
    std::vector<int> bytes; // 0xFF at these offsets of every output block; those of item 36 in output 0 only
};

// Sources 16 and 17 of item 35 in every output; the left/right link byte of output 0's lock record.
const DamageCase kDamageCases[] = {
    {"MixLevels", {kOutItemMixLimiter * kItemSize + kOutLimiterSource16,
                   kOutItemMixLimiter * kItemSize + kOutLimiterSource17}},
    {"LeftRightLinkByte", {kOutItemName * kItemSize + kLockLRLinkFlag}},
};

void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedDeviceSaveLinkTest : public DamagedDeviceFixture,
                                  public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedDeviceSaveLinkTest, ConnectingWritesNoOutputAndSavesCarryOnlyTheDevicesBytes)
{
    const DamageCase c = GetParam();
    // Each output with a high-pass of its own, so that a copy onto another shows.
    ASSERT_NO_FATAL_FAILURE(ConnectToTheDamagedDevice([&c](Bytes& outputs) {
        for (int k = 0; k < kOutputCount; ++k) {
            SetU16(outputs.data() + k * kOutputBlockSize + kOutItemCrossover * kItemSize + kXoverHpfFreq,
                   std::uint16_t(30 + 10 * k));
            for (int byte : c.bytes)
                if (byte < kOutItemName * kItemSize || k == 0)
                    outputs[std::size_t(k * kOutputBlockSize + byte)] = 0xFF;
        }
    }));
    EXPECT_EQ(OutputWrites(), 0) << "an output written at connect";
    EXPECT_EQ(InventedIn(device.Image(0)), "") << "connect";

    // A slot save: the slot takes the device's outputs as they are.
    dialogs.nameAnswers.push_back({platform::IDOK, QStringLiteral("Stage")});
    EXPECT_EQ(view->LoadOrSaveDevicePreset(FALSE, 2), QStringLiteral("Stage"));
    ASSERT_TRUE(WaitUntil([] { return g_bTransferring == 0; }));
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(InventedIn(device.Image(2)), "") << "slot save";

    // Both files hold the device's outputs as they are.
    const QString single = SaveFile(QStringLiteral("damaged.qejs"), false);
    EXPECT_EQ(InventedInFile(single, false, 0, held), "") << "Save Preset File";
    const QString all = SaveFile(QStringLiteral("damaged"), true);
    for (int element = 0; element <= kPresetSlotCount; ++element)
        EXPECT_EQ(InventedInFile(all, true, element, device.Image(element)), "") << "Save All Presets " << element;
    EXPECT_EQ(InventedIn(device.Image(0)), "") << "the device's working image";
}

INSTANTIATE_TEST_SUITE_P(Damaged, DamagedDeviceSaveLinkTest, testing::ValuesIn(kDamageCases),
                         [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

struct LoadCase {
    const char* name;
    bool allPresets;
};

void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedDeviceFileLoadLinkTest : public DamagedDeviceFixture,
                                      public testing::WithParamInterface<LoadCase> {};

TEST_P(DamagedDeviceFileLoadLinkTest, TheSavedFileLoadsBackWithTheDefaultDataForEveryDamagedValue)
{
    const LoadCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(
        ConnectToTheDamagedDevice([](Bytes& outputs) { std::fill(outputs.begin(), outputs.end(), 0xFF); }));
    const QString path = SaveFile(c.allPresets ? QStringLiteral("damaged") : QStringLiteral("damaged.qejs"),
                                  c.allPresets);
    dialog.answer = path;
    ASSERT_TRUE(c.allPresets ? view->LoadAllPresetsFile() : view->LoadPresetFile());
    ASSERT_TRUE(WaitUntil([] { return g_bTransferring == 0; }));
    ASSERT_TRUE(Quiet());

    for (int slot = 0; slot <= (c.allPresets ? kPresetSlotCount : 0); ++slot)
        EXPECT_EQ(NotDefault(device.Image(slot)), "") << "slot " << slot;
    EXPECT_EQ(device.RejectedFrames(), 0);
}

const LoadCase kLoadCases[] = {{"OnePresetFile", false}, {"AllPresetsFile", true}};

INSTANTIATE_TEST_SUITE_P(Files, DamagedDeviceFileLoadLinkTest, testing::ValuesIn(kLoadCases),
                         [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

} // namespace

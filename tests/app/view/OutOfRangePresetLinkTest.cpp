// Presets holding values outside the pages' ranges, over a live link to the device emulator with the real output
// and mixing pages: a one-preset and an all-presets file are loaded with the default data's values in place of
// those, so nothing out of range reaches the device and the data-exception question is not asked at all, also for
// a file of random bytes, whose music inputs (no page shows them, no transfer sends them) come back unchanged when
// it is saved again. A device that holds such values: OutOfRangeDeviceLinkTest and DamagedDevicePresetsLinkTest.
#include "OutputBlocks.h"
#include "OutputPageViewFixture.h"
#include "StoredPresetFile.h"
#include "ViewInput.h"

#include "editors/view/ViewMessages.h"
#include "model/document/FileTypes.h"
#include "model/filters/ValueTables.h"
#include "model/image/ByteOrder.h"
#include "model/image/ImageRanges.h"
#include "model/records/ChannelRecord.h"
#include "presets/JsonPresetFile.h"
#include "support/RecordingFileDialog.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <random>

using namespace view_test;
using emulator::Bytes;

namespace {

const QString kQuestion = QStringLiteral("Data exception, do you want to restore the default data?");

// Values no page can show, as a damaged or foreign file carries them: the mixing page's levels of sources 16 and
// 17 on six outputs (101-255), a band gain above +12 dB, an output gain above 0 dB and a source level; each with
// the value the default data has for it (sources 16 and 17 are mixed in at 100 on some outputs, off on others).
struct BadValue {
    int output, item, byte, width, value, restored;
};
const BadValue kBadValues[] = {
    {0, kOutItemMixLimiter, 0, 1, 107, 0},   {0, kOutItemMixLimiter, 1, 1, 223, 0},
    {1, kOutItemMixLimiter, 0, 1, 130, 0},   {1, kOutItemMixLimiter, 1, 1, 200, 100},
    {2, kOutItemMixLimiter, 0, 1, 150, 100}, {3, kOutItemMixLimiter, 1, 1, 255, 100},
    {4, kOutItemMixLimiter, 0, 1, 101, 100}, {5, kOutItemMixLimiter, 1, 1, 180, 0},
    {0, 3, kBandGain, 2, 900, 600},          {2, kOutItemMain, kOutMainGain, 2, 700, 600},
    {1, kOutItemMixLow, 2, 1, 180, 0},
};

void PutBadValues(std::uint8_t* image)
{
    for (const BadValue& v : kBadValues) {
        std::uint8_t* at = OutputBlock(image, v.output) + v.item * kItemSize + v.byte;
        at[0] = std::uint8_t(v.value & 0xFF);
        if (v.width == 2)
            at[1] = std::uint8_t(v.value >> 8);
    }
}

// The bad values of a device image that do not hold the default data's value ("" when all do).
std::string NotRestored(const Bytes& image)
{
    std::string found;
    for (const BadValue& v : kBadValues) {
        const std::uint8_t* at = OutputBlock(image.data(), v.output) + v.item * kItemSize + v.byte;
        const int value = v.width == 2 ? GetU16(at) : at[0];
        if (value != v.restored)
            found += " output " + std::to_string(v.output) + " item " + std::to_string(v.item) + " byte " +
                     std::to_string(v.byte) + " = " + std::to_string(value) + ";";
    }
    return found;
}

// The output items of a device image whose values lie outside the pages' ranges (none: ""). The emulator's
// music blocks stay blank: presets carry only outputs to the device.
std::string OutOfRange(const Bytes& image)
{
    Bytes copy = image;
    std::string found;
    for (const FrameRequest& item : HoldImageToRanges(copy.data()))
        if (item.type == kBlockTypeOutput)
            found += " output " + std::to_string(item.channel) + " item " + std::to_string(item.item);
    return found;
}

// What a device may be sent in the bytes of an output item or a system item, written apart from the program's own
// table: a range, or the codes of a list.
struct Range {
    int byte, width, lo, hi;
    std::vector<int> list = {};
    bool Holds(int v) const { return list.empty() ? v >= lo && v <= hi : std::count(list.begin(), list.end(), v) > 0; }
};

std::vector<Range> OutputItemRanges(int item)
{
    if (item < kChannelBandCount) // frequency, gain code, bandwidth, slope, type
        return {{0, 2, 20, 40000}, {2, 2, 480, 720}, {4, 2, 0, 295}, {6, 1, 0, 8}, {7, 1, 0, 4}};
    std::vector<Range> mix;
    for (int byte = 0; byte < kItemSize; ++byte)
        if (item == kOutItemMixLow || byte < 4 || byte > 5)
            mix.push_back({byte, 1, 0, 100});
    switch (item) {
    case kOutItemMain: // on, polarity, gain, delay, EQ mode, speaker code
        return {{0, 1, 0, 1}, {1, 1, 0, 1}, {2, 2, 0, 600}, {4, 2, 0, MaxDelaySteps()}, {6, 1, 0, 1}, {7, 1, 0, 24}};
    case kOutItemCrossover: // frequency, family, slope of each half
        return {{0, 2, 20, 40000}, {2, 1, 0, 2}, {3, 1, 0, 8}, {4, 2, 20, 40000}, {6, 1, 0, 2}, {7, 1, 0, 8}};
    case kOutItemMixLow:
    case kOutItemMixHigh: return mix;
    case kOutItemMixLimiter: // sources 16 and 17, attack, release
        return {{0, 1, 0, 100}, {1, 1, 0, 100}, {2, 2, 0, 206}, {4, 2, 20, 40000}};
    default: return {}; // a name, the lock record
    }
}

std::vector<Range> SystemItemRanges(int subCommand)
{
    std::vector<Range> ranges;
    switch (subCommand) {
    case 2: // input source, mixer source, source volumes
        ranges = {{0, 1, 0, 5}, {1, 1, 0, 0, {1, 2, 3, 6, 255}}};
        for (int byte = 2; byte < kItemSize; ++byte)
            ranges.push_back({byte, 1, 0, 60});
        return ranges;
    case 5: return {{0, 2, 0, 66}, {3, 1, 0, 80}, {5, 1, 0, 100}, {6, 1, 0, 1}}; // master, gate, attenuation, unmute
    case 10:
    case 11:
        for (int byte = 0; byte < kItemSize; ++byte)
            ranges.push_back({byte, 1, 0, subCommand == 11 && byte >= 4 ? 0 : 24});
        return ranges;
    case 8: // play type, boot source, bridge, level, time
        return {{0, 1, 0, 1}, {1, 1, 0, 0, {0, 1, 3}}, {2, 1, 0, 1}, {5, 1, 0, 120}, {7, 1, 2, 30}};
    default: return {};
    }
}

std::string BytesOutOfRange(const std::string& what, const std::vector<Range>& ranges, const std::uint8_t* item)
{
    std::string found;
    for (const Range& r : ranges) {
        const int v = r.width == 2 ? GetU16(item + r.byte) : item[r.byte];
        if (!r.Holds(v))
            found += " " + what + " byte " + std::to_string(r.byte) + " = " + std::to_string(v) + ";";
    }
    return found;
}

// The bytes outside their ranges among the output and system writes the device received after its first `from`
// frames ("" when none).
std::string OutOfRangeWrites(const std::vector<emulator::WireFrame>& frames, std::size_t from)
{
    std::string found;
    for (std::size_t i = from; i < frames.size() && found.size() < 2000; ++i) {
        const emulator::WireFrame& f = frames[i];
        if (f.command != 0xA1)
            continue;
        const std::string where = "slot " + std::to_string(f.slot) + " output " + std::to_string(f.channel);
        if (f.type == 4 && f.payload.size() == std::size_t(kOutputBlockSize)) {
            for (int item = 0; item < kOutputItemCount; ++item)
                found += BytesOutOfRange(where + " item " + std::to_string(item), OutputItemRanges(item),
                                         f.payload.data() + item * kItemSize);
        } else if (f.type == 4 && f.payload.size() == std::size_t(kItemSize)) {
            found += BytesOutOfRange(where + " item " + std::to_string(f.index), OutputItemRanges(f.index),
                                     f.payload.data());
        } else if (f.type == 9 && f.payload.size() == std::size_t(kItemSize)) {
            found += BytesOutOfRange("system item " + std::to_string(f.channel), SystemItemRanges(f.channel),
                                     f.payload.data());
        }
    }
    return found;
}

// The music arrays of a stored preset file's element (0 the working image, 1-6 a slot), one after the other.
std::vector<int> MusicEntries(const QString& path, bool allPresets, int element)
{
    std::vector<int> entries;
    for (const std::vector<int>& block : StoredBlocks(path, allPresets, element, "music"))
        entries.insert(entries.end(), block.begin(), block.end());
    return entries;
}

class OutOfRangePresetLinkTest : public OutputPageViewFixture {
protected:
    void SetUp() override
    {
        realInputPages = true;
        OutputPageViewFixture::SetUp();
    }
    void TearDown() override
    {
        OutputPageViewFixture::TearDown();
        g_strAllPresetsPath.clear();
    }

    // Connected to a device that holds the program's start values in its working image and its six slots.
    void StartConnected()
    {
        StartView();
        SeedDeviceWithDefaults();
        const Bytes image = device.Image(0);
        for (int slot = 1; slot <= kPresetSlotCount; ++slot)
            device.SetImageBytes(slot, kOutputsBegin, OutputBlocks(image));
        ASSERT_TRUE(ConnectThroughWatchdog());
    }

    // A file written from the program's memory with the bad values put into the working image (and, for an
    // all-presets file, into slots 2 and 5); the memory is put back afterwards.
    QString BadFile(const QString& name, bool allPresets)
    {
        const QString path = files.filePath(name);
        std::scoped_lock lock(g_csQueue);
        const Bytes image(g_PresetImage, g_PresetImage + kPresetImageSize);
        const Bytes bank(g_PresetBank, g_PresetBank + kPresetBankSize);
        PutBadValues(g_PresetImage);
        for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
            std::uint8_t* stored = g_PresetBank + kPresetBankSlotOffset(slot);
            std::copy(image.begin(), image.end(), stored);
            if (slot == 2 || slot == 5)
                PutBadValues(stored);
        }
        CJsonPresetFile codec;
        EXPECT_TRUE(allPresets ? codec.WriteCompleteFile(path) : codec.WriteSingleFile(path));
        std::copy(image.begin(), image.end(), g_PresetImage);
        std::copy(bank.begin(), bank.end(), g_PresetBank);
        return path;
    }

    // A file of random bytes (a fixed seed) written by the program's own codec from memory filled with them: the
    // working image, the six slots and the system bytes, unlocked and not left/right linked; memory is put back.
    QString RandomFile(const QString& name, bool allPresets)
    {
        const QString path = files.filePath(name);
        std::scoped_lock lock(g_csQueue);
        const Bytes image(g_PresetImage, g_PresetImage + kPresetImageSize);
        const Bytes bank(g_PresetBank, g_PresetBank + kPresetBankSize);
        const Bytes system(g_SystemBlock, g_SystemBlock + kSystemBlockSize);
        std::mt19937 random(55);
        const auto fill = [&random](std::uint8_t* p, int n) {
            std::generate_n(p, n, [&random] { return std::uint8_t(random() & 0xFF); });
        };
        for (int element = 0; element <= kPresetSlotCount; ++element) {
            std::uint8_t* preset = element == 0 ? g_PresetImage : PresetBankSlot(element);
            fill(preset + kMusicBlockOffset(0), kOutputBlockOffset(kOutputCount) - kMusicBlockOffset(0));
            preset[kLockRecordOffset + kLockLRLinkFlag] = 0;
        }
        fill(g_SystemBlock, kSystemBlockSize);
        CJsonPresetFile codec;
        EXPECT_TRUE(allPresets ? codec.WriteCompleteFile(path) : codec.WriteSingleFile(path));
        std::copy(image.begin(), image.end(), g_PresetImage);
        std::copy(bank.begin(), bank.end(), g_PresetBank);
        std::copy(system.begin(), system.end(), g_SystemBlock);
        return path;
    }

    // Every output made current and both pages shown, as a user looking through the preset would: each refresh
    // would ask about a value outside its control's range.
    void LookThroughThePreset()
    {
        for (int output = 0; output < kOutputCount; ++output) {
            platform::PostMessage(view->GetSafeHwnd(), WM_SELECT_OUT_CHANNEL, output, 0);
            ASSERT_TRUE(WaitUntil([output] { return g_nCurOutCh == output; }));
            Click(view->m_btnMixerEq);
            QCoreApplication::processEvents();
            Click(view->m_btnMixerEq);
            QCoreApplication::processEvents();
        }
    }

    // Loads the bad file (or the random one) through its File menu command, answering No to any question, then
    // looks through the preset.
    void LoadBadFileAndLookThrough(const QString& name, bool allPresets, bool random = false)
    {
        ASSERT_NO_FATAL_FAILURE(StartConnected());
        boxes.answer = platform::IDNO;
        dialog.answer = random ? RandomFile(name, allPresets) : BadFile(name, allPresets);
        framesBeforeLoad = device.ReceivedFrames().size();
        ASSERT_TRUE(allPresets ? view->LoadAllPresetsFile() : view->LoadPresetFile());
        ASSERT_TRUE(Quiet());
        ASSERT_NO_FATAL_FAILURE(LookThroughThePreset());
        ASSERT_TRUE(Quiet());
    }

    int Questions() const { return int(boxes.Texts().count(kQuestion)); }

    void ExpectNoQuestionAndNoRejectedFrame() const
    {
        EXPECT_EQ(Questions(), 0) << boxes.Texts().join('\n').toStdString();
        EXPECT_EQ(device.RejectedFrames(), 0);
    }

    QTemporaryDir files;
    testing_support::RecordingFileDialog dialog;
    std::size_t framesBeforeLoad = 0;
};

} // namespace

TEST_F(OutOfRangePresetLinkTest, AOnePresetFileReachesTheDeviceWithTheDefaultDataForItsBadValues)
{
    ASSERT_NO_FATAL_FAILURE(LoadBadFileAndLookThrough(QStringLiteral("foreign.qejs"), false));

    EXPECT_EQ(OutOfRange(device.Image(0)), "");
    EXPECT_EQ(NotRestored(device.Image(0)), "");
    ExpectNoQuestionAndNoRejectedFrame();
}

TEST_F(OutOfRangePresetLinkTest, AnAllPresetsFileReachesTheDevicesSlotsWithTheDefaultDataForItsBadValues)
{
    ASSERT_NO_FATAL_FAILURE(LoadBadFileAndLookThrough(QStringLiteral("foreign.qeja"), true));

    for (int slot = 0; slot <= kPresetSlotCount; ++slot)
        EXPECT_EQ(OutOfRange(device.Image(slot)), "") << "slot " << slot;
    for (int slot : {0, 2, 5})
        EXPECT_EQ(NotRestored(device.Image(slot)), "") << "slot " << slot;
    ExpectNoQuestionAndNoRejectedFrame();
}

TEST_F(OutOfRangePresetLinkTest, AOnePresetFileOfRandomBytesSendsOnlyValuesInRangeAndKeepsItsMusicInputs)
{
    ASSERT_NO_FATAL_FAILURE(LoadBadFileAndLookThrough(QStringLiteral("random.qejs"), false, true));

    EXPECT_EQ(OutOfRangeWrites(device.ReceivedFrames(), framesBeforeLoad), "");
    ExpectNoQuestionAndNoRejectedFrame();
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    EXPECT_TRUE(view->grab().toImage().save(QString(VRQA_ARTIFACT_DIR) + "/main_view_random_preset_file.png"));

    const QString saved = files.filePath(QStringLiteral("saved.qejs"));
    dialog.answer = saved;
    ASSERT_TRUE(view->SavePresetFile());
    const std::vector<int> music = MusicEntries(files.filePath(QStringLiteral("random.qejs")), false, 0);
    ASSERT_EQ(music.size(), std::size_t(kMusicCount * 112));
    EXPECT_EQ(MusicEntries(saved, false, 0), music);
}

TEST_F(OutOfRangePresetLinkTest, AnAllPresetsFileOfRandomBytesSendsOnlyValuesInRangeAndKeepsItsMusicInputs)
{
    ASSERT_NO_FATAL_FAILURE(LoadBadFileAndLookThrough(QStringLiteral("random.qeja"), true, true));

    EXPECT_EQ(OutOfRangeWrites(device.ReceivedFrames(), framesBeforeLoad), "");
    ExpectNoQuestionAndNoRejectedFrame();

    // Save All Presets reads the device's slots and writes them with the working image into the chosen file.
    dialog.answer = files.filePath(QStringLiteral("saved"));
    ASSERT_EQ(view->Sync().ReadAllPresets(), 1);
    ASSERT_TRUE(WaitUntil([] { return QFile::exists(g_strAllPresetsPath); }, 20s));
    for (int element = 0; element <= kPresetSlotCount; ++element) {
        const std::vector<int> music = MusicEntries(files.filePath(QStringLiteral("random.qeja")), true, element);
        ASSERT_EQ(music.size(), std::size_t(kMusicCount * 112)) << element;
        EXPECT_EQ(MusicEntries(g_strAllPresetsPath, true, element), music) << "element " << element;
    }
}

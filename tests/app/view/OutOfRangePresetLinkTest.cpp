// Presets holding values outside the pages' ranges, over a live link to the device emulator with the real output
// and mixing pages: a one-preset and an all-presets file are loaded held to the ranges, so nothing out of range
// reaches the device and the data-exception question is not asked at all; a device that holds such values is
// asked about once at connect, and a Yes writes the restored values into the device.
#include "OutputBlocks.h"
#include "OutputPageViewFixture.h"
#include "ViewInput.h"

#include "editors/view/ViewMessages.h"
#include "model/document/FileTypes.h"
#include "model/image/ImageRanges.h"
#include "model/records/ChannelRecord.h"
#include "presets/JsonPresetFile.h"
#include "support/RecordingFileDialog.h"

#include <QDir>

using namespace view_test;
using emulator::Bytes;

namespace {

const QString kQuestion = QStringLiteral("Data exception, do you want to restore the default data?");

// Values no page can show, as a damaged or foreign file carries them: the mixing page's levels of sources 16 and
// 17 on six outputs (107-223), a band gain above +12 dB, an output gain above 0 dB and a source level.
struct BadValue {
    int output, item, byte, width, value;
};
const BadValue kBadValues[] = {
    {0, kOutItemMixLimiter, 0, 1, 107}, {0, kOutItemMixLimiter, 1, 1, 223}, {1, kOutItemMixLimiter, 0, 1, 130},
    {1, kOutItemMixLimiter, 1, 1, 200}, {2, kOutItemMixLimiter, 0, 1, 150}, {3, kOutItemMixLimiter, 1, 1, 255},
    {4, kOutItemMixLimiter, 0, 1, 101}, {5, kOutItemMixLimiter, 1, 1, 180}, {0, 3, kBandGain, 2, 900},
    {2, kOutItemMain, kOutMainGain, 2, 700},  {1, kOutItemMixLow, 2, 1, 180},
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

    // Loads the bad file through its File menu command, answering No to any question, then looks through the preset.
    void LoadBadFileAndLookThrough(const QString& name, bool allPresets)
    {
        ASSERT_NO_FATAL_FAILURE(StartConnected());
        boxes.answer = platform::IDNO;
        dialog.answer = BadFile(name, allPresets);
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
};

} // namespace

TEST_F(OutOfRangePresetLinkTest, AOnePresetFileReachesTheDeviceHeldToThePagesRanges)
{
    ASSERT_NO_FATAL_FAILURE(LoadBadFileAndLookThrough(QStringLiteral("foreign.qejs"), false));

    EXPECT_EQ(OutOfRange(device.Image(0)), "");
    EXPECT_EQ(DeviceItem(0, kOutItemMixLimiter)[0], kMixLevelMax);
    EXPECT_EQ(DeviceItem(0, kOutItemMixLimiter)[1], kMixLevelMax);
    EXPECT_EQ(GetU16(DeviceItem(0, 3).data() + kBandGain), kBandGainIndexMax + kBandGainCodeOffset);
    ExpectNoQuestionAndNoRejectedFrame();
}

TEST_F(OutOfRangePresetLinkTest, AnAllPresetsFileReachesTheDevicesSlotsHeldToThePagesRanges)
{
    ASSERT_NO_FATAL_FAILURE(LoadBadFileAndLookThrough(QStringLiteral("foreign.qeja"), true));

    for (int slot = 0; slot <= kPresetSlotCount; ++slot)
        EXPECT_EQ(OutOfRange(device.Image(slot)), "") << "slot " << slot;
    EXPECT_EQ(device.Image(5)[std::size_t(kItemOffset(kOutputBlockOffset(3), kOutItemMixLimiter) + 1)],
              kMixLevelMax);
    ExpectNoQuestionAndNoRejectedFrame();
}

TEST_F(OutOfRangePresetLinkTest, ADeviceHoldingValuesOutOfRangeIsAskedAboutOnceAndAYesRestoresIt)
{
    StartView();
    SeedDeviceWithDefaults();
    Bytes image = device.Image(0);
    PutBadValues(image.data());
    device.SetImageBytes(0, kOutputsBegin, OutputBlocks(image));
    boxes.answer = platform::IDYES;
    ASSERT_TRUE(ConnectThroughWatchdog());
    ASSERT_TRUE(Quiet());
    ASSERT_NO_FATAL_FAILURE(LookThroughThePreset());
    ASSERT_TRUE(Quiet());

    EXPECT_EQ(Questions(), 1) << boxes.Texts().join('\n').toStdString();
    EXPECT_EQ(OutOfRange(device.Image(0)), "");
    EXPECT_EQ(DeviceItem(0, kOutItemMixLimiter)[1], kMixLevelMax);
    EXPECT_EQ(GetU16(DeviceItem(2, kOutItemMain).data() + kOutMainGain), kOutputGainMax);
    EXPECT_EQ(Out(0).GetMixLevel(17), kMixLevelMax) << "the records hold what the device holds";
    EXPECT_EQ(device.RejectedFrames(), 0);
}

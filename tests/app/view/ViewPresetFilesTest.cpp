// The view's preset-file commands over a link connected to the device emulator: a loaded one-preset file reaches
// the device's working image, and "Save All Presets" writes the device's slots into the chosen file.
#include "OutputBlocks.h"
#include "ViewFixture.h"

#include "app/settings/RegistrySettings.h"
#include "app/view/ViewIds.h"
#include "model/document/FileTypes.h"
#include "model/document/SessionState.h"
#include "model/image/QueueLock.h"
#include "model/text/TextFields.h"
#include "presets/JsonPresetFile.h"
#include "support/ConnectedLink.h"
#include "support/RecordingFileDialog.h"
#include "support/RecordingMessageBox.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>

using namespace view_test;
using emulator::Bytes;

namespace {

void FillOutputs(std::uint8_t* image, int seed)
{
    for (int i = kOutputsBegin; i < kOutputsEnd; ++i)
        image[i] = std::uint8_t((seed + i * 7 + i / 251) & 0xFF);
    // Not left/right linked: a linked preset would have its left outputs' equalisers copied onto the right ones.
    image[kLockRecordOffset + kLockLRLinkFlag] = 0;
}

class ViewPresetFilesTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        StartQuietly();
        link = std::make_unique<testing_support::ConnectedLink>(view->Link(), view->Sync());
        ASSERT_TRUE(link->Connect());
    }
    void TearDown() override
    {
        link.reset();
        g_strAllPresetsPath.clear();
        ViewFixture::TearDown();
    }

    QTemporaryDir files;
    testing_support::RecordingFileDialog dialog;
    testing_support::RecordingMessageBox boxes;
    std::unique_ptr<testing_support::ConnectedLink> link;
};

} // namespace

TEST_F(ViewPresetFilesTest, ALoadedOnePresetFileReachesTheDeviceAndNamesThePreset)
{
    // A file of patterned outputs written apart from the view; the memory differs from it afterwards.
    const QString path = files.filePath(QStringLiteral("Evening.qejs"));
    Bytes written;
    {
        std::scoped_lock lock(g_csQueue);
        const Bytes before(g_PresetImage, g_PresetImage + kPresetImageSize);
        FillOutputs(g_PresetImage, 17);
        ASSERT_TRUE(CJsonPresetFile().WriteSingleFile(path));
        written = OutputBlocks(g_PresetImage);
        std::copy(before.begin(), before.end(), g_PresetImage);
    }
    ASSERT_NE(OutputBlocks(link->device.Image(0).data()), written);

    dialog.answer = path;
    ASSERT_TRUE(view->LoadPresetFile());
    ASSERT_TRUE(link->WaitUntilSent());
    EXPECT_EQ(OutputBlocks(link->device.Image(0).data()), written);
    EXPECT_EQ(link->device.RejectedFrames(), 0);
    EXPECT_TRUE(boxes.Requests().empty());

    // The view's part: the preset is named after the file, the output page checked its link mode, and the
    // folder is remembered for the next dialog.
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), QStringLiteral("Evening"));
    EXPECT_EQ(output->Count("CheckLRLink"), 1);
    EXPECT_EQ(store.GetString(CRegistrySettings::kPcFileKey, QStringLiteral("File_Path")), files.path());
    dialog.answer.reset();
    EXPECT_FALSE(view->LoadPresetFile());
    EXPECT_EQ(dialog.Requests().back().folder, files.path());
}

TEST_F(ViewPresetFilesTest, SaveAllPresetsWritesTheDevicesSlotsIntoTheChosenFile)
{
    for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
        Bytes image(kPresetImageSize);
        FillOutputs(image.data(), 40 + slot);
        link->device.SetImageBytes(slot, kOutputBlockOffset(0), OutputBlocks(image.data()));
    }
    dialog.answer = files.filePath(QStringLiteral("device"));
    ASSERT_EQ(view->Sync().ReadAllPresets(), 1); // asks the view for the file first
    ASSERT_EQ(dialog.Requests().size(), 1u);
    EXPECT_FALSE(dialog.Requests()[0].open);
    EXPECT_EQ(g_strAllPresetsPath, files.filePath(QStringLiteral("device.qeja")));
    // The view writes the file when the device's last slot has arrived.
    ASSERT_TRUE(testing_support::WaitUntil([&] { return QFile::exists(g_strAllPresetsPath); }, std::chrono::seconds(20)));
    EXPECT_EQ(g_bTransferring, 0);

    {
        std::scoped_lock lock(g_csQueue);
        std::fill(g_PresetBank, g_PresetBank + kPresetBankSize, std::uint8_t(0));
    }
    ASSERT_TRUE(CJsonPresetFile().ReadCompleteFile(g_strAllPresetsPath));
    for (int slot = 1; slot <= kPresetSlotCount; ++slot)
        EXPECT_EQ(OutputBlocks(PresetBankSlot(slot)), OutputBlocks(link->device.Image(slot).data())) << slot;
}

// The view's preset-file commands over a link connected to the device emulator: a loaded one-preset file reaches
// the device's working image, "Save All Presets" writes the device's slots into the chosen file, and a named pipe
// or a folder chosen for loading is refused at once.
#include "OutputBlocks.h"
#include "ViewFixture.h"

#include "app/settings/RegistrySettings.h"
#include "app/view/ViewIds.h"
#include "model/document/FileTypes.h"
#include "model/document/SessionState.h"
#include "model/image/ImageRanges.h"
#include "model/image/QueueLock.h"
#include "model/text/TextFields.h"
#include "presets/JsonPresetFile.h"
#include "support/ConnectedLink.h"
#include "support/FinishesUnaided.h"
#include "support/NamedPipe.h"
#include "support/RecordingFileDialog.h"
#include "support/RecordingMessageBox.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <functional>

using namespace view_test;
using emulator::Bytes;

namespace {

// Patterned outputs, their ranged values held to the pages' ranges as a file read holds them.
void FillOutputs(std::uint8_t* image, int seed)
{
    for (int i = kOutputsBegin; i < kOutputsEnd; ++i)
        image[i] = std::uint8_t((seed + i * 7 + i / 251) & 0xFF);
    // Not left/right linked: a linked preset would have its left outputs' equalisers copied onto the right ones.
    image[kLockRecordOffset + kLockLRLinkFlag] = 0;
    HoldImageToRanges(image);
}

class ViewPresetFilesTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        StartQuietly();
        link = std::make_unique<testing_support::ConnectedLink>(view->Link(), view->Sync(), ChangePumpPending());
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

TEST_F(ViewPresetFilesTest, ANamedPipeOrAFolderChosenForLoadingIsRefusedAtOnceWithTheReadError)
{
    testing_support::NamedPipe pipe(files, QStringLiteral("pipe"));
    ASSERT_TRUE(pipe.Made());
    ASSERT_TRUE(QDir(files.path()).mkdir(QStringLiteral("folder")));
    const struct {
        const char* command;
        std::function<BOOL()> load;
        QString error;
    } commands[] = {
        {"Load", [&] { return view->LoadPresetFile(); }, QStringLiteral("Read presets file  error!")},
        {"Load All Presets", [&] { return view->LoadAllPresetsFile(); }, QStringLiteral("Read all presets file error!")},
    };
    for (const auto& c : commands) {
        for (const QString& path : {pipe.Path(), files.filePath(QStringLiteral("folder"))}) {
            SCOPED_TRACE(c.command + (" " + path.toStdString()));
            const std::size_t frames = link->device.ReceivedFrames().size();
            const auto shown = boxes.Requests().size();
            dialog.answer = path;
            BOOL loaded = TRUE;
            EXPECT_TRUE(testing_support::FinishesUnaided([&] { loaded = c.load(); }, [&] { pipe.Release(); }))
                << "the window waited on the file";
            EXPECT_FALSE(loaded);
            ASSERT_EQ(boxes.Requests().size(), shown + 1);
            EXPECT_EQ(boxes.Requests().back().text, c.error);
            EXPECT_TRUE(view->Link().IsConnected());
            ASSERT_TRUE(link->WaitUntilSent());
            const auto received = link->device.ReceivedFrames();
            EXPECT_EQ(std::count_if(received.begin() + std::ptrdiff_t(frames), received.end(),
                                    [](const emulator::WireFrame& f) { return f.command == 0xA1; }),
                      0)
                << "something was written to the device";
        }
    }
}

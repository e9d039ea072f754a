// Every way the working preset takes a chosen name, against the device emulator, right after an edit: a save to a
// slot and a recall from the slot dialog, the preset bank dialog and the compact panel, and the preset-file
// commands. Each ends under the chosen name, in the program and in the device's memory, although the change pump
// runs at the moment the name has gone in and a name notice of the pump's renaming after the edit is still on its
// way to the view.
#include "LinkedViewFixture.h"

#include "device/link/ChangePumpSource.h"
#include "model/document/WorkingPresetName.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "model/records/PumpRequests.h"
#include "model/text/ProgramTexts.h"
#include "presets/JsonPresetFile.h"
#include "presets/ui/AddSet_Dlg.h"
#include "presets/ui/ProgramDlg.h"
#include "support/RecordingFileDialog.h"

#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <mutex>

using namespace view_test;
using emulator::Bytes;

namespace {

const char* const kSlotNames[] = {"Slot one", "Slot two", "Slot three", "Slot four", "Slot five", "Slot six"};

Bytes NameField(const QString& name)
{
    Bytes field(kPresetNameSize, 0);
    const QByteArray latin = name.toLatin1();
    std::memcpy(field.data(), latin.constData(), std::size_t(latin.size()));
    return field;
}
Bytes NameOf(const std::uint8_t* image) { return Bytes(image, image + kPresetNameSize); }
Bytes NameOf(const Bytes& image) { return NameOf(image.data()); }

class ChosenPresetNameTest : public LinkedViewFixture {
protected:
    void SetUp() override
    {
        LinkedViewFixture::SetUp();
        GiveTheDeviceNamedSlots(kSlotNames);
        StartView();
        ASSERT_TRUE(ConnectThroughWatchdog());
        ASSERT_EQ(NameOf(PresetBankSlot(kPresetSlotCount)), NameField(QStringLiteral("Slot six")));

        // An all-presets file whose working preset is named "Jazz Club".
        allPresetsFile = files.filePath(QStringLiteral("club.qeja"));
        std::scoped_lock lock(g_csQueue);
        const Bytes name = NameOf(g_PresetImage);
        std::memcpy(g_PresetImage, NameField(QStringLiteral("Jazz Club")).data(), kPresetNameSize);
        ASSERT_TRUE(CJsonPresetFile().WriteCompleteFile(allPresetsFile));
        std::memcpy(g_PresetImage, name.data(), kPresetNameSize);
    }
    void TearDown() override
    {
        g_fnAfterPresetNamed = nullptr;
        LinkedViewFixture::TearDown();
    }

    // The I/O worker's part, run where the naming step ends: the pump's next frame is queued as the worker queues
    // it.
    void RunThePumpWhereTheNameGoesIn()
    {
        g_fnAfterPresetNamed = [this, pump = MakeChangePumpSource(*view->RecordTree())] {
            ++pumpRunsAtNaming;
            view->Link().m_Command.AddCommand(pump());
        };
    }

    // An edit of output 1's gain, sent, and the preset renamed "Custom" for it in the program and the device; the
    // pump's notice of its renaming is still on its way to the view, as it is right after a renaming step.
    bool EditTheWorkingPreset(int round)
    {
        {
            std::scoped_lock lock(g_csQueue);
            view->RecordTree()->GetOutData(1)->SetGain(WORD(300 + round));
        }
        const bool renamed = WaitUntil([&] {
            // The worker's pump writes the image and the system bytes under the queue lock.
            std::scoped_lock lock(g_csQueue);
            return g_bPresetEdited && g_SystemBlock[kSysItem52] == 0 && GetPresetName() == g_strCustomName &&
                   NameOf(device.Image(0)) == NameField(g_strCustomName) &&
                   view->m_btnPresetName.GetWindowText() == g_strCustomName;
        });
        if (!renamed || !Quiet())
            return false;
        platform::PostMessage(view->GetSafeHwnd(), WM_SHOW_PRESET_NAME);
        return true;
    }

    // The transfer has ended, the view has handled what was posted to it, and the device has what was queued.
    bool Settled()
    {
        return WaitUntil([] { return g_bTransferring == 0; }) && Quiet() &&
               WaitUntil([] { return g_bPresetSelectPending == 0; }) && Quiet();
    }

    QTemporaryDir files;
    QString allPresetsFile;
    testing_support::RecordingFileDialog fileDialog;
    int pumpRunsAtNaming = 0;
};

} // namespace

TEST_F(ChosenPresetNameTest, SavesRecallsAndFileLoadsRightAfterAnEditEndUnderTheChosenName)
{
    CProgramDlg bankDialog;
    bankDialog.m_pView = view.get();
    ASSERT_TRUE(bankDialog.Create());
    CAddSet_Dlg panel(*view);
    ASSERT_TRUE(panel.Create());

    struct Case {
        const char* what;
        std::function<void()> act;
        QString name;
        int current;    // the current preset afterwards
        int storedSlot; // the device's slot that takes the name too, or 0
    };
    const Case cases[] = {
        {"save to a slot in the slot dialog",
         [&] {
             dialogs.nameAnswers.push_back({platform::IDOK, QStringLiteral("Road Trip")});
             EXPECT_EQ(view->LoadOrSaveDevicePreset(FALSE, 5), QStringLiteral("Road Trip"));
         },
         QStringLiteral("Road Trip"), 5, 5},
        {"recall in the slot dialog", [&] { view->LoadOrSaveDevicePreset(TRUE, 3); }, QStringLiteral("Slot three"), 3,
         0},
        {"save to a slot in the preset bank dialog",
         [&] {
             bankDialog.m_nSlot = 4;
             bankDialog.m_strName = QStringLiteral("Late Show");
             EXPECT_TRUE(bankDialog.SaveToSlot());
         },
         QStringLiteral("Late Show"), 4, 4},
        {"recall in the preset bank dialog", [&] { bankDialog.LoadSlot(2); }, QStringLiteral("Slot two"), 2, 0},
        {"recall on the compact panel", [&] { panel.RecallPreset(6); }, QStringLiteral("Slot six"), 6, 0},
        {"one-preset file load",
         [&] {
             const QString path = files.filePath(QStringLiteral("Evening.qejs"));
             ASSERT_TRUE(CJsonPresetFile().WriteSingleFile(path));
             fileDialog.answer = path;
             EXPECT_TRUE(view->LoadPresetFile());
         },
         QStringLiteral("Evening"), 0, 0},
        {"one-preset file save",
         [&] {
             fileDialog.answer = files.filePath(QStringLiteral("Night.qejs"));
             EXPECT_TRUE(view->SavePresetFile());
         },
         QStringLiteral("Night"), 0, 0},
        {"all-presets file load",
         [&] {
             fileDialog.answer = allPresetsFile;
             EXPECT_TRUE(view->LoadAllPresetsFile());
         },
         QStringLiteral("Jazz Club"), 0, 0},
    };
    RunThePumpWhereTheNameGoesIn();
    for (int round = 0; round < 3; ++round)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", round " << round);
            ASSERT_TRUE(EditTheWorkingPreset(round));
            const int pumpRunsBefore = pumpRunsAtNaming;
            c.act();
            EXPECT_GT(pumpRunsAtNaming, pumpRunsBefore) << "the pump ran where the name went in";
            ASSERT_TRUE(Settled());

            EXPECT_EQ(view->m_btnPresetName.GetWindowText(), c.name);
            EXPECT_EQ(NameOf(device.Image(0)), NameField(c.name)) << "the device's working name";
            {
                std::scoped_lock lock(g_csQueue);
                EXPECT_EQ(NameOf(g_PresetImage), NameField(c.name));
                EXPECT_EQ(g_SystemBlock[kSysItem52], c.current);
            }
            // The file commands tell the device no current preset.
            if (c.current != 0) {
                EXPECT_EQ(device.CurrentPreset(), c.current);
            }
            if (c.storedSlot) {
                EXPECT_EQ(NameOf(device.Image(c.storedSlot)), NameField(c.name));
            }
            EXPECT_EQ(g_bPresetEdited, 0);
        }
    EXPECT_EQ(device.RejectedFrames(), 0);
    EXPECT_TRUE(boxes.Requests().empty());
}

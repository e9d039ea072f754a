// The preset bank dialog against the device emulator over loopback TCP: what a save-as, a delete and a load
// started with the mouse and keys do to the device's memory.
#include "ProgramDlgFixture.h"

#include "device/link/LinkMessages.h"
#include "device/protocol/FrameFormat.h"
#include "model/image/QueueLock.h"
#include "platform/MessageBoxService.h"
#include "support/ConnectedLink.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using emulator::Bytes;
using preset_ui_test::BankScope;

namespace {

Bytes NameBytes(const char* name)
{
    Bytes bytes(kPresetNameSize, 0);
    for (std::size_t i = 0; name[i] && i < bytes.size(); ++i)
        bytes[i] = std::uint8_t(name[i]);
    return bytes;
}

// The name field of the device's slot (0 the working image).
Bytes NameOf(const emulator::DeviceEmulator& device, int slot)
{
    const Bytes image = device.Image(slot);
    return Bytes(image.begin(), image.begin() + kPresetNameSize);
}

Bytes Outputs(const std::uint8_t* image)
{
    return Bytes(image + kOutputBlockOffset(0), image + kOutputBlockOffset(0) + kOutputCount * kOutputBlockSize);
}

// The device holds six named slots, each with outputs of its own; the link is up and the start-up read has run.
class ProgramDlgEmulatorTest : public preset_ui_test::ProgramDlgFixture {
protected:
    void SetUp() override
    {
        const char* names[] = {"Hall", "Stage", "Room", "Club", "Bar", "Lobby"};
        for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
            device.SetImageBytes(slot, 0, NameBytes(names[slot - 1]));
            Bytes outputs(kOutputCount * kOutputBlockSize);
            device_test::FillPattern(outputs.data(), int(outputs.size()), std::uint8_t(30 + slot));
            device.SetImageBytes(slot, kOutputBlockOffset(0), outputs);
        }
        g_pDataProgress = &progress;
        syncView.onCloseLink = [this] { connected.Close(); };
        ASSERT_TRUE(connected.Connect());
        // The preset's notice is the start-up read's last: once it is in, no late one follows the clear.
        ASSERT_TRUE(owner.WaitFor(WM_DEV_PRESET_RECEIVED, 1, 20s));
        ASSERT_TRUE(owner.WaitFor(WM_DEV_COMMAND_DONE, 1, 20s));
        owner.Clear();
        ASSERT_EQ(BankScope::Name(4), "Club");
    }
    void TearDown() override
    {
        connected.Close();
        g_pDataProgress = nullptr;
    }
    void WaitUntilSent()
    {
        ASSERT_TRUE(connected.WaitUntilSent());
        EXPECT_EQ(device.RejectedFrames(), 0);
    }
    // The device and the PC agree that slot is the current preset.
    void MakeCurrent(int slot)
    {
        {
            std::scoped_lock lock(g_csQueue);
            g_SystemBlock[kSysItem52] = std::uint8_t(slot);
        }
        sync.SendSystemCommand(frame::kSysCurrentPreset, 0);
        WaitUntilSent();
        ASSERT_EQ(device.CurrentPreset(), slot);
    }

    device_test::RecordingProgress progress;
    testing_support::ConnectedLink connected{link, sync};
    emulator::DeviceEmulator& device = connected.device;
};

TEST_F(ProgramDlgEmulatorTest, ASaveAsIntoSlotThreePutsTheNameAndTheOutputsIntoTheDevicesSlot)
{
    CProgramDlg& dlg = Open(CProgramDlg::kSaveAs);
    ClickCell(3, 1);
    AnswerNaming("Party");
    ClickAction();
    EXPECT_EQ(CellText(3), "Party");
    ASSERT_TRUE(owner.WaitFor(WM_DEV_COMMAND_DONE, 1, 30s));
    WaitUntilSent();
    const Bytes stored = device.Image(3);
    EXPECT_EQ(NameOf(device, 3), NameBytes("Party"));
    std::scoped_lock lock(g_csQueue);
    EXPECT_EQ(Outputs(stored.data()), Outputs(g_PresetImage)) << "the working preset's outputs";
    EXPECT_EQ(BytesToString(g_PresetImage + kPresetNameOffset, kPresetNameSize), "Party");
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(ProgramDlgEmulatorTest, ADuplicateNameIsRefusedAndNothingReachesTheDevice)
{
    Open(CProgramDlg::kSaveAs);
    ClickCell(2, 1);
    AnswerNaming("Lobby");
    ClickAction();
    EXPECT_EQ(boxes.Texts(), QStringList{"Have been the same machine preset name!"});
    WaitUntilSent();
    EXPECT_EQ(NameOf(device, 2), NameBytes("Stage"));
    EXPECT_EQ(SendCalls(), 0);
}

TEST_F(ProgramDlgEmulatorTest, DeletingBlanksTheDevicesNameAndTheCurrentPresetOnlyForTheCurrentSlot)
{
    MakeCurrent(4);
    boxes.answer = platform::IDYES;
    Open(CProgramDlg::kDelete);

    ClickCell(5, 1); // not the current preset: only its name goes
    ClickAction();
    WaitUntilSent();
    EXPECT_EQ(NameOf(device, 5), NameBytes(""));
    EXPECT_EQ(device.CurrentPreset(), 4);

    ClickCell(4, 1); // the Delete key on the current preset
    PressKeyInGrid(Qt::Key_Delete);
    WaitUntilSent();
    EXPECT_EQ(NameOf(device, 4), NameBytes(""));
    EXPECT_EQ(device.CurrentPreset(), 0);
    EXPECT_EQ(CellText(4), "");
    EXPECT_EQ(BankScope::Name(4), "");
    EXPECT_EQ(view.calls, std::vector<std::string>({"SendSystemCommand(0,5)", "SendCurrentPresetDeleted(4)"}));
}

TEST_F(ProgramDlgEmulatorTest, LoadingSlotTwoMakesItTheCurrentPresetWithTheDevicesOutputs)
{
    Open(CProgramDlg::kLoad);
    DoubleClickCell(2, 1);
    EXPECT_EQ(view.calls.back(), "ReadPreset(2)");
    ASSERT_TRUE(owner.WaitFor(WM_DEV_PRESET_RECEIVED, 1, 30s));
    WaitUntilSent();
    std::scoped_lock lock(g_csQueue);
    EXPECT_EQ(g_SystemBlock[kSysItem52], 2);
    EXPECT_EQ(Outputs(g_PresetImage), Outputs(device.Image(2).data()));
    EXPECT_EQ(BytesToString(g_PresetImage + kPresetNameOffset, kPresetNameSize), "Stage");
    EXPECT_EQ(NameOf(device, 0), NameBytes("Stage"))
        << "the device's working preset takes the slot's name";
}

} // namespace

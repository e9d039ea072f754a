// The joint debug settings over the real output page, the view connected to the device emulator: a group built
// with clicks and confirmed with OK reaches the device as the source output's equaliser on every member, written
// as linked, with each member's own on/off state back in place after the copy.
#include "LinkedViewFixture.h"
#include "OutputPageViewFixture.h"
#include "ViewInput.h"

#include "device/protocol/FrameFormat.h"
#include "editors/output/JoDeSet_Dlg.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"
#include "model/speakers/SpeakerPairs.h"

#include <QPushButton>
#include <QTreeWidget>

#include <mutex>

using namespace view_test;
using emulator::Bytes;

namespace {

constexpr int kBandItems = 31;
constexpr int kSource = 2, kMembers[] = {4, 6}, kLeftOut = 3;

class JointDebugApplyLinkTest : public OutputPageViewFixture {
protected:
    void TearDown() override
    {
        dialog.reset();
        g_bLRLinked = 0;
        OutputPageViewFixture::TearDown();
    }

    // The items a copy carries: the bands and the crossover.
    static Bytes CopiedItems(const std::uint8_t* image, int output)
    {
        const std::uint8_t* block = image + kOutputBlockOffset(output);
        Bytes items(block, block + kBandItems * kItemSize);
        const std::uint8_t* xover = block + kOutItemCrossover * kItemSize;
        items.insert(items.end(), xover, xover + kItemSize);
        return items;
    }
    Bytes SourceItems()
    {
        std::scoped_lock lock(g_csQueue);
        Out(kSource).StoreToImage();
        return CopiedItems(g_PresetImage, kSource);
    }
    Bytes DeviceCopiedItems(int output) const { return CopiedItems(device.Image(0).data(), output); }
    int DeviceOnOff(int output) const
    {
        return device.Image(0)[std::size_t(kOutputBlockOffset(output) + kOutItemMain * kItemSize)];
    }
    // The whole-record writes of an output the device received after its first `from` frames.
    std::vector<emulator::WireFrame> RecordWrites(std::size_t from, int output) const
    {
        const auto frames = device.ReceivedFrames();
        std::vector<emulator::WireFrame> writes;
        for (std::size_t i = from; i < frames.size(); ++i)
            if (frames[i].command == frame::kCmdWrite && frames[i].type == frame::kTypeOutput
                && frames[i].channel == output && frames[i].payload.size() == std::size_t(kOutputBlockSize))
                writes.push_back(frames[i]);
        return writes;
    }

    // The row of the operable list selected as the user would: a click, or a Ctrl-click to add it.
    void ClickOperable(const QString& channelText, Qt::KeyboardModifiers modifiers)
    {
        QTreeWidget& list = *dialog->OperableList();
        const auto rows = list.findItems(channelText, Qt::MatchExactly, 1);
        ASSERT_EQ(rows.size(), 1);
        ClickRow(list, list.indexFromItem(rows[0], 1), modifiers);
    }
    void ClickButton(UINT id)
    {
        auto* button = qobject_cast<QPushButton*>(dialog->GetDlgItem(id));
        ASSERT_NE(button, nullptr);
        Click(*button);
    }

    std::unique_ptr<CJoDeSet_Dlg> dialog;
};

TEST_F(JointDebugApplyLinkTest, ANewGroupBringsTheSourcesEqualiserToEveryMemberOnTheDevice)
{
    StartView();
    SeedDeviceWithDefaults();
    ASSERT_TRUE(ConnectThroughWatchdog());
    view->SelectPage(1, TRUE);
    {
        // A recognisable source equaliser only a copy can send; one member switched off beforehand.
        std::scoped_lock lock(g_csQueue);
        for (int band = 0; band < kBandItems; ++band)
            Out(kSource).GetFilter(band)->SetFreq(25 + 37 * band, FALSE);
        Out(kMembers[1]).SetOnOff(0);
    }
    ASSERT_TRUE(WaitUntil([&] { return DeviceOnOff(kMembers[1]) == 0; }) && Quiet());
    const Bytes source = SourceItems();
    const Bytes leftOut = DeviceCopiedItems(kLeftOut);
    ASSERT_NE(DeviceCopiedItems(kMembers[0]), source);
    const std::size_t from = device.ReceivedFrames().size();

    dialog = std::make_unique<CJoDeSet_Dlg>(*view, *view->OutputStrip(kSource));
    dialog->m_bCreate = TRUE;
    dialog->m_nChannel = kSource;
    ASSERT_TRUE(dialog->Create());
    dialog->show();
    ClickOperable("Channel5", Qt::NoModifier);
    ClickOperable("Channel7", Qt::ControlModifier);
    ClickButton(res::kIdJointMoveRight);
    ClickButton(1);

    for (int o : kMembers)
        EXPECT_TRUE(WaitUntil([&] { return DeviceCopiedItems(o) == source; })) << o;
    ASSERT_TRUE(Quiet());
    for (int o : kMembers) {
        SCOPED_TRACE(o);
        EXPECT_EQ(g_LinkGroupTable[o], g_LinkGroupTable[kSource]);
        const auto writes = RecordWrites(from, o);
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].link, 1) << "written as a linked output";
    }
    EXPECT_EQ(DeviceOnOff(kMembers[0]), 1);
    EXPECT_EQ(DeviceOnOff(kMembers[1]), 0) << "a member that was off stays off";
    EXPECT_NE(g_LinkGroupTable[kLeftOut], g_LinkGroupTable[kSource]);
    EXPECT_EQ(DeviceCopiedItems(kLeftOut), leftOut);
    EXPECT_TRUE(RecordWrites(from, kLeftOut).empty());
    EXPECT_EQ(device.RejectedFrames(), 0);
}

} // namespace

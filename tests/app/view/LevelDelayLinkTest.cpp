// The levels and delay dialog created over the main view, connected to the device emulator: its level, gain,
// delay and input-channel edits made with synthetic input reach the emulator's memory as they say; the speaker
// positions, columns and keys follow the tables they are built from.
#include "LinkedViewFixture.h"

#include "controls/ControlTestSupport.h"
#include "device/protocol/FrameFormat.h"
#include "editors/input/InPutDlg.h"
#include "editors/output/Level_Delay_Dlg.h"
#include "model/filters/ValueTables.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"
#include "model/records/Music_InData.h"
#include "model/records/ViewState.h"
#include "model/speakers/SpeakerSummary.h"
#include "model/speakers/SpeakerType.h"
#include "platform/Language.h"

#include <QDir>

#include <mutex>

using namespace view_test;
using namespace controls_test;
using emulator::Bytes;

namespace {

// The input page with the channel notices it receives written down.
class WatchedInputPage : public CInPutDlg {
public:
    // The channel notices in arrival order, as (wParam, lParam) pairs.
    std::vector<std::pair<WPARAM, LPARAM>> channelNotices;

protected:
    // The notice is written down and then still passed to CInPutDlg, so the page keeps its normal
    // handling.
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_INPUT_CHANNEL_CHANGED)
            channelNotices.emplace_back(wParam, lParam);
        return CInPutDlg::OnMessage(message, wParam, lParam);
    }
};

// Reads a little-endian 16-bit value: the low byte is at `at` and the high byte follows. For
// example, {0x90, 0x01} gives 400.
int U16(const Bytes& b, int at) { return b[std::size_t(at)] | (b[std::size_t(at) + 1] << 8); }

class LevelDelayLinkTest : public LinkedViewFixture {
protected:
    void TearDown() override
    {
        // The dialog and the input page go before the view fixture's own teardown. Then the
        // globals the tests change are reset: each output back in its own link group, all speaker
        // codes cleared and the summary rebuilt from them, unit 1, and input mode and channel 0.
        dialog.reset();
        inputPage.reset();
        for (int o = 0; o < kOutputCount; ++o) {
            g_LinkGroupTable[o] = o;
            SpeakerCodeOfOutput(o) = 0;
        }
        g_SpeakerSummary.Build();
        g_nLevelDelayUnit = 1;
        g_nInputMode = 0;
        g_nInputChannel = 0;
        LinkedViewFixture::TearDown();
    }

    // The outputs' speaker codes (the rest none), then the dialog created over the view and loaded.
    void OpenDialog(std::initializer_list<std::pair<int, int>> codes)
    {
        // The codes are set before Build, because the summary is built from them. Unlisted outputs
        // keep whatever earlier code they hold, which TearDown clears to 0.
        for (auto [output, code] : codes)
            SpeakerCodeOfOutput(output) = std::uint8_t(code);
        g_SpeakerSummary.Build();
        dialog = std::make_unique<CLevel_Delay_Dlg>(*view, view.get());
        ASSERT_TRUE(dialog->Create());
        dialog->SetRecordTree(view->RecordTree());
        dialog->ApplyLanguage();
        dialog->RefreshAll();
        dialog->show();
        Flush();
    }
    void Connect()
    {
        StartView();
        ASSERT_TRUE(ConnectThroughWatchdog());
    }

    CKTV_OutData& Out(int i) { return *view->RecordTree()->GetOutData(i); }
    int RecordDelay(int o)
    {
        // Takes g_csQueue around the record read, as the other record accesses in these tests do.
        std::scoped_lock lock(g_csQueue);
        return Out(o).GetDelay();
    }
    Bytes DeviceItem(int blockOffset, int item)
    {
        // Copies the device's image 0 and returns the kItemSize bytes at blockOffset + item *
        // kItemSize.
        const Bytes image = device.Image(0);
        const auto at = image.begin() + blockOffset + item * kItemSize;
        return Bytes(at, at + kItemSize);
    }
    Bytes DeviceOutItem(int o) { return DeviceItem(kOutputBlockOffset(o), kOutItemMain); }
    void Type(CNumEdit& edit, const QString& text)
    {
        // The click at (6, 6) focuses the edit, and selectAll makes the typed text replace the old
        // value. Focus then moves to the dialog, which is when the tests expect the edit to
        // commit.
        Click(edit, {6, 6});
        edit.selectAll();
        TypeKeys(edit, text);
        dialog->setFocus();
        Flush();
    }
    // System writes of a sub-command in the order the device received them.
    std::vector<int> SystemWrites() const
    {
        // Counts only frames with a payload; the channel is the sub-command. A master-level write
        // followed by a channel write reads {5, 2}.
        std::vector<int> order;
        for (const auto& f : device.ReceivedFrames())
            if (f.command == 0xA1 && f.type == frame::kTypeSystem && !f.payload.empty())
                order.push_back(f.channel);
        return order;
    }

    std::unique_ptr<CLevel_Delay_Dlg> dialog;
    std::unique_ptr<WatchedInputPage> inputPage;
};

} // namespace

TEST_F(LevelDelayLinkTest, TypedMasterLevelWhileMutedUnmutesAndReachesItem5)
{
    // The device holds level 30 with byte 6 at 0, so the strip opens muted.
    device.SetSystemItem(5, {30, 0, 0, 0, 0, 0, 0, 0});
    Connect();
    OpenDialog({{0, 1}});
    ASSERT_FALSE(dialog->UnmuteButton().GetCheck());

    Type(dialog->MasterEdit(), QStringLiteral("-10"));
    EXPECT_TRUE(dialog->UnmuteButton().GetCheck());
    // Typing -10 gives 50 in bytes 0-1 of item 5 and on the fader. Quiet after the wait makes sure
    // the byte-6 check sees the last frame.
    ASSERT_TRUE(WaitUntil([&] { return U16(device.SystemItem(5), 0) == 50; }) && Quiet());
    EXPECT_EQ(device.SystemItem(5)[6], 1) << "unmuted with the new level";
    EXPECT_EQ(dialog->MasterFader().GetPos(), 50);
}

TEST_F(LevelDelayLinkTest, OutputGainReachesItsOwnItemOnlyAndTheLinkedColumnShowsItsOwnGain)
{
    Connect();
    OpenDialog({{0, 1}, {1, 2}});
    // Output 1 joins output 0's group. Its spin is then set to 123, so the test can show that the
    // refresh after the edit puts back output 1's own gain.
    g_LinkGroupTable[1] = g_LinkGroupTable[0];
    const Bytes linkedBefore = DeviceOutItem(1);
    const int linkedGain = Out(1).GetGain();
    dialog->GainSpin(1).SetPos(123); // a stale display the edit must put right

    Type(dialog->GainEdit(0), QStringLiteral("-20"));
    // Typing -20 gives 400 in bytes 2-3 of output 0's main item. Output 1's record and device item
    // must stay unchanged.
    ASSERT_TRUE(WaitUntil([&] { return U16(DeviceOutItem(0), 2) == 400; }) && Quiet());
    EXPECT_EQ(Out(1).GetGain(), linkedGain);
    EXPECT_EQ(DeviceOutItem(1), linkedBefore);
    EXPECT_EQ(dialog->GainSpin(1).GetPos(), linkedGain);
    EXPECT_EQ(dialog->GainFader(1).GetPos(), linkedGain);
    EXPECT_TRUE(dialog->PositionButton(0).GetCheck()) << "6040, the edited output";
    EXPECT_TRUE(dialog->PositionButton(1).GetCheck()) << "6041, its linked member";
}

TEST_F(LevelDelayLinkTest, AMusicGainReachesItem31OfItsMusicBlock)
{
    Connect();
    OpenDialog({{0, 1}});
    Type(dialog->MusicEdit(1), QStringLiteral("-20"));
    // A music gain of -20 arrives as 400 in bytes 6-7 of music block 1's main item.
    ASSERT_TRUE(WaitUntil([&] { return U16(DeviceItem(kMusicBlockOffset(1), kMusicItemMain), 6) == 400; }));
    EXPECT_TRUE(Quiet());
    EXPECT_EQ(dialog->MusicFader(1).GetPos(), 400);
}

TEST_F(LevelDelayLinkTest, ADelayEditReachesItem31OfThePositionsOutput)
{
    Connect();
    OpenDialog({{2, 3}});
    ASSERT_EQ(dialog->PlacedControls(2).edit, &dialog->DelayEdit(2)) << "code 3 stands on edit 6002";
    Type(dialog->DelayEdit(2), QStringLiteral("2"));
    // The converted delay is not fixed here: the test only requires it to be nonzero and to match
    // bytes 4-5 of output 2's main item.
    ASSERT_TRUE(WaitUntil([&] { return RecordDelay(2) > 0 && U16(DeviceOutItem(2), 4) == RecordDelay(2); }));
    EXPECT_TRUE(Quiet());
    EXPECT_EQ(dialog->CurrentOutput(), 2);
}

TEST_F(LevelDelayLinkTest, InputChannelClearsTheInputFlagThenSendsTheChannelAfterTellingTheInputPage)
{
    device.SetSystemItem(2, {1, 0, 0, 0, 0, 0, 0, 0});
    // Item 2 byte 0 holds channel 1, and item 5 byte 4 holds the input flag; both are read when
    // the view connects.
    device.SetSystemItem(5, {30, 0, 0, 0, 1, 0, 1, 0});
    Connect();
    inputPage = std::make_unique<WatchedInputPage>();
    inputPage->SetView(view.get());
    inputPage->AttachData(view->RecordTree());
    // The page is attached to the view's record tree, so it receives the dialog's channel notice.
    ASSERT_TRUE(inputPage->Create(view.get()));
    OpenDialog({{0, 1}});
    ASSERT_EQ(g_nInputChannel, 1);
    const std::size_t writesBefore = SystemWrites().size();

    Click(dialog->ChannelButton(3));
    ASSERT_TRUE(WaitUntil([&] { return device.SystemItem(2)[0] == 3; }) && Quiet());
    const std::vector<int> writes = SystemWrites();
    // Only the writes after the click count, and they must be exactly item 5 (the flag cleared to
    // 0) and then item 2 (channel 3). The page gets one notice, (1, 1).
    EXPECT_EQ(std::vector<int>(writes.begin() + std::ptrdiff_t(writesBefore), writes.end()),
              (std::vector<int>{5, 2}));
    EXPECT_EQ(device.SystemItem(5)[4], 0);
    ASSERT_EQ(inputPage->channelNotices.size(), 1U);
    EXPECT_EQ(inputPage->channelNotices[0], (std::pair<WPARAM, LPARAM>{1, 1}));
    EXPECT_TRUE(dialog->ChannelButton(3).GetCheck());
    EXPECT_FALSE(dialog->ChannelButton(1).GetCheck());
}

TEST_F(LevelDelayLinkTest, CentimetreStepOnALinkedFrontLeftMemberStepsEveryMemberClampedAtTheMaximum)
{
    Connect();
    g_bSampleRate96k = 0;
    // Output 2 starts at 960, the top of the 48 kHz delay range that the spin range check further
    // down shows.
    const int start[] = {100, 300, 960};
    {
        std::scoped_lock lock(g_csQueue);
        for (int o = 0; o < 3; ++o)
            Out(o).SetDelay(WORD(start[o]));
    }
    ASSERT_TRUE(Quiet());
    // Unit 2 makes the edits step in centimetres.
    g_nLevelDelayUnit = 2;
    OpenDialog({{0, 1}, {1, 2}, {2, 3}});
    // The front-left group button is chosen from 1 + 4 - m_nFrontLeftKind. Clicking it sets the
    // front-left way to 1, which gives the linked edit its arrow bar.
    CBtnPng& link = dialog->GroupButton(1 + 4 - g_SpeakerSummary.m_nFrontLeftKind); // the look of its way kind
    ASSERT_TRUE(link.isVisible());
    Click(link);
    EXPECT_EQ(g_SpeakerSummary.m_nFrontLeftWay, 1);
    EXPECT_TRUE(link.GetCheck());
    CNumEdit& edit = dialog->DelayEdit(0);
    ASSERT_TRUE(edit.HasSpinBtn() && edit.SpinBtn().isVisible()) << "linked: stepped at its arrows";

    // In the focused edit's arrow bar, a double click on the right arrow steps one displayed centimetre up.
    Click(edit, {6, 6});
    Flush();
    const CPoint right = edit.SpinBtn().PartRect(CSpinBtn::kRight).CenterPoint();
    Move(edit.SpinBtn(), {right.x, right.y});
    DoubleClick(edit.SpinBtn(), {right.x, right.y});
    // Each member steps one centimetre from its own start. Output 2, already at 960, stays there.
    const int expected[] = {StepDelayByCm(100, 1), StepDelayByCm(300, 1), 960};
    ASSERT_TRUE(WaitUntil([&] {
        // The wait loop runs events itself, and every record must agree with its device item
        // before it ends. On failure, the three record delays are printed.
        QCoreApplication::processEvents();
        for (int o = 0; o < 3; ++o)
            if (RecordDelay(o) != expected[o] || U16(DeviceOutItem(o), 4) != expected[o])
                return false;
        return true;
    })) << RecordDelay(0) << " " << RecordDelay(1) << " " << RecordDelay(2);
    EXPECT_TRUE(Quiet());
}

TEST_F(LevelDelayLinkTest, PositionsColumnsAndKeysFollowTheCodesAndTheModes)
{
    StartView();
    g_bSampleRate96k = 0;
    g_nInputMode = 2;
    {
        std::scoped_lock lock(g_csQueue);
        // The FALSE argument lets these delays set up the page before the view connects.
        Out(3).SetDelay(40, FALSE);
        Out(4).SetDelay(70, FALSE);
    }
    OpenDialog({{3, 2}, {4, 5}, {5, 30}});

    // Two codes sharing edit 6001: the edit shows the later output, each code keeps its own button.
    EXPECT_EQ(dialog->PlacedControls(3).edit, &dialog->DelayEdit(1));
    EXPECT_EQ(dialog->PlacedControls(4).edit, &dialog->DelayEdit(1));
    // Codes 2 and 5 both stand on edit 1. The spin keeps output 4 as its user data and shows its
    // delay, 70.
    EXPECT_EQ(dialog->DelaySpin(1).GetUserData(), 4);
    EXPECT_EQ(dialog->DelaySpin(1).GetPos(), 70);
    EXPECT_TRUE(dialog->PositionButton(6041 - 6040).isVisible());
    EXPECT_TRUE(dialog->PositionButton(6044 - 6040).isVisible());
    // A code beyond the table stands for no position: the placeholder shows.
    EXPECT_EQ(dialog->PlacedControls(5).edit, nullptr);
    EXPECT_TRUE(dialog->PlaceholderButton(5).isVisible());
    EXPECT_FALSE(dialog->GainEdit(5).isVisible());
    // With 96 kHz off, every delay slot's spin range is 0 to 960.
    for (int k = 0; k < CLevel_Delay_Dlg::kDelaySlots; ++k) {
        int lo = -1, hi = -1;
        dialog->DelaySpin(k).GetRange32(lo, hi);
        EXPECT_EQ(std::pair(lo, hi), std::pair(0, 960)) << k;
    }
    EXPECT_FALSE(dialog->MusicEdit(4).isVisible());
    EXPECT_FALSE(dialog->MusicEdit(5).isVisible());
    EXPECT_TRUE(dialog->MusicEdit(3).isVisible());

    // Choosing an output again after the highlight was cleared checks its button again.
    dialog->SetCurrentOutput(3);
    // Clearing the highlight with -1 unchecks button 1. ChangeCurrentOutput(3) must then check it
    // again, even though 3 was chosen before.
    dialog->SetCurrentOutput(-1);
    EXPECT_FALSE(dialog->PositionButton(1).GetCheck());
    dialog->ChangeCurrentOutput(3);
    EXPECT_TRUE(dialog->PositionButton(1).GetCheck());

    // Keys: Tab from the last output edit wraps to the master edit; Enter acts as Tab; Escape keeps it open.
    dialog->GainEdit(7).setFocus();
    Flush();
    Key(dialog->GainEdit(7), Qt::Key_Tab);
    Flush();
    EXPECT_EQ(QApplication::focusWidget(), &dialog->MasterEdit());
    Key(dialog->MasterEdit(), Qt::Key_Return);
    Flush();
    EXPECT_EQ(QApplication::focusWidget(), &dialog->MusicEdit(0));
    Key(*QApplication::focusWidget(), Qt::Key_Escape);
    Flush();
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(LevelDelayLinkTest, PicturesInEnglishAndChinese)
{
    StartView();
    for (auto [language, suffix] : {std::pair{0, "en"}, std::pair{1, "zh"}}) {
        g_nLanguage = language;
        // Nine outputs with assorted codes fill the picture. Each language gets a newly opened
        // dialog, which is reset at the end of its pass.
        OpenDialog({{0, 1}, {1, 2}, {2, 3}, {3, 7}, {4, 8}, {5, 9}, {6, 22}, {7, 23}, {8, 19}});
        g_SystemReadback[6] = 0x48; // eight green and the yellow segment
        g_SystemReadback[7] = 4;
        // Shows the readback bytes set just above in the output level meters.
        dialog->SetOutputLevels();
        dialog->SetCurrentOutput(1);
        QDir().mkpath(VRQA_ARTIFACT_DIR);
        EXPECT_TRUE(dialog->grab().toImage().save(QString(VRQA_ARTIFACT_DIR) + "/level_delay_" + suffix + ".png"));
        dialog.reset();
    }
    // Language 1 would otherwise carry into later tests.
    g_nLanguage = 0;
}

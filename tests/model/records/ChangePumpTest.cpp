/*
 * Tests the change pump: each call to CKTV_Data::SendNextChange returns one frame request and
 * marks it sent, and kPoll is returned once nothing is pending. Pending system requests go first,
 * in the order 5, 8, 2, then the preset name or select frame. Changed tree items follow in a fixed
 * channel and item order, and each sent item is copied into g_PresetImage. Edits become pending
 * only while g_bRecordChanges is 1. The first edit of a stored preset triggers a five-frame name
 * exchange with the window held in g_pNotifyWnd.
 */
#include "../TreeTestSupport.h"
#include "support/RecordingReceiver.h"

#include "model/image/ByteOrder.h"

#include <functional>

using namespace tree_test;

namespace {

// Reads a 16-bit image value low byte first, the same order the pump writes.
std::uint16_t ImageU16(int offset)
{
    return GetU16(g_PresetImage + offset);
}

// Turns a channel and item number into an absolute image offset, so expectations can name items
// the way the frame requests do.
int OutItemOffset(int channel, int item)
{
    return kItemOffset(kOutputBlockOffset(channel), item);
}

int MusicItemOffset(int channel, int item)
{
    return kItemOffset(kMusicBlockOffset(channel), item);
}

// A tree built at start-up (record-change switch off), then edited while the program mirrors a device.
class ChangePumpTest : public TreeTest {
protected:
    // The member tree is constructed before this body runs, so the edits made while building it
    // are not recorded as pending.
    ChangePumpTest() { g_bRecordChanges = 1; }

    CKTV_Data tree;
};

// A freshly built tree has nothing to send, and building it does not set g_bPresetEdited.
TEST_F(ChangePumpTest, ANewTreeHasNothingPendingAndPolls)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tree.SendNextChange(), kPoll);
    EXPECT_EQ(g_bPresetEdited, 0);
}

// The flags are set in the order 2, 8, 5 but are sent 5, 8, 2, which shows the order comes from
// the pump and not from when a flag was raised.
TEST_F(ChangePumpTest, SystemRequestsComeFirstInTheirOrder)
{
    CFilter* band = tree.GetOutData(0)->GetFilter(4);
    band->SetFreq(band->GetFreq() + 10, TRUE);
    g_bPresetSelectPending = 1;
    g_bSendSys2Pending = 1;
    g_bSendSys8Pending = 1;
    g_bSendSys5Pending = 1;

    const std::vector<FrameRequest> expected = {FrameRequest::System(5), FrameRequest::System(8),
                                                FrameRequest::System(2), kPresetName, Out(0, 4)};
    EXPECT_EQ(Drain(tree), expected);
    for (auto* flag : {&g_bSendSys5Pending, &g_bSendSys8Pending, &g_bSendSys2Pending, &g_bPresetSelectPending})
        EXPECT_EQ(flag->load(), 0);
}

// A select frame goes out as kPresetName and leaves system item 52 at 0, which means no current
// preset.
TEST_F(ChangePumpTest, PresetSelectMakesTheWorkingPresetCurrent)
{
    g_SystemBlock[kSysItem52] = 4;
    g_bPresetSelectPending = 1;
    EXPECT_EQ(tree.SendNextChange(), kPresetName);
    EXPECT_EQ(g_SystemBlock[kSysItem52], 0);
    EXPECT_EQ(g_bPresetSelectPending, 0);
}

// Lower channels win, then the items of a channel in their fixed order: music inputs before outputs; per music
// input item 31, item 33, bands; per output item 36, 31, 35, 32, 33, 34, bands.
TEST_F(ChangePumpTest, DrainsEveryPendingItemOnceInTheFixedOrder)
{
    CKTV_OutData* out0 = tree.GetOutData(0);
    CKTV_OutData* out1 = tree.GetOutData(1);
    CMusic_InData* music0 = tree.GetMusicInData(0);
    CMusic_InData* music2 = tree.GetMusicInData(2);

    out1->GetFilter(5)->SetFreq(out1->GetFilter(5)->GetFreq() + 10, TRUE);
    out1->SetMixLevel(3, 40);
    out1->SetLimitAttack(55);
    out1->SetGain(500);
    out1->SetName(QStringLiteral("Door"));
    out0->GetFilter(30)->SetFreq(out0->GetFilter(30)->GetFreq() - 10, TRUE);
    music2->GetFilter(0)->SetFreq(music2->GetFilter(0)->GetFreq() + 1, TRUE);
    music2->SetThreshold(60);
    music2->SetOnOff(0);
    music0->GetFilter(3)->SetFreq(music0->GetFilter(3)->GetFreq() + 1, TRUE);

    // SetMixLevel(3) lands in item 33 because sources 0-7 live there, the limiter attack in item
    // 35, the gain in item 31, and the name in item 36. Music 2 is sent before output 0 because
    // all music inputs come first.
    const std::vector<FrameRequest> expected = {
        Music(0, 3), Music(2, 31), Music(2, 33), Music(2, 0), Out(0, 30),
        Out(1, 36),  Out(1, 31),   Out(1, 35),   Out(1, 33),  Out(1, 5),
    };
    EXPECT_EQ(Drain(tree), expected);
    EXPECT_EQ(g_bPresetEdited, 1);
}

// Source 9 is byte 1 of item 34 (sources 8-15), and the music threshold is byte 0 of gate item 33.
TEST_F(ChangePumpTest, EachSentItemIsCopiedIntoTheImage)
{
    tree.GetOutData(3)->SetGain(321);
    tree.GetOutData(3)->SetMixLevel(9, 17);
    tree.GetMusicInData(1)->SetThreshold(77);
    EXPECT_EQ(Drain(tree), (std::vector<FrameRequest>{Music(1, 33), Out(3, 31), Out(3, 34)}));
    EXPECT_EQ(g_PresetImage[MusicItemOffset(1, kMusicItemGate)], 77);
    EXPECT_EQ(ImageU16(OutItemOffset(3, kOutItemMain) + kOutMainGain), 321);
    EXPECT_EQ(g_PresetImage[OutItemOffset(3, kOutItemMixHigh) + 1], 17);
}

// Sending the name item does not rewrite the image's name bytes; the frame carries whatever the
// image already holds.
TEST_F(ChangePumpTest, AnOutputNameGoesOutAsTheImageHoldsIt)
{
    const std::uint8_t before = g_PresetImage[OutItemOffset(5, kOutItemName)];
    tree.GetOutData(5)->SetName(QStringLiteral("Rear"));
    EXPECT_EQ(Drain(tree), std::vector<FrameRequest>{Out(5, 36)});
    EXPECT_EQ(g_PresetImage[OutItemOffset(5, kOutItemName)], before);
}

// Music names, the music high-pass, mic names and effect values never become frames, even while
// changes are recorded.
TEST_F(ChangePumpTest, ItemsThePumpNeverSendsStayQuiet)
{
    tree.GetMusicInData(0)->SetName(QStringLiteral("Guitar"));
    tree.GetMusicInData(0)->GetHPF()->SetFreq(200, TRUE);
    tree.GetMicInData(0)->SetName(QStringLiteral("Vox"));
    tree.GetEffectData()->SetValue(CEffect_Data::kEcho1, 30);
    EXPECT_EQ(Drain(tree), std::vector<FrameRequest>{});
}

// A second edit made before the next call marks the item pending again, so it is resent carrying
// the newer value 11. An edit made while recording is off is never marked.
TEST_F(ChangePumpTest, AnEditDuringTheFlightIsSentAgainAndAnOfflineEditNever)
{
    CKTV_OutData* out = tree.GetOutData(2);
    out->SetDelay(10);
    EXPECT_EQ(tree.SendNextChange(), Out(2, 31));
    out->SetDelay(11); // the frame above is still travelling
    EXPECT_EQ(tree.SendNextChange(), Out(2, 31));
    EXPECT_EQ(ImageU16(OutItemOffset(2, kOutItemMain) + kOutMainDelay), 11);
    EXPECT_EQ(tree.SendNextChange(), kPoll);

    g_bRecordChanges = 0;
    out->SetDelay(12);
    g_bRecordChanges = 1;
    EXPECT_EQ(tree.SendNextChange(), kPoll);
}

struct ScanOrderCase {
    int scanOrder;
    std::vector<int> items;
};

class PumpScanOrder : public ChangePumpTest, public ::testing::WithParamInterface<ScanOrderCase> {};

// The high-pass goes to item 32, source 0 to item 33, and source 12 to item 34. g_bOutScanOrder
// only changes whether item 32 is sent before or after the mix items.
TEST_P(PumpScanOrder, CrossoverAndMixItemsOfAnOutput)
{
    g_bOutScanOrder = GetParam().scanOrder;
    CKTV_OutData* out = tree.GetOutData(2);
    out->GetHPF()->SetFreq(out->GetHPF()->GetFreq() + 5, TRUE);
    out->SetMixLevel(0, 12);
    out->SetMixLevel(12, 13);
    std::vector<FrameRequest> expected;
    for (int item : GetParam().items)
        expected.push_back(Out(2, item));
    EXPECT_EQ(Drain(tree), expected);
}

INSTANTIATE_TEST_SUITE_P(ScanOrders, PumpScanOrder,
                         ::testing::Values(ScanOrderCase{0, {32, 33, 34}}, ScanOrderCase{1, {33, 34, 32}}));

// A frequency moves one octave per frame and ends with one frame at the target; while it walks, every later
// channel waits.
struct OctaveWalkCase {
    const char* name;
    std::function<CFilter*(CKTV_Data&)> filter;
    FrameRequest frame;
    int freqOffset; // of the sent frequency in the image
};

class PumpOctaveWalk : public ChangePumpTest, public ::testing::WithParamInterface<OctaveWalkCase> {};

// The first SetFreq with FALSE places the filter at 100 Hz without marking it pending. The walk
// then doubles: 200, 400, 800. The next doubling would be 1600, which passes 1000, so it stops at
// 1000, and one more frame at the target follows. Output 11 is only reached after the walk ends.
TEST_P(PumpOctaveWalk, HundredToThousandHertz)
{
    const OctaveWalkCase& c = GetParam();
    CFilter* filter = c.filter(tree);
    filter->SetFreq(100, FALSE);
    filter->SetFreq(1000, TRUE);
    tree.GetOutData(11)->SetGain(300);

    std::vector<int> sentHz;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tree.SendNextChange(), c.frame);
        sentHz.push_back(ImageU16(c.freqOffset));
    }
    EXPECT_EQ(sentHz, (std::vector<int>{200, 400, 800, 1000, 1000}));
    EXPECT_FALSE(filter->IsPending());
    EXPECT_EQ(Drain(tree), std::vector<FrameRequest>{Out(11, 31)});
}

// The last argument names each instance after its case, so a failure reports OutputHighPass or
// MusicBand.
INSTANTIATE_TEST_SUITE_P(
    Filters, PumpOctaveWalk,
    ::testing::Values(
        OctaveWalkCase{"OutputHighPass", [](CKTV_Data& t) { return t.GetOutData(0)->GetHPF(); }, Out(0, 32),
                       OutItemOffset(0, kOutItemCrossover) + kXoverHpfFreq},
        OctaveWalkCase{"MusicBand", [](CKTV_Data& t) { return t.GetMusicInData(1)->GetFilter(7); }, Music(1, 7),
                       MusicItemOffset(1, 7) + kBandFreq}),
    [](const auto& info) { return std::string(info.param.name); });

// Stands in for the main view: it shows the default name and asks for the working preset to be selected.
class PresetNameView : public testing_support::RecordingReceiver {
protected:
    // Raising the select request here, before recording, stands in for the main view's reply when
    // the pump announces a name.
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SHOW_PRESET_NAME)
            g_bPresetSelectPending = 1;
        return RecordingReceiver::OnMessage(message, wParam, lParam);
    }
};

// Frame 1 is the first edit. Frame 2 writes g_strCustomName into the image and notifies the view.
// Frame 3 is the select the view asked for: it clears item 52 while the name is still "Rock".
// Frame 4 switches the preset name to the custom name and notifies again. Frame 5 is the second
// select, after which the delayed output 1 edit goes out.
TEST_F(ChangePumpTest, FirstEditOfAStoredPresetSynchronisesTheNameInFiveFrames)
{
    PresetNameView view;
    g_pNotifyWnd = view.GetSafeHwnd();
    StringToBytes(g_PresetImage + kPresetNameOffset, kPresetNameSize, QStringLiteral("Rock"));
    g_SystemBlock[kSysItem52] = 3;
    SetPresetName(QStringLiteral("Rock"));
    tree.GetOutData(0)->SetGain(410);
    tree.GetOutData(1)->SetGain(420);

    EXPECT_EQ(tree.SendNextChange(), Out(0, 31));

    EXPECT_EQ(tree.SendNextChange(), kPresetName);
    EXPECT_EQ(BytesToString(g_PresetImage, kPresetNameSize), g_strCustomName);
    ASSERT_TRUE(view.WaitFor(WM_SHOW_PRESET_NAME, 1));

    EXPECT_EQ(tree.SendNextChange(), kPresetName); // the select the view asked for
    EXPECT_EQ(g_SystemBlock[kSysItem52], 0);
    EXPECT_EQ(GetPresetName(), QStringLiteral("Rock"));

    EXPECT_EQ(tree.SendNextChange(), kPresetName);
    EXPECT_EQ(GetPresetName(), g_strCustomName);
    ASSERT_TRUE(view.WaitFor(WM_SHOW_PRESET_NAME, 2));

    EXPECT_EQ(tree.SendNextChange(), kPresetName);

    EXPECT_EQ(tree.SendNextChange(), Out(1, 31));
    EXPECT_EQ(tree.SendNextChange(), kPoll);
    EXPECT_EQ(view.Count(WM_SHOW_PRESET_NAME), 2);
    for (const auto& m : view.Messages())
        EXPECT_EQ(std::make_pair(m.wParam, m.lParam), std::make_pair(WPARAM(0), LPARAM(0)));
}

// A stored preset that is already marked edited still gets a name frame, a notification and a
// select, even though its image name already matches the default.
TEST_F(ChangePumpTest, AStoredPresetWithTheDefaultNameIsStillDeselected)
{
    PresetNameView view;
    g_pNotifyWnd = view.GetSafeHwnd();
    g_SystemBlock[kSysItem52] = 2; // image name already "Custom"
    g_bPresetEdited = 1;

    EXPECT_EQ(tree.SendNextChange(), kPresetName);
    ASSERT_TRUE(view.WaitFor(WM_SHOW_PRESET_NAME, 1));
    EXPECT_EQ(tree.SendNextChange(), kPresetName);
    EXPECT_EQ(tree.SendNextChange(), kPoll);
}

// ClearDirty(1) drops every pending item and the system 2 flag but leaves a request for system
// item 5. ClearDirty(0) leaves nothing, not even the system 2 flag set just before it.
TEST_F(ChangePumpTest, ClearDirtyLeavesOnlyTheRequestForSystemItemFive)
{
    tree.GetOutData(4)->SetGain(100);
    CFilter* hpf = tree.GetOutData(4)->GetHPF();
    hpf->SetFreq(hpf->GetFreq() + 5, TRUE);
    tree.GetMusicInData(3)->SetThreshold(3);
    CFilter* band = tree.GetMusicInData(0)->GetFilter(0);
    band->SetFreq(band->GetFreq() + 1, TRUE);
    g_bSendSys2Pending = 1;

    tree.ClearDirty(1);
    EXPECT_EQ(Drain(tree), std::vector<FrameRequest>{FrameRequest::System(5)});

    g_bSendSys2Pending = 1;
    tree.ClearDirty(0);
    EXPECT_EQ(Drain(tree), std::vector<FrameRequest>{});
}

} // namespace

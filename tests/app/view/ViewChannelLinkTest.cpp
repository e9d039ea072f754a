// Speaker positions, equaliser copies, the left/right link and the output-map reset followed from the view to the
// device emulator's memory over the link the watchdog opened.
#include "LinkedViewFixture.h"

#include "app/dialogs/ReMapDlg.h"
#include "controls/ControlTestSupport.h"
#include "device/protocol/FrameFormat.h"
#include "editors/view/ViewMessages.h"
#include "model/image/ByteOrder.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"
#include "model/records/ViewState.h"
#include "model/speakers/OutputSpeakerPresets.h"
#include "model/speakers/SpeakerPairs.h"
#include "model/speakers/SpeakerType.h"
#include "platform/ui/ControlId.h"
#include "res/AppDialogTemplates.h"

#include <QApplication>
#include <QTimer>

using namespace view_test;
using emulator::Bytes;

namespace {

// The equaliser's bands fill items 0 to 30 of an output block; the helpers below take that many
// items from item 0, then add the crossover item.
constexpr int kBandItems = 31;
// One speaker code per output. The first eight go into the first speaker item; codes 8 to 11 go
// into the second, padded to the item's eight bytes. DeviceCodes reads them back in this same
// order.
const Bytes kDefaultCodes = {6, 12, 15, 18, 0, 0, 0, 0, 22, 23, 0, 0};

class ViewChannelLinkTest : public LinkedViewFixture {
protected:
    void SetUp() override
    {
        LinkedViewFixture::SetUp();
        // The device's map is seeded before the view starts, so the view reads these codes when
        // the watchdog connects it.
        device.SetSystemItem(frame::kSysSpeakers0to7, Bytes(kDefaultCodes.begin(), kDefaultCodes.begin() + 8));
        // The last four default codes (22, 23, 0, 0), followed by four padding bytes that
        // DeviceCodes ignores.
        device.SetSystemItem(frame::kSysSpeakers8to11, {22, 23, 0, 0, 0, 0, 0, 0});
        StartView();
        ASSERT_TRUE(ConnectThroughWatchdog());
    }
    void TearDown() override
    {
        // The link state is global and outlives the fixture. A test that linked the outputs would
        // otherwise leave the next test starting linked.
        g_bLRLinked = 0;
        g_bLRLinkMode = 0;
        LinkedViewFixture::TearDown();
    }

    // The output record of the document the view edits, not the device's image.
    CKTV_OutData& Out(int i) { return *document.GetKTVData().GetOutData(i); }

    // Items first .. first + count - 1 of an output block of an image.
    static Bytes Items(const std::uint8_t* image, int output, int first, int count)
    {
        // The bytes of `count` whole items, starting at item `first` of the output's block. For
        // example, first = kOutItemCrossover and count = 1 gives just the crossover item.
        const std::uint8_t* block = image + kOutputBlockOffset(output) + first * kItemSize;
        return Bytes(block, block + count * kItemSize);
    }
    Bytes DeviceItems(int output, int first, int count) const
    {
        return Items(device.Image(0).data(), output, first, count);
    }
    // The output's bands and crossover as the view holds them, stored into its image first.
    Bytes ViewEqualiser(int output)
    {
        // The worker reads the records and the image under this lock, so storing and reading the
        // view's image happen under it too.
        std::scoped_lock lock(g_csQueue);
        Out(output).StoreToImage();
        // The same layout as DeviceEqualiser (bands, then crossover), so the two compare byte for
        // byte.
        Bytes eq = Items(g_PresetImage, output, 0, kBandItems);
        const Bytes xover = Items(g_PresetImage, output, kOutItemCrossover, 1);
        eq.insert(eq.end(), xover.begin(), xover.end());
        return eq;
    }
    Bytes DeviceEqualiser(int output) const
    {
        Bytes eq = DeviceItems(output, 0, kBandItems);
        const Bytes xover = DeviceItems(output, kOutItemCrossover, 1);
        eq.insert(eq.end(), xover.begin(), xover.end());
        return eq;
    }
    // A recognisable equaliser the view holds without marking it changed (so only a copy can send it).
    void Distinguish(int output)
    {
        // Band frequencies 25, 62, 99 … up to 1135 for band 30. A device that was never sent them
        // is unlikely to hold them.
        std::scoped_lock lock(g_csQueue);
        for (int band = 0; band < kBandItems; ++band)
            Out(output).GetFilter(band)->SetFreq(25 + 37 * band, FALSE);
    }
    // The link flag is a single byte of the lock record in the device's working image.
    int DeviceLinkFlag() const { return device.Image(0)[std::size_t(kLockRecordOffset + kLockLRLinkFlag)]; }
    Bytes DeviceCodes() const
    {
        // Eight codes from the first item and the first four of the second, which is the layout of
        // kDefaultCodes.
        Bytes codes = device.SystemItem(frame::kSysSpeakers0to7);
        const Bytes rest = device.SystemItem(frame::kSysSpeakers8to11);
        codes.insert(codes.end(), rest.begin(), rest.begin() + 4);
        return codes;
    }
    void LinkLeftOntoRight()
    {
        // Stands in for the link dialog: it answers OK with direction 0, and the tests check that
        // this copies left onto right.
        view->m_pages.dialogs.lrLink = [](int& direction) {
            direction = 0;
            return platform::IDOK;
        };
        controls_test::Click(view->m_btnLink);
        // Runs the work the click posted before the caller checks the globals.
        QCoreApplication::processEvents();
    }
    // Presses a button of the modal dialog the next action opens, once it shows.
    void AnswerModal(UINT button)
    {
        // Runs on a later turn of the event loop, which happens inside the dialog's own loop once
        // the click has opened it. Until a modal with the control shows, it schedules itself
        // again. That is why it must be armed before the click.
        QTimer::singleShot(0, [this, button] {
            QWidget* modal = QApplication::activeModalWidget();
            QWidget* control = modal ? platform::ui::FindControl(modal, button) : nullptr;
            if (!control) {
                AnswerModal(button);
                return;
            }
            // Clicking the dialog's button is what ends the modal loop, and with it the caller's
            // Click.
            controls_test::Click(*control);
        });
    }
    // The device's crossover of the output is the start crossover of its speaker code.
    bool DeviceCrossoverIsPresetOf(int output, int code) const
    {
        // A code with no crossover preset makes this false, whatever the device holds.
        const auto preset = FindSpeakerCrossoverPreset(code);
        const Bytes xover = DeviceItems(output, kOutItemCrossover, 1);
        return preset && GetU16(xover.data() + kXoverHpfFreq) == preset->hpfHz
            && GetU16(xover.data() + kXoverLpfFreq) == preset->lpfHz;
    }
    bool OnlyTheCurrentStripMarked() const
    {
        for (int i = 0; i < kOutputCount; ++i) {
            // The current output's strip must be both checked and highlighted, and every other
            // strip neither.
            const BOOL current = i == g_nCurOutCh;
            if (strips[std::size_t(i)]->checked != current || strips[std::size_t(i)]->highlighted != current)
                return false;
        }
        return true;
    }
};

TEST_F(ViewChannelLinkTest, ASpeakerPositionReachesItemsTenAndElevenAndTheOutputsCrossover)
{
    constexpr int kCode = 24; // the single subwoofer, free in the default map
    const auto preset = FindSpeakerCrossoverPreset(kCode);
    ASSERT_TRUE(preset.has_value());
    // The message carries the output (4) and the speaker code (24). It is handled only when events
    // are processed, which the wait below does on each poll.
    platform::PostMessage(view->ViewHwnd(), WM_SET_SPEAKER_TYPE, 4, kCode);
    // Waits for the map code and both crossover frequencies together, because they may arrive in
    // separate writes.
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        const Bytes xover = DeviceItems(4, kOutItemCrossover, 1);
        return DeviceCodes()[4] == kCode && GetU16(xover.data() + kXoverHpfFreq) == preset->hpfHz
            && GetU16(xover.data() + kXoverLpfFreq) == preset->lpfHz;
    }));
    // The view's own map must hold the code too, not only the device.
    EXPECT_EQ(SpeakerCodeOfOutput(4), kCode);
    EXPECT_GE(mixing->IndexOf(Call("ApplyDefaultMix", 4, kCode)), 0);
    EXPECT_EQ(device.RejectedFrames(), 0);
}

TEST_F(ViewChannelLinkTest, AGainStepReachesEveryMemberOfTheLinkGroupAndTheMasterLevelReachesItemFive)
{
    auto gainOnDevice = [&](int i) { return GetU16(DeviceItems(i, kOutItemMain, 1).data() + kOutMainGain); };
    {
        // Gains set without marking the records changed, so only the gain message below can send
        // them.
        std::scoped_lock lock(g_csQueue);
        Out(2).SetGain(500, FALSE);
        Out(5).SetGain(590, FALSE);
    }
    // Output 5 joins output 2's link group, so a gain change on output 2 must reach it as well.
    g_LinkGroupTable[5] = 2;
    output->storedGains.fill(500);
    // Output 2 goes to 520. The wait then expects output 5 at 600, starting from its 590.
    platform::PostMessage(view->ViewHwnd(), WM_OUT_GAIN_CHANGED, 2, 520);
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return gainOnDevice(2) == 520 && gainOnDevice(5) == 600;
    }));

    gain->step = 41;
    platform::PostMessage(view->ViewHwnd(), WM_GAIN_STEP_CHANGED, 0, 41);
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        // The master level is the first word of the master system item.
        return GetU16(device.SystemItem(frame::kSysMaster).data()) == 41;
    }));
    EXPECT_EQ(device.RejectedFrames(), 0);
}

TEST_F(ViewChannelLinkTest, ACopyWhileConnectedGivesTheDevicesTargetTheSourcesEqualiser)
{
    // Without this, the source and target could already match and the copy would prove nothing.
    Distinguish(1);
    // Checked before the copy, so a match after it can only come from the copy.
    ASSERT_NE(DeviceEqualiser(5), ViewEqualiser(1));
    view->CopyOutputChannel(1, 5);
    ASSERT_TRUE(WaitUntil([&] { return DeviceEqualiser(5) == ViewEqualiser(1); }));
    EXPECT_EQ(device.RejectedFrames(), 0);
}

TEST_F(ViewChannelLinkTest, APasteOntoATweeterWhileConnectedSendsItsSaneRecordWithTheOutputsSilencedMeanwhile)
{
    constexpr int kUnmuteOfItemFive = 6; // system byte 14
    Distinguish(1);
    // Makes output 4 a tweeter in the view's map before the paste.
    SpeakerCodeOfOutput(4) = 7; // front-right tweeter
    {
        std::scoped_lock lock(g_csQueue);
        // The source's crossover (HPF at 15 with its slope off, LPF at 18). The checks below
        // expect the pasted output 4 not to carry these values.
        Out(1).GetHPF()->SetFreq(15, FALSE);
        Out(1).GetHPF()->SetSlope(CFilter::kSlopeOff, FALSE);
        Out(1).GetLPF()->SetFreq(18, FALSE);
    }
    // The unmute byte's value before the paste, which the last write must restore.
    const Bytes masterBefore = device.SystemItem(frame::kSysMaster);
    const std::size_t from = device.ReceivedFrames().size();
    view->PasteOutputChannel(1, 4);
    // The view's output 4 after the paste is what must reach the device. Quiet then lets the last
    // writes finish before the frames are counted.
    ASSERT_TRUE(WaitUntil([&] { return DeviceEqualiser(4) == ViewEqualiser(4); }));
    ASSERT_TRUE(Quiet());
    const Bytes source = ViewEqualiser(1);
    // The bands alone are the source's.
    EXPECT_EQ(DeviceItems(4, 0, kBandItems), Bytes(source.begin(), source.begin() + kBandItems * kItemSize));
    const Bytes xover = DeviceItems(4, kOutItemCrossover, 1);
    // The crossover the tweeter gets instead of the source's 15 and 18 with the slope off.
    EXPECT_EQ(GetU16(xover.data() + kXoverHpfFreq), 20);
    EXPECT_EQ(GetU16(xover.data() + kXoverLpfFreq), 40000);
    EXPECT_EQ(xover[kXoverHpfSlope], 1);
    std::vector<int> unmutes;
    const auto frames = device.ReceivedFrames();
    // Collects the unmute byte of each master-item write since the paste began.
    for (std::size_t i = from; i < frames.size(); ++i)
        if (frames[i].command == 0xA1 && frames[i].type == frame::kTypeSystem && frames[i].channel == frame::kSysMaster)
            unmutes.push_back(frames[i].payload[kUnmuteOfItemFive]);
    // Exactly two master writes: one that silences (0), then one that restores the earlier value.
    EXPECT_EQ(unmutes, (std::vector<int>{0, masterBefore[kUnmuteOfItemFive]}));
    EXPECT_EQ(device.RejectedFrames(), 0);
}

TEST_F(ViewChannelLinkTest, ALeftRightLinkCopiesLeftOntoRightOnTheDeviceAndSendsTheLinkFlag)
{
    Distinguish(0);
    ASSERT_EQ(DeviceLinkFlag(), 0);
    LinkLeftOntoRight();
    // The button, the globals and the group table are set as the click is handled, before any
    // frame goes out.
    EXPECT_EQ(g_bLRLinked.load(), 1);
    EXPECT_EQ(g_bLRLinkMode, 1);
    EXPECT_EQ(view->m_btnLink.GetCheck(), 1);
    EXPECT_EQ(g_LinkGroupTable[1], 0); // the right front joins the left front
    // While linked, every strip's speaker choice is disabled.
    for (RecordingStrip* s : strips)
        EXPECT_EQ(s->speakerEnabled, FALSE);
    // The right front must end up with the left front's equaliser, and the link flag must reach
    // the lock record.
    ASSERT_TRUE(WaitUntil([&] { return DeviceEqualiser(1) == ViewEqualiser(0) && DeviceLinkFlag() == 1; }));
    EXPECT_EQ(device.RejectedFrames(), 0);
}

TEST_F(ViewChannelLinkTest, PressingTheLinkButtonAgainDissolvesTheLinkAndClearsTheDevicesFlag)
{
    LinkLeftOntoRight();
    // The link must be on the device before it is dissolved, or a cleared flag would prove
    // nothing.
    ASSERT_TRUE(WaitUntil([&] { return DeviceLinkFlag() == 1; }));
    controls_test::Click(view->m_btnLink);
    QCoreApplication::processEvents();
    EXPECT_EQ(g_bLRLinked.load(), 0);
    EXPECT_EQ(g_bLRLinkMode, 0);
    EXPECT_EQ(view->m_btnLink.GetCheck(), 0);
    // Every output is back in a group of its own.
    for (int i = 0; i < kOutputCount; ++i)
        EXPECT_EQ(g_LinkGroupTable[i], i);
    EXPECT_TRUE(OnlyTheCurrentStripMarked());
    for (RecordingStrip* s : strips)
        EXPECT_EQ(s->speakerEnabled, TRUE);
    ASSERT_TRUE(WaitUntil([&] { return DeviceLinkFlag() == 0; }));
    EXPECT_EQ(device.RejectedFrames(), 0);
}

TEST_F(ViewChannelLinkTest, TheMapResetEmptiesOrRestoresTheCodesOnTheDeviceAndEndsTheLink)
{
    // The link is made once. The first case must end it, and the second case then resets an
    // unlinked view.
    LinkLeftOntoRight();
    ASSERT_TRUE(WaitUntil([&] { return DeviceLinkFlag() == 1; }));
    struct Case {
        UINT button;
        Bytes codes;
    };
    // Button 1 empties every code. The default button restores kDefaultCodes.
    const Case cases[] = {{1, Bytes(kOutputCount, 0)}, {res::kIdReMapDefault, kDefaultCodes}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Without clearing, the first case's recorded calls could satisfy the second case's
        // checks.
        mixing->calls.clear();
        // Armed before the click, because the click opens the dialog and does not return until it
        // closes.
        AnswerModal(c.button);
        controls_test::Click(view->m_btnResetMap);
        // Every output's crossover follows its new code (the right outputs had taken the left ones' in the link).
        ASSERT_TRUE(WaitUntil([&] {
            QCoreApplication::processEvents();
            for (int i = 0; i < kOutputCount; ++i)
                if (!DeviceCrossoverIsPresetOf(i, c.codes[std::size_t(i)]))
                    return false;
            // Codes, crossovers and a cleared link flag are waited for together, because they
            // reach the device in separate writes.
            return DeviceCodes() == c.codes && DeviceLinkFlag() == 0;
        }));
        for (int i = 0; i < kOutputCount; ++i) {
            EXPECT_EQ(SpeakerCodeOfOutput(i), c.codes[std::size_t(i)]) << i;
            EXPECT_GE(mixing->IndexOf(Call("ApplyDefaultMix", i, c.codes[std::size_t(i)])), 0) << i;
        }
        EXPECT_EQ(g_bLRLinked.load(), 0);
        EXPECT_EQ(g_bLRLinkMode, 0);
        EXPECT_EQ(view->m_btnLink.GetCheck(), 0);
        EXPECT_TRUE(OnlyTheCurrentStripMarked());
        for (int i = 0; i < kOutputCount; ++i)
            EXPECT_EQ(g_LinkGroupTable[i], i);
        for (RecordingStrip* s : strips)
            EXPECT_EQ(s->speakerEnabled, TRUE);
    }
    EXPECT_EQ(device.RejectedFrames(), 0);
}

TEST_F(ViewChannelLinkTest, CancellingTheMapResetChangesNothing)
{
    const Bytes before = DeviceCodes();
    const std::size_t framesBefore = device.ReceivedFrames().size();
    mixing->calls.clear();
    // Button 2 dismisses the dialog without a reset. The checks below expect no codes changed, no
    // mix applied and no write sent.
    AnswerModal(2);
    controls_test::Click(view->m_btnResetMap);
    EXPECT_TRUE(Quiet());
    EXPECT_EQ(DeviceCodes(), before);
    EXPECT_TRUE(mixing->calls.empty());
    // Quiet waited out any writes, so a count of zero means the cancel sent none.
    EXPECT_EQ(WritesSince(framesBefore), 0);
}

// A device whose working preset carries the left/right link flag: the view comes up linked.
class ViewLinkedPresetTest : public LinkedViewFixture {
protected:
    void TearDown() override
    {
        // The same reset as the channel fixture's: this preset links the outputs as the view comes
        // up.
        g_bLRLinked = 0;
        g_bLRLinkMode = 0;
        LinkedViewFixture::TearDown();
    }
};

TEST_F(ViewLinkedPresetTest, APresetWithTheLinkFlagPairsTheOutputsAndCopiesLeftOntoRightOnTheDevice)
{
    // The same default map as the channel fixture's. It is set here because this fixture's SetUp
    // starts nothing, and the device must be seeded before StartView.
    device.SetSystemItem(frame::kSysSpeakers0to7, Bytes(kDefaultCodes.begin(), kDefaultCodes.begin() + 8));
    device.SetSystemItem(frame::kSysSpeakers8to11, {22, 23, 0, 0, 0, 0, 0, 0});
    // The link flag is already set in the device's working preset when the view connects.
    device.SetImageBytes(0, kLockRecordOffset + kLockLRLinkFlag, {1});
    // Front left's bands on their own frequencies, so only a copy makes front right's match them.
    for (int band = 0; band < kBandItems; ++band) {
        Bytes freq(2);
        // Each frequency goes into the device's image as a two-byte word.
        SetU16(freq.data(), std::uint16_t(25 + 37 * band));
        device.SetImageBytes(0, kOutputBlockOffset(0) + band * kItemSize + kBandFreq, freq);
    }
    // Only the band items are compared here, not the crossover.
    const auto bands = [&](int output) {
        const Bytes image = device.Image(0);
        const auto block = image.begin() + kOutputBlockOffset(output);
        return Bytes(block, block + kBandItems * kItemSize);
    };
    ASSERT_NE(bands(1), bands(0));
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    EXPECT_EQ(g_bLRLinked.load(), 1);
    EXPECT_EQ(g_bLRLinkMode, 1);
    EXPECT_EQ(view->m_btnLink.GetCheck(), 1);
    // The right member of each pair is in its left member's group.
    for (auto [left, right] : {std::pair{0, 1}, std::pair{2, 3}, std::pair{8, 9}})
        EXPECT_EQ(g_LinkGroupTable[right], left) << right;
    EXPECT_EQ(strips[1]->checked, TRUE); // the current output's partner is marked with it
    // The right front's bands can only match the left's once the view copies them onto the device.
    ASSERT_TRUE(WaitUntil([&] { return bands(1) == bands(0); }));
    EXPECT_EQ(device.RejectedFrames(), 0);
}

class ViewEditNoticeTest : public LinkedViewFixture {};

// Edit notices queued while no device was connected never reach the one connected next.
TEST_F(ViewEditNoticeTest, NoticesQueuedOfflineAreGoneAfterTheConnect)
{
    StartView();
    // Two notices queued while offline; the assertion checks that both are in the command queue.
    view->NotifyParamEdited();
    view->NotifyParamEdited();
    ASSERT_EQ(view->Link().m_Command.GetCount(), 2);
    ASSERT_TRUE(ConnectThroughWatchdog());
    // The connect dropped them, so no edit-notice system frame reaches the device.
    for (const auto& f : device.ReceivedFrames())
        EXPECT_FALSE(f.type == frame::kTypeSystem && f.channel == frame::kSysEditNotice);
}

} // namespace

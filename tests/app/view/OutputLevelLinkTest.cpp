// The output page's crossover, gain, mute, polarity and delay in the main view, connected to the device
// emulator, outputs 0 and 1 linked, output 0 a tweeter and current: crossover edits and gain steps reach both
// outputs in the emulator's memory, mute, polarity, delay and the hidden limiter and second gain only output 0.
#include "OutputPageViewFixture.h"

#include "controls/ControlTestSupport.h"
#include "controls/combo/DropListWnd.h"
#include "controls/common/ControlMessages.h"
#include "editors/output/OutputDlg.h"
#include "model/image/ByteOrder.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"
#include "model/records/ViewState.h"
#include "model/speakers/SpeakerType.h"
#include "platform/ui/ControlId.h"
#include "res/InputDialogTemplates.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <mutex>

using namespace view_test;
using namespace controls_test;
using emulator::Bytes;

namespace {

// The speaker code written into output 0's record by StartTweeterLinked; the crossover case that
// expects a 20 Hz high-pass floor relies on output 0 carrying this code.
constexpr int kFlTweeter = 1;

// Adds to the shared fixture a speaker-code swap, crossover and gain readers and a fader drag;
// savedCode carries output 0's own code from StartTweeterLinked to TearDown.
class OutputLevelLinkTest : public OutputPageViewFixture {
protected:
    void TearDown() override
    {
        OutputPageViewFixture::TearDown();
        // Put back after the base TearDown so the next test finds the code the record had; if
        // StartTweeterLinked never ran, savedCode is still 0 and 0 is written.
        SpeakerCodeOfOutput(0) = savedCode;
    }

    // Linked and connected with no question about the device's data, output 0 then made a front-left tweeter.
    void StartTweeterLinked()
    {
        StartLinked();
        EXPECT_TRUE(boxes.Requests().empty()) << "the page loaded the device's data without a question";
        // The code is kept before it is overwritten, and RefreshChannel makes the page read the
        // tweeter code before any edit is typed.
        savedCode = SpeakerCodeOfOutput(0);
        SpeakerCodeOfOutput(0) = kFlTweeter;
        page->RefreshChannel();
    }

    Bytes RecordCrossover(int output)
    {
        // The lock keeps the queue thread from changing the record while its crossover bytes are
        // copied; the copy has the device item's layout, so the tests compare the two directly.
        std::scoped_lock lock(g_csQueue);
        Bytes item(kItemSize);
        Out(output).GetCrossoverBlock(item.data());
        return item;
    }
    // Both outputs' crossovers sent in full (the walk reached the target), the queue empty.
    bool CrossoverSent()
    {
        // Events are pumped on each poll so the page's queued sends run; it is done only when
        // neither filter of either linked output is pending and each has sent the frequency it
        // holds, and then the link must also be quiet.
        return WaitUntil([&] {
            QCoreApplication::processEvents();
            std::scoped_lock lock(g_csQueue);
            for (int o : kLinked)
                for (CFilter* f : {Out(o).GetHPF(), Out(o).GetLPF()})
                    if (f->IsPending() || f->GetSentFreq() != f->GetFreq())
                        return false;
            return true;
        }) && Quiet();
    }
    // The main item's gain as the emulator stores it: two bytes at kOutMainGain, read with GetU16.
    int DeviceGain(int output) { return GetU16(DeviceItem(output, kOutItemMain).data() + kOutMainGain); }
    // The gain fader's thumb dragged to the position `to` shows.
    void DragGainTo(int to)
    {
        CBitmapSlider& fader = page->GainFader();
        const FaderGeometry& g = fader.Geometry();
        // The press lands on the middle of the thumb at its current position so the fader grabs
        // the thumb, and the move carries the left button so it drags to the pixel of `to`.
        const int y = g.ThumbY(fader.GetRawPos()) + g.thumbHeight / 2;
        const QPoint from(g.Pos2Pixel(fader.GetRawPos()), y), target(g.Pos2Pixel(to), y);
        Move(fader, from);
        Press(fader, from);
        Move(fader, target, Qt::LeftButton);
        Release(fader, target);
        Flush();
    }

    int savedCode = 0;
};

} // namespace

TEST_F(OutputLevelLinkTest, CrossoverEditsKeepTheRulesOnBothLinkedOutputsOnTheDevice)
{
    StartTweeterLinked();
    struct Case {
        const char* what;
        CNumEdit& (COutputDlg::*edit)();
        const char* typed;
        int hpf, lpf; // -1: as it stands
    };
    // Run in order, each on what the last left: the low-pass goes to 16000, then 39000 typed into
    // the high-pass stops at 16000, 25 typed into the low-pass stops at the high-pass's 16000, and
    // 10 typed into the high-pass gives 20.
    const Case cases[] = {
        {"the low-pass moves freely above the high-pass", &COutputDlg::LpfEdit, "16000", -1, 16000},
        {"the high-pass stops at the low-pass", &COutputDlg::HpfEdit, "39000", 16000, 16000},
        {"the low-pass stops at the high-pass", &COutputDlg::LpfEdit, "25", 16000, 16000},
        {"a tweeter's high-pass stays at 20 Hz", &COutputDlg::HpfEdit, "10", 20, 16000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Type((page->*c.edit)(), QString::fromLatin1(c.typed));
        ASSERT_TRUE(CrossoverSent());
        for (int o : kLinked) {
            SCOPED_TRACE(o);
            if (c.hpf >= 0) {
                EXPECT_EQ(Out(o).GetHPF()->GetFreq(), c.hpf);
            }
            if (c.lpf >= 0) {
                EXPECT_EQ(Out(o).GetLPF()->GetFreq(), c.lpf);
            }
            // Both outputs' crossover items on the emulator must match their records byte for
            // byte, which shows an edit made on output 0 also reached output 1.
            EXPECT_EQ(DeviceItem(o, kOutItemCrossover), RecordCrossover(o));
        }
        // The edit shows the frequency the record kept, not the text typed.
        EXPECT_EQ(page->HpfEdit().GetValue(), Out(0).GetHPF()->GetFreq());
    }

    // "OFF", the last slope, chosen in the high-pass slope list's drop list.
    CComBoxBtn& slopes = page->HpfSlopeList();
    // The selection goes in as the message the drop list sends, with the last index, which both
    // outputs' high-pass must then hold as slope 8.
    platform::SendMessage(slopes.GetSafeHwnd(), WM_DROPLIST_SELECT, WPARAM(slopes.ItemCount() - 1), 0);
    Flush();
    ASSERT_TRUE(CrossoverSent());
    for (int o : kLinked) {
        EXPECT_EQ(Out(o).GetHPF()->GetSlope(), 8) << o;
        EXPECT_EQ(DeviceItem(o, kOutItemCrossover), RecordCrossover(o)) << o;
    }
    EXPECT_EQ(device.RejectedFrames(), 0);
}

// A keyboard user opens the slope list with a click, walks it with the arrows and commits with Return while the
// pointer rests on the button: the main view must not take Return from the open list.
TEST_F(OutputLevelLinkTest, TheKeyboardPicksASlopeFromTheOpenListForBothLinkedOutputs)
{
    StartTweeterLinked();
    // The drop list reads the pointer from this source; it is reset to nullptr once the keys are
    // sent so later tests see the real pointer.
    CDropListWnd::SetPointerSource([] { return QPoint(-50, -50); });
    CComBoxBtn& slopes = page->HpfSlopeList();
    Press(slopes);
    ASSERT_TRUE(slopes.IsDropListOpen());
    ASSERT_EQ(QApplication::focusWidget(), &slopes);
    constexpr int k24dB = 3;
    // Home goes to the first slope and three Downs reach index 3, which k24dB names and the button
    // then shows as 24dB/Oct; Return commits and closes the list.
    for (int key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        Key(slopes, key);
    CDropListWnd::SetPointerSource(nullptr);
    EXPECT_FALSE(slopes.IsDropListOpen());
    Flush();
    ASSERT_TRUE(CrossoverSent());
    for (int o : kLinked) {
        EXPECT_EQ(Out(o).GetHPF()->GetSlope(), k24dB) << o;
        EXPECT_EQ(DeviceItem(o, kOutItemCrossover), RecordCrossover(o)) << o;
    }
    EXPECT_EQ(slopes.GetWindowText(), QStringLiteral("24dB/Oct"));
}

TEST_F(OutputLevelLinkTest, GainFaderStepsBothLinkedOutputsAlikeWithinTheirRange)
{
    StartTweeterLinked();
    {
        std::scoped_lock lock(g_csQueue);
        // Output 1 is set apart from output 0 so the test can tell a relative step from a copied
        // value.
        Out(1).SetGain(100);
    }
    ASSERT_TRUE(Quiet());
    const int start0 = Out(0).GetGain(), start1 = Out(1).GetGain();

    DragGainTo(start0 - 200);
    ASSERT_TRUE(Quiet());
    const int after0 = Out(0).GetGain();
    EXPECT_LT(after0, start0);
    // Output 1 moves by output 0's change, floored at 0: had output 0 gone from 600 to 400, output
    // 1 would go from 100 to max(0, -100) = 0.
    EXPECT_EQ(Out(1).GetGain(), std::max(0, start1 + after0 - start0));

    const int before1 = Out(1).GetGain();
    DragGainTo(after0 + 50);
    ASSERT_TRUE(Quiet());
    // On the way up both move by the same amount, even if output 1 was floored at 0 above.
    EXPECT_EQ(Out(1).GetGain() - before1, Out(0).GetGain() - after0) << "the same steps up";
    const auto deviceHoldsRecord = [&](int o) { return DeviceGain(o) == Out(o).GetGain(); };
    // Waits, since the device takes the gain sends after the page has shown them.
    EXPECT_TRUE(WaitUntil([&] { return std::all_of(std::begin(kLinked), std::end(kLinked), deviceHoldsRecord); }))
        << "the device holds the gains the page shows, " << DeviceGain(0) << " and " << DeviceGain(1);
    EXPECT_EQ(page->GainEdit().GetValue(), Out(0).GetGain());
}

TEST_F(OutputLevelLinkTest, MutePolarityAndDelayChangeOnlyTheCurrentOutputOnTheDevice)
{
    StartTweeterLinked();
    // Output 1's main item is kept to show that nothing below touches the linked output.
    const Bytes linkedBefore = DeviceItem(1, kOutItemMain);
    ASSERT_EQ(Out(0).GetOnOff(), 1);

    const auto deviceOn = [&](int on) {
        // Polls the emulator until output 0's on byte reads the wanted value: mute clears it to 0
        // and unmute sets it back to 1.
        return WaitUntil([&] { return DeviceItem(0, kOutItemMain)[kOutMainOn] == on; });
    };
    Click(page->MuteButton());
    Flush();
    EXPECT_TRUE(page->MuteButton().GetCheck());
    EXPECT_TRUE(deviceOn(0));

    Click(page->PolarityButton());
    Type(page->DelayEdit(), QStringLiteral("2"));
    Flush();
    EXPECT_TRUE(page->PolarityButton().GetCheck());
    EXPECT_GT(Out(0).GetDelay(), 0);
    EXPECT_TRUE(WaitUntil([&] {
        const Bytes main = DeviceItem(0, kOutItemMain);
        // The device's two-byte delay must equal whatever the record stored for the typed 2, and
        // the polarity byte must be 1.
        return main[kOutMainPolarity] == 1 && GetU16(main.data() + kOutMainDelay) == Out(0).GetDelay();
    })) << "polarity and delay on the device";
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(DeviceItem(1, kOutItemMain), linkedBefore) << "the linked output keeps its own";

    Click(page->MuteButton());
    Flush();
    EXPECT_FALSE(page->MuteButton().GetCheck());
    EXPECT_TRUE(deviceOn(1));
}

// Tab leaves the delay edit for the master-level strip's edit beside the page; leaving it sends the typed delay.
TEST_F(OutputLevelLinkTest, TabFromTheDelayEditSendsTheDelayAndMovesToTheMasterLevelEdit)
{
    realInputPages = true;
    StartTweeterLinked();
    CNumEdit& delay = page->DelayEdit();
    Click(delay, {6, 6});
    delay.selectAll();
    TypeKeys(delay, QStringLiteral("2"));
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // Tab is given to the page's PreTranslateMessage, as the main view would pass it, rather than
    // to the edit.
    page->PreTranslateMessage(&tab);
    Flush();
    // Focus must land on the control with id kIdGainEdit; leaving the delay edit is what sends the
    // delay checked below.
    EXPECT_EQ(platform::ui::GetControlId(QApplication::focusWidget()), res::kIdGainEdit);
    ASSERT_TRUE(Quiet());
    EXPECT_GT(Out(0).GetDelay(), 0);
    EXPECT_EQ(GetU16(DeviceItem(0, kOutItemMain).data() + kOutMainDelay), Out(0).GetDelay());
}

TEST_F(OutputLevelLinkTest, HiddenLimiterAndSecondGainEditsReachTheCurrentOutputOnTheDevice)
{
    StartTweeterLinked();
    const Bytes linkedBefore = DeviceItem(1, kOutItemMixLimiter);
    // The hidden edits are found by control id, since the page gives no accessor for them.
    auto& release = *dynamic_cast<CNumEdit*>(platform::ui::FindControl(page, 2807));
    auto& attack = *dynamic_cast<CNumEdit*>(platform::ui::FindControl(page, 2806));
    auto& gain2 = *dynamic_cast<CNumEdit*>(platform::ui::FindControl(page, 4002));
    // Each edit is stepped by a fixed amount; release goes from the record's 20 to 320, as checked
    // below.
    release.StepBy(300);
    attack.StepBy(5);
    gain2.StepBy(123);
    Flush();
    const int wantRelease = Out(0).GetLimitRelease(), wantAttack = Out(0).GetLimitAttack();
    // Waits until release, attack and the second gain all reach output 0's items on the emulator,
    // pumping events on each poll.
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        const Bytes item = DeviceItem(0, kOutItemMixLimiter);
        return GetU16(item.data() + kOutLimiterRelease) == wantRelease
            && GetU16(item.data() + kOutLimiterAttack) == wantAttack && DeviceGain(0) == Out(0).GetGain();
    }));
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(wantRelease, 320) << "from the record's 20";
    // The second gain edit shows the value that the record's gain now holds.
    EXPECT_EQ(Out(0).GetGain(), gain2.GetValue());
    EXPECT_EQ(DeviceItem(1, kOutItemMixLimiter), linkedBefore) << "the linked output keeps its own";
}

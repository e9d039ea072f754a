// The output page in the main view, connected to the device emulator, outputs 0 and 1 linked and 0 current:
// band edits made with synthetic input reach both outputs in the emulator's memory, and the page-wide commands
// send what they say or nothing.
#include "OutputPageViewFixture.h"

#include "controls/ControlTestSupport.h"
#include "editors/output/OutputDlg.h"
#include "model/filters/ValueTables.h"
#include "model/image/ByteOrder.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"
#include "model/records/ViewState.h"

#include <functional>
#include <mutex>

using namespace view_test;
using namespace controls_test;
using emulator::Bytes;
using namespace std::chrono_literals;

namespace {

class OutputPageLinkTest : public OutputPageViewFixture {
protected:
    // Copies the band's item out of the record under g_csQueue, so all kItemSize bytes come from
    // one state of the record; ExpectDeviceHoldsBand compares the emulator's bytes against this
    // copy.
    Bytes RecordBandItem(int output, int band)
    {
        std::scoped_lock lock(g_csQueue);
        const BYTE* item = Out(output).GetEQ().GetBandItem(band);
        return Bytes(item, item + kItemSize);
    }
    // The filter of both linked outputs sent in full (the frequency walked to its target), the queue empty.
    bool FilterSent(const std::function<CFilter&(CKTV_OutData&)>& filterOf)
    {
        // A filter counts as sent only when nothing is pending and its sent frequency has caught
        // up with its target. Otherwise a band whose frequency is still being stepped, say 3000 Hz
        // sent toward 4000 Hz, would pass too early. Quiet() then also requires the queue to be
        // empty.
        return WaitUntil(
                   [&] {
                       // Events are processed before the lock is taken, so handlers they run never
                       // find g_csQueue held by this check.
                       QCoreApplication::processEvents();
                       std::scoped_lock lock(g_csQueue);
                       for (int o : kLinked) {
                           const CFilter& f = filterOf(Out(o));
                           if (f.IsPending() || f.GetSentFreq() != f.GetFreq())
                               return false;
                       }
                       return true;
                   },
                   60s)
            && Quiet();
    }
    // The same wait, with the filter chosen by band index from each linked output.
    bool BandSent(int band)
    {
        return FilterSent([band](CKTV_OutData& out) -> CFilter& { return *out.GetFilter(band); });
    }
    // Drags the graph from a filter's handle by the offset and lets go.
    void DragHandle(const CFilter& filter, QPoint offset)
    {
        CFStatic& graph = page->Graph();
        const CPoint c = filter.m_rcHandle.CenterPoint();
        const QPoint from(c.x, c.y);
        // Hovers at the handle's centre first, then presses there. The move carries
        // Qt::LeftButton, so the graph sees a drag with the button held rather than a hover.
        Move(graph, from);
        Press(graph, from);
        Move(graph, from + offset, Qt::LeftButton);
        Release(graph, from + offset);
    }
    // The button's question answered No: nothing reaches the device.
    void ExpectNoLeavesTheDevice(CXPButton& button)
    {
        // Snapshots the whole image before the click. Any frame sent after the No answer would
        // make the image after Quiet() differ.
        boxes.answer = platform::IDNO;
        const Bytes before = device.Image(0);
        Click(button);
        ASSERT_TRUE(Quiet());
        EXPECT_EQ(device.Image(0), before);
    }
    // Both linked outputs' 31 bands on the device at the ISO frequencies, 0.19 octave and 0 dB.
    void ExpectDeviceBandsReset()
    {
        // Waits for every band first, so the byte checks below never read a half-sent walk.
        for (int b = 0; b < COutputDlg::kBandCount; ++b)
            ASSERT_TRUE(BandSent(b)) << b;
        for (int o : kLinked) {
            SCOPED_TRACE(o);
            for (int b = 0; b < COutputDlg::kBandCount; ++b) {
                const Bytes item = DeviceItem(o, Out(o).GetFilter(b)->GetItemIndex());
                // Bytes 0–1 of a band item hold the frequency, 2–3 the gain code and 4–5 the
                // bandwidth code, all read with GetU16.
                EXPECT_EQ(GetU16(item.data()), g_nIsoFreq[std::size_t(b)]) << b;
                EXPECT_EQ(GetU16(item.data() + 4), 14) << "0.19 Oct";
                EXPECT_EQ(GetU16(item.data() + 2), kFlatGainCode) << "0 dB";
            }
        }
    }
    void ExpectDeviceHoldsBand(int band)
    {
        for (int o : kLinked) {
            SCOPED_TRACE(o);
            EXPECT_EQ(DeviceItem(o, Out(o).GetFilter(band)->GetItemIndex()), RecordBandItem(o, band));
        }
    }
};

} // namespace

TEST_F(OutputPageLinkTest, BandEditsReachBothLinkedOutputsOnTheDevice)
{
    StartLinked();
    CBitmapSlider& fader = page->Band(5).fader;
    const FaderGeometry& g = fader.Geometry();
    // The thumb's centre: x from ThumbX plus half the thumb width, y from the raw position's
    // pixel.
    const QPoint thumb(g.ThumbX(fader.GetRawPos()) + g.thumbWidth / 2, g.Pos2Pixel(fader.GetRawPos()));
    Move(fader, thumb);
    Press(fader, thumb);
    // Releases at y = -40, above the fader. Both members are expected to land on gain index 320.
    Move(fader, QPoint(thumb.x(), -40), Qt::LeftButton);
    Release(fader, QPoint(thumb.x(), -40));
    Flush();
    ASSERT_TRUE(BandSent(5));
    for (int o : kLinked)
        EXPECT_EQ(Out(o).GetFilter(5)->GetGainIndex(), 320) << "+12.0 dB";
    ExpectDeviceHoldsBand(5);

    Type(page->Band(9).freq, QStringLiteral("4000"));
    Type(page->Band(9).q, QStringLiteral("1.5"));
    ASSERT_TRUE(BandSent(9));
    for (int o : kLinked) {
        EXPECT_EQ(Out(o).GetFilter(9)->GetFreq(), 4000);
        // Output 1's bandwidth must equal output 0's, so the Q typed on the current output was
        // copied to its partner.
        EXPECT_EQ(Out(o).GetFilter(9)->GetBwIndex(), Out(0).GetFilter(9)->GetBwIndex());
    }
    ExpectDeviceHoldsBand(9);
    // A frame the emulator refused would mean the memory checks above passed on stale bytes.
    EXPECT_EQ(device.RejectedFrames(), 0);
}

TEST_F(OutputPageLinkTest, AllBypassAnsweredYesSendsBothRecordsAndNoLeavesTheDeviceAsItWas)
{
    StartLinked();
    // Band 4 is first moved off flat (+6 dB). The bypass's flat gain code on the device then
    // differs from the edited one.
    Type(page->Band(4).gain, QStringLiteral("6"));
    ASSERT_TRUE(BandSent(4));
    ASSERT_FALSE(page->AllBypassButton().GetCheck());

    // No is tried first, then Yes, on the same edited state.
    ExpectNoLeavesTheDevice(page->AllBypassButton());

    boxes.answer = platform::IDYES;
    Click(page->AllBypassButton());
    ASSERT_TRUE(Quiet());
    for (int o : kLinked) {
        SCOPED_TRACE(o);
        EXPECT_TRUE(Out(o).IsAllBypassed());
        for (int b = 0; b < COutputDlg::kBandCount; ++b)
            EXPECT_EQ(DeviceItem(o, Out(o).GetFilter(b)->GetItemIndex()), RecordBandItem(o, b)) << b;
        // Band 4 reads the flat gain code on the device even though its edited gain was +6 dB.
        EXPECT_EQ(GetU16(DeviceItem(o, Out(o).GetFilter(4)->GetItemIndex()).data() + 2), kFlatGainCode);
    }
}

TEST_F(OutputPageLinkTest, GraphicModeResetsBothOutputsBandsAndChangesOnlyTheCurrentMode)
{
    StartLinked();
    Type(page->Band(12).gain, QStringLiteral("-4"));
    Type(page->Band(20).freq, QStringLiteral("7000"));
    ASSERT_TRUE(BandSent(20));

    boxes.answer = platform::IDYES;
    Click(page->EqModeButton());
    ExpectDeviceBandsReset();
    // Only the current output's mode byte changes, even though output 1 is linked; its bands are
    // still reset.
    EXPECT_EQ(DeviceItem(0, kOutItemMain)[kOutMainEqMode], 1);
    EXPECT_EQ(DeviceItem(1, kOutItemMain)[kOutMainEqMode], 0);
}

TEST_F(OutputPageLinkTest, ResetAnsweredYesResetsBothOutputsBandsAndNoLeavesTheDeviceAsItWas)
{
    StartLinked();
    Type(page->Band(12).gain, QStringLiteral("-4"));
    Type(page->Band(20).freq, QStringLiteral("7000"));
    ASSERT_TRUE(BandSent(12));
    ASSERT_TRUE(BandSent(20));

    ExpectNoLeavesTheDevice(page->ResetButton());

    boxes.answer = platform::IDYES;
    Click(page->ResetButton());
    ExpectDeviceBandsReset();
    // Unlike the graphic-mode button, Reset leaves output 0's EQ mode byte at 0.
    EXPECT_EQ(DeviceItem(0, kOutItemMain)[kOutMainEqMode], 0) << "the mode stays";
}

// A band's bypass button, a band handle and the high-pass handle dragged on the graph: each edit reaches both
// linked outputs on the device.
TEST_F(OutputPageLinkTest, BypassAndGraphDragsReachBothLinkedOutputsOnTheDevice)
{
    StartLinked();
    constexpr int kBand = 6;
    const int item = Out(0).GetFilter(kBand)->GetItemIndex();
    Type(page->Band(kBand).gain, QStringLiteral("5"));
    ASSERT_TRUE(BandSent(kBand));
    const struct {
        BOOL bypassed;
        int gainCode;
    } clicks[] = {{TRUE, kFlatGainCode}, {FALSE, kFlatGainCode + 50}}; // +5.0 dB kept through the bypass
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.bypassed);
        Click(page->Band(kBand).bypass);
        ASSERT_TRUE(BandSent(kBand));
        for (int o : kLinked)
            EXPECT_EQ(GetU16(DeviceItem(o, item).data() + 2), c.gainCode) << o;
        EXPECT_EQ(page->Band(kBand).bypass.GetCheck(), c.bypassed);
    }

    constexpr int kDragged = 17;
    DragHandle(*Out(0).GetFilter(kDragged), QPoint(30, -60));
    ASSERT_TRUE(WaitUntil(
        [&] {
            std::scoped_lock lock(g_csQueue);
            const CFilter &dragged = *Out(0).GetFilter(kDragged), &linked = *Out(1).GetFilter(kDragged);
            // 200 is the gain index the dragged band is expected to have left. The link has caught
            // up once output 1 matches both gain and frequency.
            return dragged.GetGainIndex() != 200 && linked.GetGainIndex() == dragged.GetGainIndex()
                && linked.GetFreq() == dragged.GetFreq();
        },
        60s));
    ASSERT_TRUE(BandSent(kDragged));
    ExpectDeviceHoldsBand(kDragged);
    // The two members' device items match each other byte for byte, not just each their own
    // record.
    EXPECT_EQ(DeviceItem(1, Out(1).GetFilter(kDragged)->GetItemIndex()),
              DeviceItem(0, Out(0).GetFilter(kDragged)->GetItemIndex()));

    const int hpfBefore = Out(0).GetHPF()->GetFreq();
    // An 80 px drag to the right with no vertical move changes only the high-pass frequency.
    DragHandle(*Out(0).GetHPF(), QPoint(80, 0));
    ASSERT_TRUE(WaitUntil(
        [&] {
            std::scoped_lock lock(g_csQueue);
            const int dragged = Out(0).GetHPF()->GetFreq();
            return dragged != hpfBefore && Out(1).GetHPF()->GetFreq() == dragged;
        },
        60s));
    ASSERT_TRUE(FilterSent([](CKTV_OutData& out) -> CFilter& { return *out.GetHPF(); }));
    for (int o : kLinked)
        EXPECT_EQ(GetU16(DeviceItem(o, kOutItemCrossover).data() + kXoverHpfFreq), Out(0).GetHPF()->GetFreq()) << o;
    EXPECT_EQ(device.RejectedFrames(), 0);
}

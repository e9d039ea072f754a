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

#include <mutex>

using namespace view_test;
using namespace controls_test;
using emulator::Bytes;

namespace {

class OutputPageLinkTest : public OutputPageViewFixture {
protected:
    Bytes RecordBandItem(int output, int band)
    {
        std::scoped_lock lock(g_csQueue);
        const BYTE* item = Out(output).GetEQ().GetBandItem(band);
        return Bytes(item, item + kItemSize);
    }
    // The band of both linked outputs sent in full (the frequency walked to its target), the queue empty.
    bool BandSent(int band)
    {
        return WaitUntil([&] {
            QCoreApplication::processEvents();
            std::scoped_lock lock(g_csQueue);
            for (int o : kLinked) {
                const CFilter& f = *Out(o).GetFilter(band);
                if (f.IsPending() || f.GetSentFreq() != f.GetFreq())
                    return false;
            }
            return true;
        }) && Quiet();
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
    const QPoint thumb(g.ThumbX(fader.GetRawPos()) + g.thumbWidth / 2, g.Pos2Pixel(fader.GetRawPos()));
    Move(fader, thumb);
    Press(fader, thumb);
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
        EXPECT_EQ(Out(o).GetFilter(9)->GetBwIndex(), Out(0).GetFilter(9)->GetBwIndex());
    }
    ExpectDeviceHoldsBand(9);
    EXPECT_EQ(device.RejectedFrames(), 0);
}

TEST_F(OutputPageLinkTest, AllBypassAnsweredYesSendsBothRecordsAndNoLeavesTheDeviceAsItWas)
{
    StartLinked();
    Type(page->Band(4).gain, QStringLiteral("6"));
    ASSERT_TRUE(BandSent(4));
    ASSERT_FALSE(page->AllBypassButton().GetCheck());

    boxes.answer = platform::IDNO;
    const Bytes before = device.Image(0);
    Click(page->AllBypassButton());
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(device.Image(0), before);

    boxes.answer = platform::IDYES;
    Click(page->AllBypassButton());
    ASSERT_TRUE(Quiet());
    for (int o : kLinked) {
        SCOPED_TRACE(o);
        EXPECT_TRUE(Out(o).IsAllBypassed());
        for (int b = 0; b < COutputDlg::kBandCount; ++b)
            EXPECT_EQ(DeviceItem(o, Out(o).GetFilter(b)->GetItemIndex()), RecordBandItem(o, b)) << b;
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
    for (int b = 0; b < COutputDlg::kBandCount; ++b)
        ASSERT_TRUE(BandSent(b)) << b;
    for (int o : kLinked) {
        SCOPED_TRACE(o);
        for (int b = 0; b < COutputDlg::kBandCount; ++b) {
            const Bytes item = DeviceItem(o, Out(o).GetFilter(b)->GetItemIndex());
            EXPECT_EQ(GetU16(item.data()), g_nIsoFreq[std::size_t(b)]) << b;
            EXPECT_EQ(GetU16(item.data() + 4), 14) << "0.19 Oct";
            EXPECT_EQ(GetU16(item.data() + 2), kFlatGainCode) << "0 dB";
        }
    }
    EXPECT_EQ(DeviceItem(0, kOutItemMain)[kOutMainEqMode], 1);
    EXPECT_EQ(DeviceItem(1, kOutItemMain)[kOutMainEqMode], 0);
}

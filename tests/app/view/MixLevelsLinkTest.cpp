// The mixing page's level editing in the view, connected to the emulated device: a dragged fader, a typed level,
// the on/off button and the default mix of a speaker position, each followed to the device's memory, output 2
// being the current output.
#include "LinkedViewFixture.h"
#include "ViewInput.h"

#include "editors/input/MixInPutCom.h"
#include "editors/view/ViewMessages.h"
#include "model/image/PresetImage.h"
#include "model/records/KTV_Data.h"
#include "model/records/ViewState.h"

#include <QApplication>

using namespace view_test;

namespace {

constexpr int kOutput = 2;

class MixLevelsLinkTest : public InputPagesViewFixture {
protected:
    CKTV_OutData& Record() { return *view->RecordTree()->GetOutData(kOutput); }
    int DeviceByte(int blockByte) const { return device.Image(0)[std::size_t(kOutputBlockOffset(kOutput) + blockByte)]; }
    bool DeviceHolds(int blockByte, int level)
    {
        return WaitUntil([&] { return DeviceByte(blockByte) == level; });
    }

    // Connected with the device reporting the input source, output 2 selected as a strip's channel button does,
    // the mixing page shown.
    void Connect(int inputSource)
    {
        emulator::Bytes status(20, 0);
        status[0] = std::uint8_t(inputSource);
        device.SetStatus(status);
        StartView();
        ASSERT_TRUE(ConnectThroughWatchdog());
        platform::PostMessage(view->GetSafeHwnd(), WM_SELECT_OUT_CHANNEL, kOutput, 0);
        ASSERT_TRUE(WaitUntil([] { return g_nCurOutCh == kOutput; }));
        Click(view->m_btnMixerEq);
        ASSERT_TRUE(WaitUntil([&] { return MixingPage().isVisible(); }));
        for (RecordingStrip* strip : strips)
            strip->calls.clear();
    }
    void ExpectLevel(int source, int level)
    {
        SCOPED_TRACE(testing::Message() << "source " << source << " level " << level);
        const std::size_t i = std::size_t(source - 1);
        const MixSource& s = kMixSources[i];
        EXPECT_TRUE(DeviceHolds(s.blockByte, level));
        EXPECT_EQ(MixingPage().m_editLevel[i].text(), QString::number(level));
        EXPECT_EQ(MixingPage().m_spinLevel[i].GetPos(), level);
        EXPECT_EQ(MixingPage().m_sliderLevel[i].GetPos(), level);
        EXPECT_EQ(MixingPage().m_sliderMeter[i].GetPos(), level);
        EXPECT_EQ(MixingPage().m_btnMute[i].GetCheck(), level != 0);
        EXPECT_EQ(Record().GetMixLevel(s.slot), level);
    }
};

// Input source 5 (player) makes the optical/coaxial sources editable.
TEST_F(MixLevelsLinkTest, DraggedFaderAndOnOffReachTheDevice)
{
    device.SetImageBytes(0, kOutputBlockOffset(kOutput) + 280, {10});
    device.SetImageBytes(0, kOutputBlockOffset(kOutput) + 281, {37});
    Connect(5);
    CMixInPutCom& page = MixingPage();
    ASSERT_TRUE(page.m_sliderLevel[12].isVisible());

    CBitmapSlider& fader = page.m_sliderLevel[12];
    const FaderGeometry& g = fader.Geometry();
    const int y = fader.height() / 2;
    int x = g.Pos2Pixel(50);
    while (g.Pixel2Pos(x) < 50)
        ++x;
    Mouse(fader, QEvent::MouseButtonPress, QPoint(g.Pos2Pixel(fader.GetRawPos()), y), Qt::LeftButton);
    Mouse(fader, QEvent::MouseMove, QPoint(x, y), Qt::LeftButton);
    Mouse(fader, QEvent::MouseButtonRelease, QPoint(x, y), Qt::NoButton);
    ExpectLevel(13, 50);
    EXPECT_EQ(g_PresetImage[kOutputBlockOffset(kOutput) + 280], 50);
    // The view heard of output 2's source 13 sounding.
    EXPECT_TRUE(WaitUntil([&] { return strips[kOutput]->Count(Call("SetRoute", 13, 1)) > 0; }));
    for (int other = 0; other < kOutputCount; ++other)
        if (other != kOutput) {
            EXPECT_EQ(strips[std::size_t(other)]->Count(Call("SetRoute", 13, 1)), 0) << other;
        }

    // Source 14 at 37: off, then back on at 37.
    ASSERT_TRUE(page.m_btnMute[13].isVisible());
    for (int level : {0, 37}) {
        Click(page.m_btnMute[13]);
        ExpectLevel(14, level);
    }
}

// Input source 1 (high level) makes sources 1-6 editable.
TEST_F(MixLevelsLinkTest, TypedLevelIsClampedAndReachesTheDevice)
{
    Connect(1);
    CNumEdit& edit = MixingPage().m_editLevel[2];
    ASSERT_TRUE(edit.isVisible());
    Click(edit);
    ASSERT_TRUE(edit.hasFocus());
    Type(edit, "150");
    MixingPage().m_editLevel[3].setFocus(); // leaving the edit commits it
    ExpectLevel(3, 100);
    EXPECT_EQ(DeviceByte(266), 100);
}

// A speaker position chosen for output 2 sets its default mix: the centre's sources at half level, the rest off;
// the two bytes no source uses keep what they held.
TEST_F(MixLevelsLinkTest, DefaultMixOfASpeakerPositionReachesTheDevice)
{
    device.SetImageBytes(0, kOutputBlockOffset(kOutput) + 264, emulator::Bytes(18, 9));
    Connect(1);
    platform::PostMessage(view->GetSafeHwnd(), WM_SET_SPEAKER_TYPE, kOutput, 19);
    for (int byte : {264, 265, 274, 275, 278, 279, 280, 281})
        EXPECT_TRUE(DeviceHolds(byte, 50)) << byte;
    for (int byte = 266; byte <= 273; ++byte)
        EXPECT_TRUE(DeviceHolds(byte, 0)) << byte;
    EXPECT_EQ(DeviceByte(276), 9);
    EXPECT_EQ(DeviceByte(277), 9);
    EXPECT_EQ(MixingPage().m_editLevel[0].text(), "50");
    EXPECT_EQ(MixingPage().m_editLevel[2].text(), "0");
}

} // namespace

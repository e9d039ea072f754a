// The real mixing page and master-level strip in the view, connected to the emulated device: the page shows the
// levels the device holds, and the strip's mute, plus and fader reach the device's system item 5.
#include "LinkedViewFixture.h"
#include "ViewInput.h"

#include "model/image/PresetImage.h"
#include "model/records/ViewState.h"

#include <QApplication>
#include <QDir>

using namespace view_test;

namespace {

constexpr int kUnmute = 6;

class InputPagesLinkTest : public InputPagesViewFixture {
protected:
    int DeviceMasterLevel() const
    {
        const emulator::Bytes item = device.SystemItem(5);
        return item[0] | (item[1] << 8);
    }
};

TEST_F(InputPagesLinkTest, ThePageShowsTheLevelsTheDeviceHolds)
{
    // Output 0's sources 1, 13 and 15 on the device: item 33 byte 0, item 35 byte 0, item 34 byte 6.
    const int block = kOutputBlockOffset(0);
    device.SetImageBytes(0, block + 264, {37});
    device.SetImageBytes(0, block + 280, {64});
    device.SetImageBytes(0, block + 278, {0});
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    ASSERT_EQ(g_nCurOutCh, 0);
    EXPECT_EQ(MixingPage().m_editLevel[0].text(), "37");
    EXPECT_EQ(MixingPage().m_editLevel[12].text(), "64");
    EXPECT_EQ(MixingPage().m_editLevel[14].text(), "0");
    EXPECT_FALSE(MixingPage().m_btnMute[14].GetCheck());
}

TEST_F(InputPagesLinkTest, MutePlusAndFaderReachTheDevicesItem5)
{
    // The device holds master level 52, sounding; the strip shows it. Its status answers report what it holds, so
    // an answer that comes once the busy guard is over never undoes a change the device has taken.
    device.SetSystemItem(5, {52, 0, 0, 0, 0, 0, 1, 0});
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    CGainDlg& strip = GainStrip();
    ASSERT_TRUE(strip.isVisible());
    ASSERT_TRUE(WaitUntil([&] { return strip.GetStep() == 52; }));

    // Two clicks: the unmute byte turns over and back, on the device too.
    ASSERT_FALSE(strip.m_btnMute.GetCheck());
    for (int unmute : {0, 1}) {
        SCOPED_TRACE(unmute);
        Click(strip.m_btnMute);
        EXPECT_EQ(strip.m_btnMute.GetCheck(), unmute == 0);
        EXPECT_TRUE(WaitUntil([&] { return device.SystemItem(5)[kUnmute] == unmute; }));
    }

    Click(strip.m_btnPlus);
    EXPECT_TRUE(WaitUntil([&] { return DeviceMasterLevel() == 53; }));

    // A drag toward the left end of the fader.
    CBitmapSlider& fader = strip.m_sliderLevel;
    const FaderGeometry& g = fader.Geometry();
    const int y = fader.height() / 2;
    Mouse(fader, QEvent::MouseButtonPress, QPoint(g.Pos2Pixel(fader.GetRawPos()), y), Qt::LeftButton);
    Mouse(fader, QEvent::MouseMove, QPoint(g.Pos2Pixel(20), y), Qt::LeftButton);
    Mouse(fader, QEvent::MouseButtonRelease, QPoint(g.Pos2Pixel(20), y), Qt::NoButton);
    const int dragged = fader.GetRawPos();
    EXPECT_NEAR(dragged, 20, 1);
    EXPECT_TRUE(WaitUntil([&] { return DeviceMasterLevel() == dragged; }));
    EXPECT_EQ(strip.GetStep(), dragged);
}

// The mixing page in its place in the page frame, and the master-level strip in the title area, for the
// reviewers.
TEST_F(InputPagesLinkTest, PictureOfTheViewWithTheMixingPage)
{
    const std::pair<int, const char*> locales[] = {{platform::kLocaleEnglishUS, "en"},
                                                   {platform::kLocaleChineseSimplified, "zh"}};
    for (const auto& [locale, suffix] : locales) {
        store.DeleteKey(CRegistrySettings::kDspMcuKey); // the language the system's locale gives
        Start(locale);
        view->KillTimer(kFirstUsbTimer);
        Click(view->m_btnMixerEq);
        QCoreApplication::processEvents();
        ASSERT_TRUE(MixingPage().isVisible());
        EXPECT_EQ(MixingPage().geometry(), view->m_tabPages.rect());
        QDir().mkpath(VRQA_ARTIFACT_DIR);
        EXPECT_TRUE(view->grab().toImage().save(QString(VRQA_ARTIFACT_DIR) + "/main_view_mixing_" + suffix + ".png"));
        view.reset();
    }
}

} // namespace

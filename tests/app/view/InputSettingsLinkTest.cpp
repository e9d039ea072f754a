// The input settings dialogs over the real view, connected to the emulated device: what the user sets in them
// reaches the device's system items, sent at once or through the change pump as each setting goes.
#include "DropListPick.h"
#include "LinkedViewFixture.h"
#include "ViewInput.h"
#include "ViewPopups.h"

#include "controls/ControlTestSupport.h"
#include "editors/input/Adv_Seting.h"
#include "editors/input/DefSourceDlg.h"
#include "editors/input/InputNoise.h"
#include "editors/input/InputSourceVolume.h"
#include "editors/input/SourceMenu.h"
#include "device/protocol/FrameFormat.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/image/SourceTable.h"

#include <QApplication>

#include <mutex>

using namespace view_test;

namespace {

class InputSettingsLinkTest : public LinkedViewFixture {
protected:
    void Pick(CComBoxBtn& selector, int item) { picker.Pick(selector, item); }
    DropListPicker picker;
    // Connected, with the device holding the given system item 5 and item 2.
    void Connect(const emulator::Bytes& item5, const emulator::Bytes& item2)
    {
        device.SetSystemItem(5, item5);
        device.SetSystemItem(2, item2);
        StartView();
        ASSERT_TRUE(ConnectThroughWatchdog());
    }
    template <class Dialog>
    void Open(Dialog& dialog)
    {
        dialog.m_pView = view.get();
        ASSERT_TRUE(dialog.Create());
        dialog.show();
        dialog.activateWindow();
        QApplication::processEvents();
    }
    // The system writes of the sub-command the device received after its first `from` frames.
    int SystemWritesSince(std::size_t from, int subCommand) const
    {
        const auto frames = device.ReceivedFrames();
        int writes = 0;
        for (std::size_t i = from; i < frames.size(); ++i)
            writes += frames[i].type == frame::kTypeSystem && frames[i].channel == subCommand && !frames[i].payload.empty();
        return writes;
    }
    static void Press(QWidget& target, int key, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&target, &press);
        QApplication::processEvents();
    }
    // Typed into the edit and committed with Enter.
    static void Enter(QWidget& edit, const QString& text)
    {
        Click(edit);
        Type(edit, text);
        Press(edit, Qt::Key_Return);
    }
};

TEST_F(InputSettingsLinkTest, AttenuationIsSentAtOnceAndTheGateThroughThePump)
{
    Connect({0, 0, 0, 0, 0, 0, 1, 0}, emulator::Bytes(8, 60));
    CInputNoise dialog;
    Open(dialog);
    EXPECT_EQ(g_pInputNoiseDlg, &dialog);
    CNumEdit& attenuation = dialog.m_edit[CInputNoise::kAttenuation];
    EXPECT_EQ(attenuation.text(), "100%");
    EXPECT_FALSE(dialog.m_btnGate.GetCheck());

    const std::size_t start = device.ReceivedFrames().size();
    Enter(attenuation, "70");
    EXPECT_TRUE(WaitUntil([&] { return device.SystemItem(5)[5] == 30; }));
    EXPECT_EQ(attenuation.text(), "70%");
    // The same value again sends nothing.
    Enter(attenuation, "70");
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(SystemWritesSince(start, 5), 1);
    EXPECT_TRUE(dialog.isVisible()); // Enter did not close it

    for (int gate : {45, 0}) {
        SCOPED_TRACE(gate);
        Click(dialog.m_btnGate);
        EXPECT_EQ(dialog.m_btnGate.GetCheck(), gate != 0);
        EXPECT_TRUE(WaitUntil([&] { return device.SystemItem(5)[3] == gate; }));
    }
    EXPECT_EQ(device.SystemItem(5)[5], 30);
}

// The view's refresh shows what the device reported while the dialog is open, and sends nothing.
TEST_F(InputSettingsLinkTest, RefreshShowsReceivedBytesWithoutSending)
{
    Connect({0, 0, 0, 55, 0, 20, 1, 0}, emulator::Bytes(8, 60));
    CInputNoise dialog;
    Open(dialog);
    EXPECT_EQ(dialog.m_edit[CInputNoise::kAttenuation].text(), "80%");
    EXPECT_TRUE(dialog.m_btnGate.GetCheck());
    const std::size_t start = device.ReceivedFrames().size();
    g_SystemBlock[kSysItem5 + 5] = 40;
    g_SystemBlock[kSysItem5 + 3] = 0;
    view->RefreshPages();
    EXPECT_EQ(dialog.m_edit[CInputNoise::kAttenuation].text(), "60%");
    EXPECT_FALSE(dialog.m_btnGate.GetCheck());
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(WritesSince(start), 0);
}

TEST_F(InputSettingsLinkTest, SourceVolumesReachTheDevicesItem2)
{
    Connect({0, 0, 0, 55, 0, 0, 1, 0}, {1, 1, 60, 30, 60, 40, 60, 60});
    CInputSourceVolume dialog;
    Open(dialog);
    EXPECT_EQ(dialog.m_edit[0].text(), "-30dB");
    EXPECT_EQ(dialog.m_edit[1].text(), "-20dB");

    // The Hi.Level fader dragged to its top: every notice sends item 2.
    const std::size_t start = device.ReceivedFrames().size();
    CBitmapSlider& fader = dialog.m_slider[0];
    const FaderGeometry& g = fader.Geometry();
    const int x = fader.width() / 2;
    Mouse(fader, QEvent::MouseButtonPress, QPoint(x, g.Pos2Pixel(fader.GetRawPos())), Qt::LeftButton);
    Mouse(fader, QEvent::MouseMove, QPoint(x, 0), Qt::LeftButton);
    Mouse(fader, QEvent::MouseButtonRelease, QPoint(x, 0), Qt::NoButton);
    EXPECT_EQ(fader.GetPos(), 60);
    EXPECT_TRUE(WaitUntil([&] { return device.SystemItem(2)[3] == 60; }));
    EXPECT_EQ(dialog.m_edit[0].text(), "0dB");
    ASSERT_TRUE(Quiet());
    EXPECT_GE(SystemWritesSince(start, 2), 2);

    Enter(dialog.m_edit[1], "-10");
    EXPECT_TRUE(WaitUntil([&] { return device.SystemItem(2)[5] == 50; }));
    EXPECT_EQ(dialog.m_slider[1].GetPos(), 50);
    EXPECT_EQ(device.SystemItem(2)[3], 60);
}

// A stored code the list does not offer opens it without a selection; a choice is sent once, the same again not.
TEST_F(InputSettingsLinkTest, BootSourceIsSentOncePerNewChoice)
{
    Connect({0, 0, 0, 55, 0, 0, 1, 0}, emulator::Bytes(8, 60));
    {
        std::scoped_lock lock(g_csQueue);
        g_SystemBlock[kSysItem8 + 1] = 2;
    }
    CDefSourceDlg dialog;
    Open(dialog);
    EXPECT_EQ(dialog.m_cbSource.GetCurSel(), -1);
    const std::size_t start = device.ReceivedFrames().size();
    Pick(dialog.m_cbSource, 1); // "AUX"
    EXPECT_TRUE(WaitUntil([&] { return device.SystemItem(8)[1] == 3; }));
    Pick(dialog.m_cbSource, 1);
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(SystemWritesSince(start, 8), 1);
}

// The second source chosen from the combo's popup and from the button's reaches item 2 byte 1, OFF as 255, each
// choice sent; the Wi-Fi reset is sent once, and the progress dialog covers the settings until the device is back.
TEST_F(InputSettingsLinkTest, AdvancedSettingSendsTheSecondSourceAndTheWifiReset)
{
    realLinkDialogs = true;
    Connect({0, 0, 0, 55, 0, 0, 1, 0}, {1, 1, 60, 60, 60, 60, 60, 60});
    CAdv_Seting dialog;
    dialog.m_pData = view->RecordTree();
    Open(dialog);
    EXPECT_EQ(g_pAdvSetDlg, &dialog);

    std::size_t start = device.ReceivedFrames().size();
    const UINT off = kCmdSecondSourceBase + kSourceOff;
    ChooseFromPopup(dialog.m_cbSource, off);
    EXPECT_TRUE(WaitUntil([&] { return device.SystemItem(2)[1] == 255; }, 30s));
    ChooseFromPopup(dialog.m_btnSource, off);
    EXPECT_TRUE(WaitUntil([&] { return SystemWritesSince(start, 2) == 2; }, 30s));
    EXPECT_EQ(device.SystemItem(2)[1], 255);

    ASSERT_TRUE(Quiet());
    start = device.ReceivedFrames().size();
    ASSERT_TRUE(dialog.m_btnWifiReset.isEnabled());
    Click(dialog.m_btnWifiReset);
    EXPECT_TRUE(WaitUntil([&] { return SystemWritesSince(start, frame::kSysNetworkReset) == 1; }, 30s));
    EXPECT_FALSE(dialog.isEnabled());
    // The worker waits for the restarted device and sends nothing meanwhile; its stop takes the reset away.
    view->StopIoThread(TRUE);
    EXPECT_EQ(SystemWritesSince(start, frame::kSysNetworkReset), 1);
    EXPECT_FALSE(dialog.m_btnWifiReset.isEnabled());
}

// Left and Right move round the shown edits; Enter and Escape close neither dialog.
TEST_F(InputSettingsLinkTest, KeysMoveRoundTheEditsAndNeverClose)
{
    Connect({0, 0, 0, 55, 0, 0, 1, 0}, emulator::Bytes(8, 60));
    CInputSourceVolume volumes;
    Open(volumes);
    const struct {
        UINT from;
        int key;
        UINT to;
    } moves[] = {{2821, Qt::Key_Left, 2819}, {2822, Qt::Key_Right, 2818}, {2819, Qt::Key_Right, 2821}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.from);
        volumes.GetDlgItem(m.from)->setFocus();
        Press(*volumes.GetDlgItem(m.from), m.key);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), volumes.GetDlgItem(m.to));
    }
    CInputNoise noise;
    Open(noise);
    for (QWidget* dialog : {static_cast<QWidget*>(&volumes), static_cast<QWidget*>(&noise)})
        for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
            SCOPED_TRACE(key);
            dialog->activateWindow();
            Press(QApplication::focusWidget() ? *QApplication::focusWidget() : *dialog, key);
            Press(*dialog, key);
            EXPECT_TRUE(dialog->isVisible());
        }
}

} // namespace

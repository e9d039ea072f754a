// Connection management on the main view against the device emulator: the watchdog's report connects over TCP
// and the view mirrors the device; a device that falls silent is closed once and reported; the connect button's
// popups by the number of free USB devices and the network's reachability; the empty reply's close and box.
#include "LinkedViewFixture.h"

#include "controls/ControlTestSupport.h"
#include "device/link/LinkMessages.h"
#include "device/net/DeviceIp.h"
#include "device/protocol/DeviceMessages.h"
#include "device/usb/HidPaths.h"
#include "model/image/PresetImage.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "model/text/TextFields.h"

#include <QDir>
#include <QMenu>
#include <QTimer>

using namespace view_test;

namespace {

// The button faces compared with ShownFace for the English online and offline states.
constexpr UINT kEnglishOnline = 8743, kEnglishOffline = 8753;

class ViewConnectionTest : public LinkedViewFixture {
protected:
    // Presses the connect button; when a popup shows, records its items and picks the one with the text.
    QStringList PressConnect(const QString& pick = {})
    {
        QStringList offered;
        // Fires inside the popup's loop, once the click has opened it. With no popup it returns
        // and nothing is offered.
        QTimer::singleShot(30, view.get(), [&] {
            QMenu* menu = view->ConnectPopup();
            if (!menu)
                return;
            QAction* chosen = nullptr;
            for (QAction* a : menu->actions()) {
                offered << a->text();
                if (a->text() == pick)
                    chosen = a;
            }
            // Return activates the chosen entry; Escape closes the popup without a choice. An
            // empty or unmatched pick therefore connects nothing.
            if (chosen)
                menu->setActiveAction(chosen);
            const int key = chosen ? Qt::Key_Return : Qt::Key_Escape;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(menu, &press);
        });
        controls_test::Click(view->m_btnConnect);
        QCoreApplication::processEvents();
        return offered;
    }
    void ExpectOffline()
    {
        EXPECT_EQ(view->Link().IsConnected(), 0);
        EXPECT_EQ(g_nLinkType, 0);
        EXPECT_EQ(g_bRecordChanges, 0);
        EXPECT_EQ(view->m_btnConnect.ShownFace(), kEnglishOffline);
        EXPECT_EQ(view->m_stcLinkStatus.GetWindowText(), QStringLiteral("Not connected devices"));
        EXPECT_TRUE(view->m_stcLinkStatus.IsBlinking());
        // The status text is set and blinks, but is never shown.
        EXPECT_FALSE(view->m_stcLinkStatus.isVisible()) << "the caption stays hidden; the button shows the state";
    }
};

} // namespace

TEST_F(ViewConnectionTest, WatchdogConnectsTheViewMirrorsTheDeviceAndASilentDeviceIsClosedOnceAndReconnected)
{
    // Items 2 and 5 hold the sources and the master level. The status answer below repeats their
    // 3, 1 and 45, so a status poll agrees with the items.
    device.SetSystemItem(2, {3, 1, 0, 0, 0, 0, 0, 0});
    device.SetSystemItem(5, {45, 0, 0, 0, 0, 0, 1, 0});
    // Items 10 and 11 hold the codes 1 to 12, the same codes the output records get below.
    device.SetSystemItem(10, {1, 2, 3, 4, 5, 6, 7, 8});
    device.SetSystemItem(11, {9, 10, 11, 12, 0, 0, 0, 0});
    for (int i = 0; i < kOutputCount; ++i) // the device's output records carry the same codes
        device.SetImageBytes(0, kOutputBlockOffset(i) + kOutItemMain * kItemSize + kOutMainSpeaker, {std::uint8_t(i + 1)});
    device.SetImageBytes(0, kPresetNameOffset, {'S', 't', 'a', 'g', 'e', 0});
    emulator::Bytes status(20, 0);
    status[0] = 3, status[1] = 1, status[8] = 45, status[14] = 1;
    device.SetStatus(status);
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());

    EXPECT_EQ(g_nLinkType, 2);
    EXPECT_EQ(g_bRecordChanges, 1);
    // Over the network, connecting stops the watchdog's ping timer.
    EXPECT_FALSE(view->Link().m_NetSocket.IsPingRunning()) << "a network connect stops the watchdog's timer";
    EXPECT_EQ(view->m_cbInputSource.GetCurSel(), 2) << "AUX";
    EXPECT_EQ(view->m_cbMixerSource.GetCurSel(), 2) << "Hi.Level";
    EXPECT_EQ(gain->step, 45);
    EXPECT_EQ(gain->muted, FALSE);
    for (int i = 0; i < kOutputCount; ++i)
        EXPECT_EQ(view->RecordTree()->GetOutData(i)->GetSpeakerType(), i + 1) << "output " << i;
    for (int i = 0; i < 10; ++i)
        EXPECT_GE(strips[std::size_t(i)]->Count("ShowSpeakerType"), 1) << "strip " << i;
    EXPECT_EQ(view->m_btnPresetName.GetWindowText(), QStringLiteral("Stage"));
    EXPECT_EQ(view->m_btnConnect.ShownFace(), kEnglishOnline);
    EXPECT_EQ(view->m_stcLinkStatus.GetWindowText(), QStringLiteral("Connected device"));
    EXPECT_FALSE(view->m_stcLinkStatus.IsBlinking());
    EXPECT_TRUE(boxes.Requests().empty());

    // A device that stops answering. The view must close the link within 30 seconds.
    device.SetFault(emulator::Fault::Silence, -1);
    ASSERT_TRUE(WaitUntil([&] { return view->Link().IsConnected() == 0 && g_nLinkType == 0; }, 30s));
    platform::SendMessage(view->GetSafeHwnd(), WM_LINK_LOST, 0, 2); // a later copy finds the link closed
    // One box only: the duplicate loss notice above is not reported again.
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Connection failure!")});
    EXPECT_EQ(view->Link().m_Command.GetCount(), 0);
    EXPECT_FALSE(view->Link().HasIoThread());
    // Only the full stop restarts the watchdog's ping, so a silent device can be found again.
    EXPECT_TRUE(view->Link().m_NetSocket.IsPingRunning()) << "the full stop restarts the watchdog";
    ExpectOffline();

    device.SetFault(emulator::Fault::None, 0);
    // A value the connect must clear. Seeing it turn to 0 proves that this connect set it.
    g_bySys98Value = 0x77;
    PressConnect();
    EXPECT_TRUE(WaitUntil([&] { return g_bRecordChanges == 1 && g_bySys98Value == 0; }, 20s));
    EXPECT_EQ(g_nLinkType, 2);
    EXPECT_EQ(view->m_btnConnect.ShownFace(), kEnglishOnline);
}

TEST_F(ViewConnectionTest, NoDeviceAndNoNetworkOnlyShowsTheMessage)
{
    StartView();
    // With no free USB device and no network, no popup opens, so nothing is offered.
    EXPECT_TRUE(PressConnect().isEmpty());
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("No connection can be opened")});
    // The message closes itself after 2000 ms.
    EXPECT_EQ(boxes.Requests()[0].timeoutMs, 2000);
    EXPECT_EQ(g_nLinkType, 0);
    EXPECT_FALSE(view->Link().HasIoThread());
}

TEST_F(ViewConnectionTest, OneUsbDeviceAndTheNetworkOfferUsbAndWifiAndWifiConnectsOverTcp)
{
    hid.AddDevice("/dev/hidraw3");
    StartView();
    ASSERT_TRUE(MakeReachableWithoutConnecting());
    g_bySys98Value = 0x77;
    // A single USB device is offered as plain "USB", without a number.
    EXPECT_EQ(PressConnect(QStringLiteral("WIFI")), (QStringList{"USB", "WIFI"}));
    EXPECT_EQ(g_nLinkType, 2);
    EXPECT_TRUE(WaitUntil([&] { return g_bRecordChanges == 1 && g_bySys98Value == 0; }, 20s));
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(ViewConnectionTest, ThreeUsbDevicesAndTheNetworkOfferNumberedEntriesAndTheAddress)
{
    hid.AddDevice("/dev/hidraw1");
    // Only the second path has the emulator behind it, so only choosing USB2 can get an answer.
    hid.AddDevice("/dev/hidraw2", 0x0483, 0x5750, 0x0200, &device);
    hid.AddDevice("/dev/hidraw3");
    StartView();
    ASSERT_TRUE(MakeReachableWithoutConnecting());
    EXPECT_EQ(PressConnect(QStringLiteral("USB2")), (QStringList{"USB1", "USB2", "USB3", DeviceIp()}));
    EXPECT_EQ(g_nLinkType, 1);
    EXPECT_EQ(g_strHidPath, QStringLiteral("/dev/hidraw2"));
    ASSERT_TRUE(WaitUntil([&] { return g_bRecordChanges == 1; }, 20s)) << "the device behind USB2 answered";
    // A path in use is marked as taken, so other instances skip it.
    EXPECT_FALSE(view->Usb().IsUsbPathFree(QStringLiteral("/dev/hidraw2"))) << "marked in use for other instances";

    // Pressing while connected closes the USB link and releases the path.
    PressConnect();
    EXPECT_EQ(hid.OpenHandles("/dev/hidraw2"), 0);
    EXPECT_TRUE(view->Usb().IsUsbPathFree(QStringLiteral("/dev/hidraw2")));
    EXPECT_TRUE(boxes.Requests().empty());
    ExpectOffline();
}

TEST_F(ViewConnectionTest, APressWhileConnectedDisconnectsSilently)
{
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    PressConnect();
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_FALSE(view->Link().HasIoThread());
    EXPECT_FALSE(view->Link().m_NetSocket.IsOpen());
    ExpectOffline();
}

TEST_F(ViewConnectionTest, NoticesPostedBeforeThePressedCloseLeaveTheLinkClosed)
{
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    PressConnect();
    // The idle link's status poll may still be queued when the worker stops; the next open empties the queue.
    const int leftByTheClose = view->Link().m_Command.GetCount();
    // The worker may have posted these just before it was stopped: they reach the view after the close.
    platform::SendMessage(view->GetSafeHwnd(), WM_DEV_VERSION_RECEIVED); // the device's accepted identity
    platform::SendMessage(view->GetSafeHwnd(), WM_DEV_OUTPUT_MAP_RECEIVED, 0);
    EXPECT_EQ(view->Link().m_Command.GetCount(), leftByTheClose) << "nothing is queued for a closed link";
    EXPECT_TRUE(boxes.Requests().empty());
    ExpectOffline();
}

TEST_F(ViewConnectionTest, AnEmptyReplyClosesTheLinkAndAsksForAnUpdateAlsoWhileDisconnected)
{
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    // Every reply from now on is empty. The link must close and ask for a firmware update.
    device.SetFault(emulator::Fault::EmptyReply, -1);
    ASSERT_TRUE(WaitUntil([&] { return !boxes.Requests().empty(); }, 20s));
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Please Update the Firmware!")});
    // This box's timeout is 2001 ms, not the 2000 ms of the no-connection message.
    EXPECT_EQ(boxes.Requests()[0].timeoutMs, 2001);
    ExpectOffline();

    // The same notice arriving while disconnected still shows the box a second time.
    platform::SendMessage(view->GetSafeHwnd(), WM_DEV_EMPTY_REPLY);
    EXPECT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[1].text, QStringLiteral("Please Update the Firmware!"));
}

TEST_F(ViewConnectionTest, TopBarPicturesConnectedAndNotConnectedInEnglishAndChinese)
{
    struct Case {
        int locale;
        const char* name;
    };
    for (const Case& c : {Case{platform::kLocaleEnglishUS, "en"}, Case{platform::kLocaleChineseSimplified, "zh"}}) {
        // With no stored language, Start picks the locale passed in.
        store.DeleteKey(CRegistrySettings::kDspMcuKey); // a first run: the language is the system's
        Start(c.locale, false);
        // Stops the first USB timer from firing between the pictures.
        view->KillTimer(kFirstUsbTimer);
        for (BOOL connected : {TRUE, FALSE}) {
            g_bRecordChanges = connected;
            view->ShowConnectionState(connected);
            QCoreApplication::processEvents();
            // The full width of the view, down to 12 pixels below the connect button.
            const QRect bar(0, 0, view->width(), view->m_btnConnect.geometry().bottom() + 12);
            const QImage picture = view->grab(bar).toImage();
            // Pictures are saved for inspection; a failed save fails the test.
            QDir().mkpath(VRQA_ARTIFACT_DIR);
            const QString file = QStringLiteral("%1/main_view_topbar_%2_%3.png")
                                     .arg(VRQA_ARTIFACT_DIR, c.name, connected ? "connected" : "offline");
            EXPECT_TRUE(picture.save(file));
        }
        EXPECT_EQ(view->m_stcLinkStatus.GetWindowText(),
                  c.locale == platform::kLocaleEnglishUS ? QStringLiteral("Not connected devices") : QStringLiteral("未连接设备"));
        // The next locale's Start builds a new view.
        view.reset();
    }
}

TEST_F(ViewConnectionTest, ALossDuringAnUpdateReportsTheUpdateFailedThenTheConnectionFailure)
{
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    // Marks a firmware update as running when the loss arrives.
    g_bFirmwareMode = 1;
    platform::SendMessage(view->GetSafeHwnd(), WM_LINK_LOST, 0, 2); // the cycle's time limit: handled alike
    // The update failure is reported first, then the connection failure.
    EXPECT_EQ(boxes.Texts(), (QStringList{"The firmware update failed", "Connection failure!"}));
    EXPECT_EQ(boxes.Requests()[0].timeoutMs, 2001);
    // The loss ends the update mode and empties the command queue.
    EXPECT_EQ(g_bFirmwareMode, 0);
    EXPECT_EQ(view->Link().m_Command.GetCount(), 0);
    ExpectOffline();
}

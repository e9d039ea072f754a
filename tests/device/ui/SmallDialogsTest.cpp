// The progress dialog's timer rules on injected ticks, the About box's identity line, the traffic monitor, the
// link-choice dialog and the port list, with screenshots of each in English and Chinese.
#include "DialogTestSupport.h"

#include "controls/progress/GradientProgressCtrl.h"
#include "controls/statics/FontStatic.h"
#include "device/link/LinkFlags.h"
#include "device/ui/ConnectDlg.h"
#include "device/ui/DisplayDlg.h"
#include "device/ui/LockDataDlg.h"
#include "device/ui/PortList.h"
#include "device/ui/VersionDlg.h"
#include "model/document/SessionState.h"
#include "model/image/PresetImage.h"
#include "platform/Messages.h"
#include "res/DeviceDialogTemplates.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cstring>

using dialog_test::LanguageScope;

namespace {

// Sends WM_TIMER with the dialog's own timer id synchronously, so each call is exactly one tick,
// with no real timer to wait for.
void Tick(CDisplayDlg& dlg)
{
    platform::SendMessage(dlg.GetSafeHwnd(), WM_TIMER, CDisplayDlg::kTimerId, 0);
}

// Clears g_bTransferring on scope exit, so an assertion that returns early does not leave the
// transfer flag set for later tests.
struct TransferGuard {
    ~TransferGuard() { g_bTransferring = 0; }
};

// Factory mode: while the transfer flag is set, the bar creeps on each tick and stops two below
// its upper bound. Once the flag clears, it keeps climbing past the bound plus 10, then shows the
// success caption and hides.
TEST(DisplayDlg, FactoryWaitCreepsToTheBoundMinusTwoAndLingersBeforeItsSuccessCaption)
{
    TransferGuard guard;
    QWidget owner, advanced;
    CDisplayDlg dlg(&owner);
    ASSERT_TRUE(dlg.Create());
    // The first covered window is disabled while the dialog shows and enabled again when it hides.
    // The second is nullptr here, so only the advanced window is checked.
    dlg.SetCoveredWindows(&advanced, nullptr);
    dlg.SetFactoryMode();
    g_bTransferring = 1;
    dlg.ShowProgress(FALSE);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(advanced.isEnabled()) << "the advanced-settings dialog is covered while it shows";
    EXPECT_TRUE(owner.isEnabled());

    // 200 ticks are more than the creep needs, so the position after them shows where it stops:
    // 110 - 2 = 108.
    for (int i = 0; i < 200; ++i)
        Tick(dlg);
    EXPECT_EQ(dlg.DataProgress().GetPos(), 108);
    EXPECT_EQ(dlg.DataProgress().GetUpper(), 110);

    g_bTransferring = 0;
    // Ticks are capped at 100, so a dialog that never hides fails the count instead of looping
    // forever.
    int ticks = 0;
    while (dlg.isVisible() && ticks < 100) {
        Tick(dlg);
        ++ticks;
    }
    // From 108 the shown position climbs past the upper bound plus 10: 13 steps, then the caption and the hide.
    EXPECT_EQ(ticks, 14);
    EXPECT_EQ(dlg.Caption()->GetWindowText(), QStringLiteral("Load factory default success"));
    EXPECT_TRUE(advanced.isEnabled());
    // Hiding ends factory mode, so the next ShowProgress follows the ordinary rules unless
    // SetFactoryMode is called again.
    EXPECT_FALSE(dlg.IsFactoryMode());
}

// Ordinary transfer: the caption colour changes on each tick and the bar never moves by itself.
// The first tick after the flag clears hides the dialog and leaves the end caption in the current
// language.
TEST(DisplayDlg, TickRulesOfAnOrdinaryTransfer)
{
    TransferGuard guard;
    struct Case {
        int language;
        // fromDialog picks the window that is disabled: TRUE leaves the owner enabled and disables
        // the program window, while FALSE disables the owner and leaves the program window
        // enabled.
        BOOL fromDialog;
        const char* title;
        const char* endCaption;
    };
    const Case cases[] = {
        {0, FALSE, "Data transmission", "End of data transmission"},
        {1, TRUE, "数据传输", "数据传输结束"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        LanguageScope language(c.language);
        QWidget owner, program;
        CDisplayDlg dlg(&owner);
        dlg.SetCoveredWindows(nullptr, &program);
        g_bTransferring = 1;
        dlg.ShowProgress(c.fromDialog);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(owner.isEnabled(), bool(c.fromDialog));
        EXPECT_EQ(program.isEnabled(), !c.fromDialog);
        // The colour is read before the first tick, so the comparison after it shows one blink
        // step.
        const COLORREF first = dlg.Caption()->GetTextColor();
        Tick(dlg);
        EXPECT_NE(dlg.Caption()->GetTextColor(), first) << "the caption blinks";
        EXPECT_EQ(dlg.DataProgress().GetPos(), 0) << "no creep outside factory mode";
        EXPECT_TRUE(dlg.isVisible());
        g_bTransferring = 0;
        Tick(dlg);
        EXPECT_FALSE(dlg.isVisible()) << "hidden at the first tick after the transfer";
        EXPECT_EQ(dlg.Caption()->GetWindowText(), QString::fromUtf8(c.endCaption));
        EXPECT_TRUE(owner.isEnabled());
        EXPECT_TRUE(program.isEnabled());
    }
}

// Positions set from a worker thread through IDataProgress must reach the on-screen bar. WaitUntil
// pumps events because the bar shows the value only after the GUI thread has processed it.
TEST(DisplayDlg, ParserPositionsReachTheBarOnTheGuiThread)
{
    CDisplayDlg dlg(nullptr);
    ASSERT_TRUE(dlg.Create());
    dlg.DataProgress().SetRange(0, 50);
    std::thread worker([&] {
        for (int i = 1; i <= 40; ++i)
            static_cast<IDataProgress&>(dlg.DataProgress()).SetPos(i);
    });
    // Joining first means every SetPos has been issued before the wait, so 40 is the last value
    // the bar can reach.
    worker.join();
    EXPECT_TRUE(dialog_test::WaitUntil([&] { return dlg.ProgressBar()->GetPos() == 40; }));
    EXPECT_EQ(dlg.ProgressBar()->GetUpper(), 50);
}

// The identity line is the label plus the device version field, trimmed of spaces and cut to at
// most 11 characters. An empty or all-space field leaves only the label and its trailing space.
TEST(VersionDlg, IdentityLineKeepsOnlyTheFieldsTrimmedText)
{
    struct Case {
        const char* field;
        int language;
        const char* shown;
    };
    const Case cases[] = {
        {"", 0, "Device version "},             // no device ever connected
        {"            ", 0, "Device version "}, // a rejected device: spaces
        {" VRQA730 V2", 0, "Device version VRQA730 V2"},
        {"ABCDEFGHIJKL", 0, "Device version ABCDEFGHIJK"}, // 11 characters at most
        {"", 1, "设备版本 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        LanguageScope language(c.language);
        // The buffer is zeroed before each copy because memcpy writes no terminator. A longer
        // earlier value would otherwise show past the end of the new one.
        std::memset(g_DeviceVersion, 0, kDeviceVersionSize);
        std::memcpy(g_DeviceVersion, c.field, std::strlen(c.field));
        // The dialog is created for each case, although the text is read through a static. This
        // way, building the dialog with that field is exercised too.
        CVersionDlg dlg;
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(CVersionDlg::DeviceVersionText(), QString::fromUtf8(c.shown));
    }
    std::memset(g_DeviceVersion, 0, kDeviceVersionSize);
    // The software version line is expected to give the same text for variants 1 and 2.
    g_nDeviceVariant = 1;
    EXPECT_EQ(CVersionDlg::SoftwareVersionText(), QStringLiteral("Software version DURE-ZU1.02"));
    g_nDeviceVariant = 2;
    EXPECT_EQ(CVersionDlg::SoftwareVersionText(), QStringLiteral("Software version DURE-ZU1.02"));
}

// Enter on the Quit button leaves the dialog open, while a click closes it with result 1.
TEST(VersionDlg, QuitClosesItAndEnterDoesNot)
{
    CVersionDlg dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.show();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dlg.GetDlgItem(res::kIdVersionQuit), &enter);
    EXPECT_TRUE(dlg.isVisible());
    dialog_test::Click(dlg.GetDlgItem(res::kIdVersionQuit));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), 1);
}

// In AppendSent and AppendReceived, the second flag adds the time in brackets and the third ends
// the entry with a line break. Clear empties both panes at once.
TEST(LockDataDlg, PanesTakeTextWithTimeAndLineBreakAndClearTogether)
{
    CLockDataDlg dlg;
    dlg.ShowMonitor();
    dlg.AppendSent(QStringLiteral("A1 01"), FALSE, TRUE);
    dlg.AppendSent(QStringLiteral("A1 02"), TRUE, FALSE);
    dlg.AppendReceived(QStringLiteral("B1"), FALSE, FALSE);
    // Expected "A1 01\nA1 02 (...)": the first entry's break ends its line and the second gets its
    // time after a space. Only the brackets are checked because the time varies.
    const QString sent = dlg.GetDlgItemText(res::kIdLockSent);
    EXPECT_TRUE(sent.startsWith(QStringLiteral("A1 01\nA1 02 ("))) << sent.toStdString();
    EXPECT_TRUE(sent.endsWith(QLatin1Char(')')));
    EXPECT_EQ(dlg.GetDlgItemText(res::kIdLockReceived), QStringLiteral("B1"));
    dialog_test::Click(dlg.GetDlgItem(res::kIdLockClear));
    EXPECT_TRUE(dlg.GetDlgItemText(res::kIdLockSent).isEmpty());
    EXPECT_TRUE(dlg.GetDlgItemText(res::kIdLockReceived).isEmpty());
}

// Each case gives the current link type, the radio clicked, the expected type and the expected
// unchanged flag. USB chosen while already on USB (1 to 1) sets the flag to 1. Choosing Wi-Fi
// gives type 2 and the serial port gives type 3, both leaving the flag at 0.
TEST(ConnectDlg, RadioStartsAtTheLinkTypeAndOkTakesTheChoice)
{
    struct Case {
        int current;
        UINT chosen;
        int type;
        int unchanged;
    };
    const Case cases[] = {{1, res::kIdConnectUsb, 1, 1}, {1, res::kIdConnectWifi, 2, 0}, {2, res::kIdConnectCom, 3, 0}};
    for (const Case& c : cases) {
        g_nLinkType = c.current;
        g_bLinkUnchanged = 0;
        CConnectDlg dlg;
        ASSERT_TRUE(dlg.Create());
        dlg.show();
        auto* combo = dlg.GetDlgItem(res::kIdConnectPort);
        // The port combo starts disabled for each starting type tested, and only the serial choice
        // (type 3) enables it.
        EXPECT_FALSE(combo->isEnabled()) << "the port list only for the serial link";
        dialog_test::Click(dlg.GetDlgItem(c.chosen));
        EXPECT_EQ(combo->isEnabled(), c.type == 3);
        dialog_test::Click(dlg.GetDlgItem(res::kIdConnectLink));
        EXPECT_EQ(g_nLinkType, c.type);
        EXPECT_EQ(g_bLinkUnchanged, c.unchanged);
    }
    // Both globals are restored, so later tests start with no link type.
    g_nLinkType = 0;
    g_bLinkUnchanged = 0;
}

// PortListTexts gives "NULL" alone for an empty list and otherwise the friendly names in order.
// PickPort returns the index of the remembered name, or else the first USB port, or else 0.
TEST(PortList, NamesAndTheEntryToSelect)
{
    auto port = [](const char* name, bool usb) {
        SerialPortInfo p;
        p.strFriendly = QString::fromUtf8(name);
        p.bUsb = usb;
        return p;
    };
    const std::vector<SerialPortInfo> ports{port("COM1", false), port("COM4", true), port("COM7", true)};
    EXPECT_EQ(PortListTexts({}), QStringList{QStringLiteral("NULL")});
    EXPECT_EQ(PortListTexts(ports), (QStringList{"COM1", "COM4", "COM7"}));
    EXPECT_EQ(PickPort(ports, QStringLiteral("COM7")), 2);    // remembered
    EXPECT_EQ(PickPort(ports, QStringLiteral("NULL")), 1);    // first USB
    // Neither port is USB and the remembered name is absent, so index 0 is picked.
    EXPECT_EQ(PickPort({port("COM1", false), port("COM2", false)}, QStringLiteral("COM9")), 0);
}

// Saves the progress, About, monitor and link-choice pictures in each language. Each block
// restores the globals it set before it ends.
TEST(Screenshot, SmallDialogsInEnglishAndChinese)
{
    TransferGuard guard;
    for (int language : {0, 1}) {
        LanguageScope scope(language);
        const QString suffix = language ? QStringLiteral("zh") : QStringLiteral("en");
        {
            CDisplayDlg dlg(nullptr);
            g_bTransferring = 1;
            dlg.ShowProgress(FALSE);
            dlg.DataProgress().SetRange(0, 100);
            dlg.DataProgress().SetPos(45);
            // Waits because the set position reaches the bar through the event queue. The result
            // is not asserted, since this test only captures pictures.
            dialog_test::WaitUntil([&] { return dlg.ProgressBar()->GetPos() == 45; });
            dialog_test::SaveShot(dlg, "device-progress-" + suffix + ".png");
            g_bTransferring = 0;
        }
        {
            std::memset(g_DeviceVersion, 0, kDeviceVersionSize);
            // Copies exactly the string's 10 characters. The buffer was zeroed just before, so the
            // field stays terminated.
            std::memcpy(g_DeviceVersion, "VRQA730-A1", 10);
            CVersionDlg dlg;
            ASSERT_TRUE(dlg.Create());
            dlg.show();
            dialog_test::SaveShot(dlg, "device-about-" + suffix + ".png");
            std::memset(g_DeviceVersion, 0, kDeviceVersionSize);
        }
        {
            CLockDataDlg dlg;
            dlg.ShowMonitor();
            dlg.AppendSent(QStringLiteral("A1 01 00 09 36"), FALSE, TRUE);
            dlg.AppendReceived(QStringLiteral("B1 01 00 09 36"), FALSE, TRUE);
            dialog_test::SaveShot(dlg, "device-monitor-" + suffix + ".png");
        }
        {
            g_nLinkType = 2;
            CConnectDlg dlg;
            ASSERT_TRUE(dlg.Create());
            dlg.show();
            dialog_test::SaveShot(dlg, "device-link-" + suffix + ".png");
            g_nLinkType = 0;
        }
    }
}

} // namespace

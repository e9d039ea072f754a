// The firmware update dialog opened over the main view: the view closes its link, reopens it over TCP in
// firmware-update mode, and closes it when the emulator's loader has taken the whole update; a final reconnect
// attempt that cannot reach the device reports the failure.
#include "LinkedViewFixture.h"

#include "controls/ControlTestSupport.h"
#include "controls/statics/TransparentStatic.h"
#include "device/FirmwareTestSupport.h"
#include "device/firmware/UpgradeFilePath.h"
#include "device/ui/UpgradeDlg.h"
#include "res/DeviceDialogTemplates.h"
#include "support/emulator/EmulatorLoader.h"

#include <QLineEdit>

using namespace view_test;

namespace {

class ViewUpdateLinkTest : public LinkedViewFixture {
protected:
    void TearDown() override
    {
        dlg.reset();
        g_strUpgradeFile.clear();
        LinkedViewFixture::TearDown();
    }

    QTemporaryDir files;
    emulator::EmulatorLoader loader{device};
    std::unique_ptr<CUpgradeDlg> dlg;
};

} // namespace

TEST_F(ViewUpdateLinkTest, ATcpUpdateOverTheViewEndsInSuccessWithTheLinkClosed)
{
    const QByteArray mcu = firmware_test::Pattern(4 + 150, 40);
    const QString path = firmware_test::WriteFile(files, QStringLiteral("update.bin"), firmware_test::LongFile(&mcu));
    loader.RestartAfterEnd(true);
    StartView();
    view->Firmware().SetTimingForTesting(firmware_test::FastTiming());
    ASSERT_TRUE(ConnectThroughWatchdog());

    dlg = std::make_unique<CUpgradeDlg>(*view);
    ASSERT_TRUE(dlg->Create());
    dlg->show();
    static_cast<QLineEdit*>(dlg->GetDlgItem(res::kIdUpgradeFile))->setText(path);
    controls_test::Click(*dlg->GetDlgItem(res::kIdUpgradeStart));
    EXPECT_EQ(g_bFirmwareMode, 1) << "the link reopened in firmware-update mode";
    EXPECT_EQ(g_nLinkType, 2);

    ASSERT_TRUE(WaitUntil([&] { return boxes.Texts().contains(QStringLiteral("Update successfully")); }, 60s));
    EXPECT_TRUE(loader.Finished());
    EXPECT_TRUE(loader.Problems().empty());
    EXPECT_EQ(g_bFirmwareMode, 0);
    EXPECT_EQ(g_nLinkType, 0);
    EXPECT_FALSE(view->Link().HasIoThread());
    EXPECT_FALSE(view->Link().m_NetSocket.IsOpen());
    EXPECT_EQ(view->m_btnConnect.ShownFace(), 8753u) << "not connected";
    EXPECT_TRUE(WaitUntil([&] { return dlg->StatusLine()->GetText() == QStringLiteral("Update successfully"); }));
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Update successfully")});
}

TEST_F(ViewUpdateLinkTest, AFinalReconnectThatCannotReachTheDeviceReportsTheFailure)
{
    StartView();
    g_nLinkType = 2;
    g_bFirmwareMode = 1;
    EXPECT_EQ(view->UpdateReconnectStep(TRUE), 0);
    EXPECT_EQ(g_bFirmwareMode, 1) << "still trying";
    EXPECT_TRUE(boxes.Requests().empty());

    EXPECT_EQ(view->UpdateReconnectStep(FALSE), 0);
    EXPECT_EQ(g_bFirmwareMode, 0);
    QCoreApplication::processEvents(); // WM_FIRMWARE_FAILED
    EXPECT_EQ(boxes.Texts(), (QStringList{"Connection failure!", "The firmware update failed"}));
    EXPECT_EQ(boxes.Requests()[1].timeoutMs, 2001);
}

// The advanced setting dialog alone over a recording view: its controls on the template inside its background, the
// byte or record each value edit writes and how it goes out, the output list's marks, the address it applies, its
// keys, the view's pointer to it, and its pictures in English and Chinese.
#include "SettingsDialogFixture.h"

#include "device/net/Net_Socket.h"
#include "editors/input/Adv_Seting.h"
#include "model/image/PresetImage.h"
#include "model/records/KTV_Data.h"
#include "model/records/LinkGroups.h"
#include "model/records/PumpRequests.h"
#include "model/records/RecordFlags.h"
#include "model/records/ViewState.h"
#include "model/speakers/SpeakerPairs.h"
#include "res/InputSettingsTemplates.h"
#include "support/LanguageScope.h"

#include <algorithm>
#include <numeric>

using namespace input_test;

namespace {

class AdvSetingTest : public SettingsDialogFixture {
protected:
    void SetUp() override
    {
        SettingsDialogFixture::SetUp();
        std::iota(std::begin(g_LinkGroupTable), std::end(g_LinkGroupTable), 0);
        g_bLRLinked = 0;
        g_bSendSys8Pending = 0;
    }
    void TearDown() override
    {
        std::iota(std::begin(g_LinkGroupTable), std::end(g_LinkGroupTable), 0);
        g_bLRLinked = 0;
        g_bSendSys8Pending = 0;
        g_bRecordChanges = 0;
        SettingsDialogFixture::TearDown();
    }
    void OpenDialog(CAdv_Seting& dialog)
    {
        dialog.m_pData = view.tree;
        Open(dialog);
    }
    // Clicked, typed over and committed with Enter, as the user does; what the click itself reported is forgotten.
    void Commit(QLineEdit& edit, const QString& text)
    {
        Click(edit);
        Drain();
        edit.selectAll();
        view.calls.clear();
        g_bSendSys8Pending = 0;
        Type(text);
        Key(Qt::Key_Return);
        Drain();
    }
    static void ClickRow(CAdv_Seting& dialog, int row)
    {
        CRect rect;
        ASSERT_TRUE(dialog.m_list.GetItemRect(row, &rect));
        const CPoint at = rect.CenterPoint();
        Click(dialog.m_list, QPoint(at.x, at.y));
        Drain();
    }
};

TEST_F(AdvSetingTest, ControlsStandOnTheTemplateInsideTheBackground)
{
    CAdv_Seting dialog;
    OpenDialog(dialog);
    ExpectAtTemplatePlaces(dialog, res::kDlgAdvSetting, 6, 14);
    EXPECT_EQ(dialog.size(), QSize(888, 362));
    ExpectInside(dialog, QSize(888, 362));
    EXPECT_EQ(dialog.m_list.GetItemCount(), CAdv_Seting::kListRows);
    EXPECT_EQ(dialog.windowTitle(), "Advanced Setting");
}

// Each value edit stores its byte and marks its item for the change pump; the threshold only when it changed.
TEST_F(AdvSetingTest, EachSystemByteIsStoredAndMarkedForThePump)
{
    g_SystemBlock[kSysItem5 + 3] = 55;
    CAdv_Seting dialog;
    OpenDialog(dialog);
    const struct {
        CAdv_Seting::Pair pair;
        const char* typed;
        int byte, value;
        bool item8;
    } cases[] = {
        {CAdv_Seting::kItem5Byte5, "-30", kSysItem5 + 5, 90, false},
        {CAdv_Seting::kItem8Byte5, "-20", kSysItem8 + 5, 100, true},
        {CAdv_Seting::kItem8Byte7, "12", kSysItem8 + 7, 12, true},
        {CAdv_Seting::kItem5Byte2, "0.75", kSysItem5 + 2, 75, false},
        {CAdv_Seting::kThreshold, "-60", kSysItem5 + 3, 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Commit(dialog.m_edit[c.pair], c.typed);
        EXPECT_EQ(g_SystemBlock[c.byte], c.value);
        EXPECT_EQ(g_bSendSys8Pending.load(), c.item8 ? 1 : 0);
        EXPECT_EQ(view.Count("SetSystemDataPending(1)"), c.item8 ? 0 : 1);
    }
    Commit(dialog.m_edit[CAdv_Seting::kThreshold], "-60");
    EXPECT_EQ(view.Count("SetSystemDataPending(1)"), 0);
}

// The limiter edits the output of the clicked row; its value shows in both views.
TEST_F(AdvSetingTest, LimiterEditsTheOutputOfTheClickedRow)
{
    CAdv_Seting dialog;
    OpenDialog(dialog);
    ClickRow(dialog, 3);
    EXPECT_EQ(dialog.m_nRow, 3);
    EXPECT_EQ(dialog.m_curve.ShownOutputIndex(), 3);
    EXPECT_EQ(dialog.m_list.GetItemText(3, 2), "Edit");
    EXPECT_EQ(dialog.m_list.GetItemText(0, 2), "");

    Commit(dialog.m_edit[CAdv_Seting::kLimitRelease], "300");
    EXPECT_EQ(view.tree->GetOutData(3)->GetLimitRelease(), 300);
    EXPECT_NE(view.tree->GetOutData(0)->GetLimitRelease(), 300);
    Commit(dialog.m_edit[CAdv_Seting::kLimitValue], "-10");
    EXPECT_EQ(dialog.m_spin[CAdv_Seting::kLimitValue2].GetPos(), dialog.m_spin[CAdv_Seting::kLimitValue].GetPos());
    EXPECT_EQ(dialog.m_spin[CAdv_Seting::kLimitValue].GetPos(), 200);
}

// Linked outputs beyond the eight rows (outputs 9-12) are never addressed: the partner row's red mark stays the one
// coloured cell, through a refresh too.
TEST_F(AdvSetingTest, LinkMarksStayOnTheEightRows)
{
    g_bLRLinked = 1;
    for (int output : {2, 9, 11})
        g_LinkGroupTable[output] = 0;
    CAdv_Seting dialog;
    OpenDialog(dialog);
    for (int refresh = 0; refresh < 2; ++refresh) {
        SCOPED_TRACE(refresh);
        EXPECT_EQ(dialog.m_list.GetItemCount(), CAdv_Seting::kListRows);
        EXPECT_EQ(dialog.m_list.GetItemText(0, 2), "Edit");
        EXPECT_EQ(dialog.m_list.GetItemText(2, 2), "Edit");
        EXPECT_EQ(dialog.m_list.GetItemText(2, 3), "Link");
        EXPECT_EQ(dialog.m_list.CellBkColour(2, 3), std::optional<COLORREF>(0x0000FF));
        dialog.RefreshAll();
    }
    ClickRow(dialog, 5);
    EXPECT_EQ(dialog.m_list.GetItemText(2, 3), "");
    EXPECT_EQ(dialog.m_list.GetItemText(5, 2), "Edit");
}

// Enter and Tab walk the ring of edits (the threshold on to the address, the address on to the port, the last edit
// round to the first); Enter and Escape never close the dialog.
TEST_F(AdvSetingTest, KeysWalkTheEditsAndNeverClose)
{
    CAdv_Seting dialog;
    OpenDialog(dialog);
    const struct {
        UINT from;
        int key;
        UINT to;
    } moves[] = {{res::kIdAdvThresholdEdit, Qt::Key_Return, res::kIdAdvIp},
                 {res::kIdAdvIp, Qt::Key_Return, res::kIdAdvPort},
                 {res::kIdAdvLimit2Edit, Qt::Key_Tab, res::kIdAdvItem8Byte5Edit},
                 {res::kIdAdvItem8Byte5Edit, Qt::Key_Return, res::kIdAdvItem5Byte5Edit}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.from);
        dialog.GetDlgItem(m.from)->setFocus();
        Key(m.key);
        Drain();
        EXPECT_EQ(QApplication::focusWidget(), dialog.GetDlgItem(m.to));
    }
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        Key(key);
        Drain();
        EXPECT_TRUE(dialog.isVisible());
    }
}

// Only a whole dotted IPv4 address can be typed and applied; the port is kept within 1-65535.
TEST_F(AdvSetingTest, AddressIsAppliedWholeWithItsPort)
{
    const QString savedIp = DeviceIp();
    const int savedPort = g_nDevicePort;
    SetDeviceAddress(QStringLiteral("127.0.0.1"), 8899);
    CAdv_Seting dialog;
    OpenDialog(dialog);
    EXPECT_EQ(dialog.m_editIp->text(), "127.0.0.1");
    EXPECT_EQ(dialog.m_editPort.text(), "8899");
    EXPECT_FALSE(dialog.m_btnApply.isEnabled());

    dialog.m_editIp->setFocus();
    dialog.m_editIp->selectAll();
    Type("x127.0.0.9");
    EXPECT_EQ(dialog.m_editIp->text(), "127.0.0.9");
    EXPECT_TRUE(dialog.m_btnApply.isEnabled());
    Commit(dialog.m_editPort, "70000");
    EXPECT_EQ(dialog.m_editPort.text(), "65535");
    Click(dialog.m_btnApply);
    Drain();
    EXPECT_EQ(DeviceIp(), "127.0.0.9");
    EXPECT_EQ(g_nDevicePort.load(), 65535);
    EXPECT_FALSE(dialog.m_btnApply.isEnabled());

    // A part of an address is not applied.
    dialog.m_editIp->setFocus();
    dialog.m_editIp->selectAll();
    Type("127.0");
    Click(dialog.m_btnApply);
    EXPECT_EQ(DeviceIp(), "127.0.0.9");
    SetDeviceAddress(savedIp, savedPort);
}

// The buttons' sends and settings, and the view's pointer set while the dialog is open and cleared when it goes.
TEST_F(AdvSetingTest, ButtonsReachTheViewWhichSeesTheDialogOnlyWhileItLives)
{
    g_bRecordChanges = 0;
    g_nLineSet = 1;
    {
        CAdv_Seting dialog;
        OpenDialog(dialog);
        EXPECT_EQ(g_pAdvSetDlg, &dialog);
        EXPECT_EQ(view.advancedDialog, &dialog);
        EXPECT_FALSE(dialog.m_btnWifiReset.isEnabled());
        dialog.EnableConnectButton(TRUE);
        Click(dialog.m_btnWifiReset);
        EXPECT_EQ(view.Count("SendSystemCommand(65,0)"), 1);

        EXPECT_TRUE(dialog.m_btnCurveLine.GetCheck());
        Click(dialog.m_btnCurveLine);
        EXPECT_EQ(g_nLineSet, 0);
        EXPECT_FALSE(dialog.m_btnCurveLine.GetCheck());
        EXPECT_EQ(view.Count("SaveLineSet"), 1);
        Click(dialog.m_btnCurveLine);
        EXPECT_EQ(g_nLineSet, 1);
    }
    EXPECT_EQ(g_pAdvSetDlg, nullptr);
    EXPECT_EQ(view.advancedDialog, nullptr);
}

TEST_F(AdvSetingTest, PicturesInEnglishAndChinese)
{
    g_bLRLinked = 1;
    g_LinkGroupTable[1] = 0;
    g_bRecordChanges = 1;
    const std::pair<int, const char*> languages[] = {{0, "en"}, {1, "zh"}};
    for (const auto& [language, suffix] : languages) {
        testing_support::LanguageScope scope(language);
        CAdv_Seting dialog;
        OpenDialog(dialog);
        Save(dialog, QString("advanced_setting_%1.png").arg(suffix));
    }
}

} // namespace

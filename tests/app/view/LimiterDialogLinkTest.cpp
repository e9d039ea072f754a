// The limiter and compressor dialog over the view's record tree, the view connected to the emulated device: the
// limiter attack and release of an output and the noise gate of music input 1 reach the device's memory; the other
// values live on screen; a linked output is only shown again.
#include "LinkedViewFixture.h"
#include "ViewInput.h"

#include "app/view/ViewPageFactory.h"
#include "editors/output/CurSYSDlg.h"
#include "model/image/ByteOrder.h"
#include "model/image/PresetImage.h"
#include "model/records/KTV_Data.h"
#include "model/records/LinkGroups.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <algorithm>
#include <iterator>

using namespace view_test;

namespace {

using V = CCurSYSDlg::Value;

class LimiterDialogLinkTest : public LinkedViewFixture {
protected:
    void SetUp() override
    {
        LinkedViewFixture::SetUp();
        std::copy(std::begin(g_LinkGroupTable), std::end(g_LinkGroupTable), savedLinks);
    }
    void TearDown() override
    {
        dialog.reset();
        std::copy(std::begin(savedLinks), std::end(savedLinks), g_LinkGroupTable);
        LinkedViewFixture::TearDown();
    }

    CCurSYSDlg& Open()
    {
        dialog = std::make_unique<CCurSYSDlg>();
        dialog->m_pData = view->RecordTree();
        EXPECT_TRUE(dialog->Create());
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(WaitUntil([&] { return dialog->isActiveWindow(); }));
        return *dialog;
    }
    static void Key(QWidget& w, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
    }
    // Typed into the edit and committed with Enter, as the user would.
    void Enter(CNumEdit& edit, const QString& text)
    {
        Click(edit);
        ASSERT_TRUE(edit.hasFocus());
        edit.selectAll();
        Type(edit, text);
        Key(edit, Qt::Key_Return);
    }
    int DeviceWord(int output, int itemByte) const
    {
        const auto image = device.Image(0);
        return GetU16(image.data() + kItemOffset(kOutputBlockOffset(output), kOutItemMixLimiter) + itemByte);
    }

    std::unique_ptr<CCurSYSDlg> dialog;
    int savedLinks[kOutputCount] = {};
};

TEST_F(LimiterDialogLinkTest, LimiterTimesAndNoiseGateReachTheDevice)
{
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    CCurSYSDlg& dlg = Open();
    CKTV_Data& tree = *view->RecordTree();

    // CH2 is output 1: "5" ms is attack code 11.
    Enter(dlg.Edit(V::kLimitAttack, 1), "5");
    EXPECT_TRUE(dlg.isVisible()) << "Enter never closes the dialog";
    EXPECT_EQ(dlg.Edit(V::kLimitAttack, 1).text(), "5ms");
    EXPECT_TRUE(WaitUntil([&] { return DeviceWord(1, kOutLimiterAttack) == 11; }));

    Enter(dlg.Edit(V::kLimitRelease, 1), "5000");
    EXPECT_EQ(tree.GetOutData(1)->GetLimitRelease(), 4950);
    EXPECT_TRUE(WaitUntil([&] { return DeviceWord(1, kOutLimiterRelease) == 4950; }));

    // -100 dB is gate value 20, in music input 1's item 33 byte 0.
    Enter(dlg.NoiseGateEdit(), "-100");
    EXPECT_EQ(tree.GetMusicInData(0)->GetThreshold(), 20);
    const int gateByte = kItemOffset(kMusicBlockOffset(0), kMusicItemGate);
    EXPECT_TRUE(WaitUntil([&] { return device.Image(0)[std::size_t(gateByte)] == 20; }));
    Key(dlg.Edit(V::kLimitAttack, 0), Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible()) << "Escape never closes the dialog";
    EXPECT_TRUE(Quiet());
}

// CH2 and CH5 linked: an attack edited in CH2 leaves output 4's record and bytes alone; CH5 shows its own attack
// again, while a ratio is copied across.
TEST_F(LimiterDialogLinkTest, LinkedOutputShowsItsOwnRecord)
{
    StartView();
    ASSERT_TRUE(ConnectThroughWatchdog());
    g_LinkGroupTable[1] = g_LinkGroupTable[4] = 0b10010;
    CCurSYSDlg& dlg = Open();
    const WORD ownAttack = view->RecordTree()->GetOutData(4)->GetLimitAttack();
    const int deviceAttack = DeviceWord(4, kOutLimiterAttack);
    const QString ownText = dlg.Edit(V::kLimitAttack, 4).text();
    dlg.Spin(V::kLimitAttack, 4).SetPos(ownAttack == 100 ? 101 : 100); // shown only, never stored

    Enter(dlg.Edit(V::kLimitAttack, 1), "20");
    EXPECT_TRUE(WaitUntil([&] { return DeviceWord(1, kOutLimiterAttack) == 26; }));
    EXPECT_TRUE(Quiet());
    EXPECT_EQ(view->RecordTree()->GetOutData(4)->GetLimitAttack(), ownAttack);
    EXPECT_EQ(DeviceWord(4, kOutLimiterAttack), deviceAttack);
    EXPECT_EQ(dlg.Edit(V::kLimitAttack, 4).text(), ownText);

    Key(dlg.Edit(V::kCompRatio, 1), Qt::Key_Up);
    EXPECT_EQ(dlg.Edit(V::kCompRatio, 4).text(), "1.1:1");
    EXPECT_EQ(dlg.Edit(V::kCompRatio, 2).text(), "1:1") << "an output outside the group";
}

// The compressor opens at its floor; a compressor level falls back to the limiter's (unstored) 0; the ratio shows
// and steps by its own rule.
TEST_F(LimiterDialogLinkTest, CompressorColumnAndRatioSteps)
{
    StartView();
    CCurSYSDlg& dlg = Open();
    for (int g = 0; g < CCurSYSDlg::kGroups; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(dlg.Edit(V::kCompLevel, g).text(), "-30.0dBu");
        EXPECT_EQ(dlg.Edit(V::kCompAttack, g).text(), "0.3ms");
        EXPECT_EQ(dlg.Edit(V::kCompRelease, g).text(), "50ms");
        EXPECT_EQ(dlg.Edit(V::kCompRatio, g).text(), "1:1");
        EXPECT_EQ(dlg.Graph(g).ScaleMode(), CCOM_EXT_LIMStatic::kLevelScaleMode);
        EXPECT_EQ(dlg.Graph(g).ShownOutputIndex(), g);
    }

    Enter(dlg.Edit(V::kCompLevel, 3), "0");
    EXPECT_EQ(dlg.Edit(V::kCompLevel, 3).text(), "-30.0dBu");
    EXPECT_EQ(dlg.Spin(V::kCompLevel, 3).GetPos(), 0);

    struct Shown {
        int value;
        const char* text;
    };
    for (const Shown& c : {Shown{1, "1:1"}, Shown{2, "1.1:1"}, Shown{11, "2.0:1"}, Shown{191, "20.0:1"}}) {
        dlg.Spin(V::kCompRatio, 0).SetPos(c.value);
        EXPECT_EQ(dlg.Edit(V::kCompRatio, 0).text(), c.text);
    }
    struct Step {
        int from, key, to;
    };
    CNumEdit& ratio = dlg.Edit(V::kCompRatio, 0);
    for (const Step& s : {Step{10, Qt::Key_Up, 11}, Step{11, Qt::Key_Up, 16}, Step{16, Qt::Key_Down, 11},
                          Step{11, Qt::Key_Down, 6}, Step{2, Qt::Key_Down, 1}, Step{1, Qt::Key_Down, 1},
                          Step{191, Qt::Key_Up, 191}}) {
        SCOPED_TRACE(testing::Message() << s.from << " " << s.key);
        dlg.Spin(V::kCompRatio, 0).SetPos(s.from);
        Key(ratio, s.key);
        EXPECT_EQ(dlg.Spin(V::kCompRatio, 0).GetPos(), s.to);
        EXPECT_EQ(dlg.m_nCompRatio, s.to);
    }
    Enter(ratio, "2.5");
    EXPECT_EQ(dlg.m_nCompRatio, 16) << "a typed ratio is read back as shown";
    EXPECT_EQ(ratio.text(), "2.5:1");
}

// The view's system command runs the dialog modally over its own record tree.
TEST_F(LimiterDialogLinkTest, SystemCommandRunsTheDialogOverTheViewsRecords)
{
    StartView();
    view->m_pages.dialogs.limiter = MakeModalDialogs().limiter;
    CKTV_Data* seen = nullptr;
    QTimer::singleShot(0, [&] {
        if (auto* dlg = dynamic_cast<CCurSYSDlg*>(QApplication::activeModalWidget())) {
            seen = dlg->m_pData;
            dlg->close();
        }
    });
    platform::SendMessage(view->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(view_id::kSystem, 0));
    EXPECT_EQ(seen, view->RecordTree());
}

TEST_F(LimiterDialogLinkTest, Pictures)
{
    const struct {
        int locale;
        const char* picture;
    } cases[] = {{platform::kLocaleEnglishUS, "limiter_dialog_en.png"},
                 {platform::kLocaleChineseSimplified, "limiter_dialog_zh.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        Start(c.locale);
        g_nLanguage = c.locale == platform::kLocaleEnglishUS ? 0 : 1;
        view->RecordTree()->GetMusicInData(0)->SetThreshold(0, FALSE);
        CCurSYSDlg& dlg = Open();
        EXPECT_EQ(dlg.windowTitle(), c.locale == platform::kLocaleEnglishUS ? "System" : "系统");
        EXPECT_EQ(dlg.NoiseGateEdit().text(), c.locale == platform::kLocaleEnglishUS ? "OFF" : "关闭");
        QDir().mkpath(VRQA_ARTIFACT_DIR);
        EXPECT_TRUE(dlg.grab().toImage().save(QString(VRQA_ARTIFACT_DIR) + "/" + c.picture));
        dialog.reset();
        view.reset();
    }
}

} // namespace

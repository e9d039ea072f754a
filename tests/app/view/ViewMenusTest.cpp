// The view's preset and settings popups, used with the mouse and keyboard: what they offer in each language and
// link state, where they open, and that each choice runs its routine once.
#include "ViewFixture.h"
#include "ViewPopups.h"

#include "device/firmware/FirmwareProgress.h"
#include "device/firmware/UpgradeRunning.h"
#include "res/DeviceDialogTemplates.h"
#include "res/MenuTables.h"
#include "platform/ui/ShellOpen.h"
#include "support/RecordingFileDialog.h"
#include "support/RecordingMessageBox.h"

using namespace view_test;

namespace {

// Fixture for the popup tests. SetUp swaps in a shell opener that records every target in opened
// and answers with helpFound, and TearDown puts the earlier opener back. The two recording members
// capture message boxes and file dialogs for the whole test, so their request lists only grow and
// a case must compare against a count taken before it.
class ViewMenusTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        // The lambda captures this, so the opener it replaces is kept and restored in TearDown
        // before the fixture goes away. Its return value lets a Help case pretend the help file is
        // missing.
        m_previousOpener = platform::ui::SetShellOpener([this](const QString& target) {
            opened << target;
            return helpFound;
        });
    }
    void TearDown() override
    {
        // The opener is restored first, while the fixture that the lambda points into still
        // exists.
        platform::ui::SetShellOpener(m_previousOpener);
        // The view is null when a test failed before starting it. Otherwise the link is marked
        // offline so that a case which connected it does not leave it up for the base teardown.
        if (view)
            view->Link().SetConnected(0);
        ViewFixture::TearDown();
    }
    void StartIn(int locale)
    {
        // An earlier case in the same test may have switched and stored the language; with the key
        // gone, Start takes the language from the locale again.
        store.DeleteKey(CRegistrySettings::kDspMcuKey); // the language follows the locale
        Start(locale);
        // The first-USB timer is stopped so the view never tries to open a device while the popups
        // are being driven.
        view->KillTimer(kFirstUsbTimer);
    }
    // The popup is expected two pixels below the button's bottom-left corner, in global
    // coordinates: a 24-pixel-high button at global (100, 50) gives (100, 76).
    QPoint BelowLeftEdge(QWidget& button) const { return button.mapToGlobal(QPoint(0, button.height() + 2)); }

    QStringList opened;
    bool helpFound = true;
    testing_support::RecordingMessageBox boxes;
    testing_support::RecordingFileDialog files;

private:
    platform::ui::ShellOpener m_previousOpener;
};

} // namespace

TEST_F(ViewMenusTest, TheSettingsPopupOffersSevenItemsBelowItsButtonInEachLanguage)
{
    struct Case {
        int locale;
        QStringList texts;
    };
    const Case cases[] = {
        {platform::kLocaleEnglishUS,
         {"Chinese", "Advanced", "Firmware Update", "Input source volume", "Restore factory settings", "Help(&F)",
          "About(&A)"}},
        {platform::kLocaleChineseSimplified,
         {"English", "高级", "固件更新", "输入音源音量", "恢复出厂设置", "帮助(&F)", "关于(&A)..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        StartIn(c.locale);
        // Command 0 chooses nothing: the popup opens and closes, and seen records only what it
        // offered and where.
        const PopupSeen seen = ChooseFromPopup(view->m_btnSettingsMenu, 0);
        EXPECT_EQ(seen.pos, BelowLeftEdge(view->m_btnSettingsMenu));
        // The command list is the same in both languages; only the texts differ, and the first
        // text names the language the view is not showing.
        EXPECT_EQ(seen.commands, (std::vector<UINT>{729, 728, 727, 32778, 32775, 730, 731}));
        EXPECT_EQ(seen.texts, c.texts);
        EXPECT_EQ(seen.enabled, std::vector<bool>(7, true));
        EXPECT_TRUE(dialogs.calls.empty()) << "closing the popup runs nothing";
    }
}

// The device items are checked across the offline, connected and connected-while-transferring
// states in English, plus offline in Chinese.
TEST_F(ViewMenusTest, ThePresetPopupGreysTheDeviceItemsWhileOfflineOrTransferringAndOffersNoMachinePresets)
{
    struct Case {
        int locale;
        int connected;
        int transferring;
        QStringList texts;
    };
    const QStringList english{"Load PC Presets File(&O)", "Save As PC Presets File(&S)", "", "Load All Presets",
                              "Save All Presets"};
    const Case cases[] = {
        {platform::kLocaleEnglishUS, 0, 0, english},
        {platform::kLocaleEnglishUS, 1, 0, english},
        {platform::kLocaleEnglishUS, 1, 1, english},
        {platform::kLocaleChineseSimplified, 0, 0,
         {"加载 PC预置文件(&O)", "另存为 PC预置文件(&S)", "", "加载所有预置", "保存所有预置"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale << " connected " << c.connected << " transferring "
                                        << c.transferring);
        StartIn(c.locale);
        // The connected flag and g_bTransferring are set before the popup opens, because they
        // decide which items are enabled.
        view->Link().SetConnected(c.connected);
        g_bTransferring = c.transferring;
        const PopupSeen seen = ChooseFromPopup(view->m_btnPresetMenu, 0);
        EXPECT_EQ(seen.pos, BelowLeftEdge(view->m_btnPresetMenu));
        EXPECT_EQ(seen.commands, (std::vector<UINT>{723, 725, 0, 724, 726}));
        EXPECT_EQ(seen.texts, c.texts);
        // Only the last two items depend on the link state. For example, case (connected 1,
        // transferring 1) gives false, and so does (0, 0); only (1, 0) enables them. The
        // separator, with command 0 and empty text, still reports enabled.
        const bool canTransfer = c.connected != 0 && c.transferring == 0;
        EXPECT_EQ(seen.enabled, (std::vector<bool>{true, true, true, canTransfer, canTransfer}));
        // Both flags are reset so the next case's StartIn does not begin connected or
        // mid-transfer.
        view->Link().SetConnected(0);
        g_bTransferring = 0;
    }
}

// One view serves every case. Each case names the popup, the command and the link state, and says
// what must follow: exactly one dialog-runner call, or one modal with a given title closed by
// closeButton, or a number of file dialogs of a given kind.
TEST_F(ViewMenusTest, EachChoiceRunsItsRoutineOnce)
{
    struct Case {
        QWidget* (*button)(CHMT512View&);
        UINT command;
        int connected;
        // What ran: the dialog runner's name, the modal dialog's title, or the file dialog's kind.
        const char* runner;
        const char* modalTitle;
        UINT closeButton;
        int fileDialogs;
        bool fileDialogOpens;
    };
    // Captureless lambdas convert to the plain function pointer that Case holds. The button is
    // looked up on the live view when each case runs.
    const auto settings = [](CHMT512View& v) -> QWidget* { return &v.m_btnSettingsMenu; };
    const auto presets = [](CHMT512View& v) -> QWidget* { return &v.m_btnPresetMenu; };
    const Case cases[] = {
        {settings, res::kCmdAdvancedInput, 0, "advancedInput", nullptr, 0, 0, false},
        {settings, res::kCmdSourceVolume, 0, "sourceVolume", nullptr, 0, 0, false},
        {settings, res::kCmdAbout, 0, nullptr, "About", res::kIdVersionQuit, 0, false},
        {settings, res::kCmdFirmwareUpdate, 0, nullptr, "Device Firmware Update", res::kIdUpgradeCancel, 0, false},
        {settings, res::kCmdFactorySettings, 0, nullptr, "Restore factory settings", 2, 0, false},
        {presets, res::kCmdLoadPcPresetFile, 0, nullptr, nullptr, 0, 1, true},
        {presets, res::kCmdSavePcPresetFile, 0, nullptr, nullptr, 0, 1, false},
        {presets, res::kCmdLoadAllPresets, 1, nullptr, nullptr, 0, 1, true},
        {presets, res::kCmdSaveAllPresets, 1, nullptr, nullptr, 0, 1, false},
    };
    StartIn(platform::kLocaleEnglishUS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        dialogs.calls.clear();
        // The file-dialog recorder keeps every request since the fixture started, so only the
        // difference counts for this case.
        const std::size_t filesBefore = files.Requests().size();
        view->Link().SetConnected(c.connected);
        // ModalAnswer closes whatever modal opens with closeButton and records its title. A case
        // with no modal passes 0 and expects no titles.
        ModalAnswer answer(c.closeButton);
        ChooseFromPopup(*c.button(*view), c.command);
        // The connected state lasts only for the choice, so the checks and the next case start
        // offline.
        view->Link().SetConnected(0);

        EXPECT_EQ(dialogs.calls, c.runner ? std::vector<std::string>{c.runner} : std::vector<std::string>{});
        EXPECT_EQ(answer.titles, c.modalTitle ? QStringList{c.modalTitle} : QStringList{});
        const auto requests = files.Requests();
        // ASSERT stops before back() is read when a choice opened an unexpected number of file
        // dialogs.
        ASSERT_EQ(requests.size() - filesBefore, std::size_t(c.fileDialogs));
        if (c.fileDialogs) {
            // The two load choices open a file for reading (open true); the two save choices ask
            // for a file to write.
            EXPECT_EQ(requests.back().open, c.fileDialogOpens);
        }
    }
    // These checks run once after all cases: closing the factory-settings, firmware and About
    // dialogs must leave no message box, no upgrade progress or status object, and no upgrade
    // marked running.
    EXPECT_TRUE(boxes.Requests().empty()) << "Cancel of the factory settings shows nothing";
    EXPECT_EQ(g_pUpgradeProgress.load(), nullptr);
    EXPECT_EQ(g_pUpgradeStatus.load(), nullptr);
    EXPECT_EQ(g_bUpgradeRunning, 0);
}

// Starting in Chinese (g_nLanguage 1), one choice of the language item sets 0. The popup then
// offers the other language first, and a second choice returns to 1.
TEST_F(ViewMenusTest, TheLanguageItemSwitchesTheLanguageAndNamesTheOtherOne)
{
    StartIn(platform::kLocaleChineseSimplified);
    ChooseFromPopup(view->m_btnSettingsMenu, res::kCmdLanguage);
    EXPECT_EQ(g_nLanguage, 0);
    EXPECT_EQ(ChooseFromPopup(view->m_btnSettingsMenu, 0).texts.front(), QStringLiteral("中文"));
    ChooseFromPopup(view->m_btnSettingsMenu, res::kCmdLanguage);
    EXPECT_EQ(g_nLanguage, 1);
}

// The opener is always asked once for the language's help file. Only when it reports the file
// missing does a box appear, with the text and caption in the view's language.
TEST_F(ViewMenusTest, HelpOpensTheFileOfTheLanguageAndAMissingFileShowsTheQuitBox)
{
    struct Case {
        int locale;
        bool found;
        const char* file;
        const char* text;
        const char* caption;
    };
    const Case cases[] = {
        {platform::kLocaleEnglishUS, true, "EN_Help.chm", nullptr, nullptr},
        {platform::kLocaleEnglishUS, false, "EN_Help.chm", "Not find help file!", "Help"},
        {platform::kLocaleChineseSimplified, false, "CH_Help.chm", "没有发现帮助文件!", "帮助"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        StartIn(c.locale);
        opened.clear();
        // The opener lambda reads helpFound when Help runs, so setting it here decides this case's
        // outcome.
        helpFound = c.found;
        const std::size_t boxesBefore = boxes.Requests().size();
        ChooseFromPopup(view->m_btnSettingsMenu, res::kCmdHelp);
        // Even a missing file is first tried through the opener; the box follows its failure.
        ASSERT_EQ(opened.size(), 1);
        EXPECT_TRUE(opened.front().endsWith(QString("/") + c.file)) << opened.front().toStdString();
        const auto requests = boxes.Requests();
        // An expected text means exactly one new box, and no text means none.
        ASSERT_EQ(requests.size() - boxesBefore, c.text ? 1u : 0u);
        if (!c.text)
            continue;
        EXPECT_EQ(requests.back().text, QString::fromUtf8(c.text));
        EXPECT_EQ(requests.back().caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(requests.back().type, 6u);
        EXPECT_EQ(requests.back().timeoutMs, 0);
    }
}

// None of these commands is offered by a popup, so each is sent straight to the view's window as
// WM_COMMAND. With the link up, the six commands and OpenDataView together must give exactly these
// six runner calls, in this order.
TEST_F(ViewMenusTest, TheHandlersNoUserReachesOpenTheirDialogs)
{
    StartIn(platform::kLocaleEnglishUS);
    view->Link().SetConnected(1);
    for (UINT command : {res::kCmdLoadMachinePreset, res::kCmdSaveMachinePreset, res::kCmdDeleteMachinePreset,
                         res::kCmdPlayerVolume, res::kCmdBootSource, view_id::kSystem})
        platform::SendMessage(view->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(command, 0));
    view->OpenDataView();
    EXPECT_EQ(dialogs.calls,
              (std::vector<std::string>{Call("presetBank", 1, 0), Call("presetBank", 1, 1), Call("presetBank", 1, 2),
                                        "bootSource", "limiter", "dataView"}));
}

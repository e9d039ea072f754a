// The preset and settings popups of the view and what their items do: the preset files, the language, the input
// settings dialogs, the firmware update, the factory settings, the help file and the About box; with the items
// the view removes, whose handlers stay.
#include "app/view/HMT512View.h"

#include "app/dialogs/FactorySettingsDlg.h"
#include "app/view/ViewGlobals.h"
#include "app/view/ViewIds.h"
#include "device/firmware/FirmwareProgress.h"
#include "device/firmware/UpgradeRunning.h"
#include "device/protocol/FrameFormat.h"
#include "device/ui/UpgradeDlg.h"
#include "device/ui/VersionDlg.h"
#include "model/document/SessionState.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ShellOpen.h"
#include "res/MenuTables.h"

namespace {

constexpr int kPopupGap = 2;
// The message box type with the one button "Quit".
constexpr unsigned kQuitBox = 6;

struct MenuCommand {
    UINT id;
    void (CHMT512View::*handler)();
};
constexpr MenuCommand kMenuCommands[] = {
    {view_id::kPresetMenu, &CHMT512View::OnPresetMenuButton},
    {view_id::kSettingsMenu, &CHMT512View::OnSettingsMenuButton},
    {res::kCmdLoadPcPresetFile, &CHMT512View::OnLoadPcPresetFile},
    {res::kCmdSavePcPresetFile, &CHMT512View::OnSavePcPresetFile},
    {res::kCmdLoadAllPresets, &CHMT512View::OnLoadAllPresets},
    {res::kCmdSaveAllPresets, &CHMT512View::OnSaveAllPresets},
    {res::kCmdLoadMachinePreset, &CHMT512View::OnLoadMachinePreset},
    {res::kCmdSaveMachinePreset, &CHMT512View::OnSaveMachinePreset},
    {res::kCmdDeleteMachinePreset, &CHMT512View::OnDeleteMachinePreset},
    {res::kCmdLanguage, &CHMT512View::OnLanguageItem},
    {res::kCmdAdvancedInput, &CHMT512View::OnAdvancedSettings},
    {res::kCmdFirmwareUpdate, &CHMT512View::OnFirmwareUpdate},
    {res::kCmdSourceVolume, &CHMT512View::OnSourceVolumes},
    {res::kCmdFactorySettings, &CHMT512View::OnFactorySettings},
    {res::kCmdHelp, &CHMT512View::OnHelp},
    {res::kCmdAbout, &CHMT512View::OnAbout},
    {res::kCmdPlayerVolume, &CHMT512View::OnPlayerVolume},
    {res::kCmdBootSource, &CHMT512View::OnBootSource},
};

void Run(const ModalDialogs::Runner& runner, IMainView& view)
{
    if (runner)
        runner(view);
}

} // namespace

bool CHMT512View::OnMenuCommand(UINT id)
{
    for (const MenuCommand& c : kMenuCommands)
        if (c.id == id) {
            (this->*c.handler)();
            return true;
        }
    return false;
}

void CHMT512View::TrackViewPopup(QMenu& menu, QWidget& button)
{
    const QPoint below = button.mapToGlobal(QPoint(0, button.height() + kPopupGap));
    platform::ui::TrackPopupMenu(menu, below, GetSafeHwnd(), platform::ui::PopupResult::SendCommand);
}

// ---- The preset popup ----

void CHMT512View::OnPresetMenuButton()
{
    if (!m_menuPreset)
        return;
    // Loading or saving all presets is a transfer of its own: started during another one (the read after a
    // connect), the two would share the bar's count and batch ends, and the file would never be written.
    const bool canTransfer = m_link.IsConnected() != 0 && !g_bTransferring;
    for (QAction* item : m_menuPreset->actions()) {
        const UINT command = platform::ui::CommandOf(item);
        item->setEnabled(canTransfer || (command != res::kCmdLoadAllPresets && command != res::kCmdSaveAllPresets));
    }
    TrackViewPopup(*m_menuPreset, m_btnPresetMenu);
}

void CHMT512View::OnLoadPcPresetFile()
{
    LoadPresetFile();
}

void CHMT512View::OnSavePcPresetFile()
{
    SavePresetFile();
}

void CHMT512View::OnLoadAllPresets()
{
    LoadAllPresetsFile();
}

void CHMT512View::OnSaveAllPresets()
{
    m_sync.ReadAllPresets();
}

void CHMT512View::RunPresetBank(int mode)
{
    if (m_pages.dialogs.presetBank)
        m_pages.dialogs.presetBank(*this, m_link.IsConnected(), mode);
}

void CHMT512View::OnLoadMachinePreset()
{
    RunPresetBank(0);
}

void CHMT512View::OnSaveMachinePreset()
{
    RunPresetBank(1);
}

void CHMT512View::OnDeleteMachinePreset()
{
    RunPresetBank(2);
}

// ---- The settings popup ----

void CHMT512View::OnSettingsMenuButton()
{
    if (m_menuSettings)
        TrackViewPopup(*m_menuSettings, m_btnSettingsMenu);
}

void CHMT512View::OnLanguageItem()
{
    ToggleLanguage(TRUE);
}

void CHMT512View::OnAdvancedSettings()
{
    Run(m_pages.dialogs.advancedInput, *this);
}

void CHMT512View::OnSourceVolumes()
{
    Run(m_pages.dialogs.sourceVolume, *this);
}

void CHMT512View::OnBootSource()
{
    Run(m_pages.dialogs.bootSource, *this);
}

void CHMT512View::OnPlayerVolume() {}

void CHMT512View::OnFirmwareUpdate()
{
    g_bUpgradeRunning = 0;
    {
        CUpgradeDlg update(*this, this);
        update.DoModal();
    }
    // A new update always starts from a clean state, whatever this one did.
    g_bUpgradeRunning = 0;
    g_pUpgradeProgress = nullptr;
    g_pUpgradeStatus = nullptr;
    g_bFirmwareMode = 0;
}

void CHMT512View::OnFactorySettings()
{
    CINIT confirm(this);
    if (confirm.DoModal() != platform::IDOK)
        return;
    SendSystemCommand(frame::kSysFactoryReset, 0);
    if (!m_link.IsConnected())
        TimedMessageBox(LocalPick("没有连接可以打开", "No connection can be opened"), kPromptBox);
}

void CHMT512View::OnHelp()
{
    const bool chinese = g_nLanguage != 0;
    if (platform::ui::ShellOpen(chinese ? g_szHelpFileZh : g_szHelpFileEn))
        return;
    platform::RequestMessageBox(LocalPick("没有发现帮助文件!", "Not find help file!"), LocalPick("帮助", "Help"),
                                kQuitBox, 0);
}

void CHMT512View::OnAbout()
{
    CVersionDlg about;
    about.DoModal();
}

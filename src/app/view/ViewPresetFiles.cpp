// The view's preset-file commands: each forwards to its body in CPresetFiles, which reaches the view back
// through IPresetFileView for the folders, the pages and the preset-name button.
#include "app/view/HMT512View.h"

// Each command returns CPresetFiles's result unchanged; the view adds no checks of its own.
BOOL CHMT512View::SavePresetFile() { return m_PresetFiles.DoSavePresetFile(); }
BOOL CHMT512View::LoadPresetFile() { return m_PresetFiles.DoLoadPresetFile(); }
int CHMT512View::ChooseAllPresetsFile() { return m_PresetFiles.DoChooseAllPresetsFile(); }
BOOL CHMT512View::LoadAllPresetsFile() { return m_PresetFiles.DoLoadAllPresetsFile(); }
BOOL CHMT512View::WriteAllPresetsFile() { return m_PresetFiles.WriteAllPresetsFile(); }
void CHMT512View::ShowLoadedPresetName() { m_PresetFiles.ShowLoadedPresetName(); }
void CHMT512View::LoadDefaultData() { m_PresetFiles.LoadDefaultData(); }
void CHMT512View::WriteDefaultDataFile() { m_PresetFiles.WriteDefaultDataFile(); }
BOOL CHMT512View::SaveOutputMapFile() { return m_PresetFiles.SaveOutputMapFile(); }
BOOL CHMT512View::LoadOutputMapFile() { return m_PresetFiles.LoadOutputMapFile(); }

// The stored path for kind is reloaded first, so the value returned is the saved one. If the
// settings hold no folder slot for this kind, the documents folder is returned instead.
QString CHMT512View::PcFileFolder(int kind)
{
    LoadPcFilePath(kind);
    const QString* folder = m_settings.PcFileFolder(kind);
    return folder ? *folder : m_settings.DocumentsFolder();
}

void CHMT512View::RememberPcFileFolder(int kind, const QString& folder)
{
    // A kind without a folder slot is ignored, and nothing is stored or saved for it.
    if (QString* remembered = m_settings.PcFileFolder(kind)) {
        *remembered = folder;
        SavePcFilePath(kind);
    }
}

void CHMT512View::CheckLRLink()
{
    // Without an output page, the check is skipped.
    if (m_pages.output)
        m_pages.output->CheckLRLink();
}

void CHMT512View::ShowPresetNameButton(const QString& text, BOOL checked)
{
    m_btnPresetName.SetCheck(checked);
    m_btnPresetName.SetWindowText(text);
}

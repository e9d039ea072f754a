#pragma once
// The main view's preset-file commands: save and load a one-preset file, choose and write the all-presets file
// around the device read of all slots, load an all-presets file, load the built-in default data, and save and
// load the output map. The view owns one instance with its codec and forwards its operations of the same names
// here. User-interface thread only.
#include "platform/WinTypes.h"
#include "presets/PresetFileView.h"

#include <QString>

#include <optional>

class CDeviceSync;
class CHMT512Doc;
class CJsonPresetFile;
class IPresetFileView;

class CPresetFiles {
public:
    // The built-in default data, written to the documents folder under these names.
    static constexpr int kDefaultDataResource = 1341;
    static constexpr int kDefaultDataResourceBmix = 1369;
    static inline const QString kDefaultDataName = QStringLiteral("VRQA-610_Default_Data_20220624.qefa");
    static inline const QString kDefaultDataNameBmix = QStringLiteral("VRQA-610_Default_Data_BMIX.qefa");

    CPresetFiles(IPresetFileView& view, CJsonPresetFile& codec, CHMT512Doc& doc, CDeviceSync& sync);
    CPresetFiles(const CPresetFiles&) = delete;
    CPresetFiles& operator=(const CPresetFiles&) = delete;

    // One-preset files (preset menu "Save As PC Presets File", "Load PC Presets File").
    BOOL DoSavePresetFile();
    BOOL DoLoadPresetFile();
    // All-presets files: the file is chosen before the device's slots are read and written once they arrived.
    BOOL DoChooseAllPresetsFile();
    BOOL WriteAllPresetsFile();
    BOOL DoLoadAllPresetsFile();
    // The loaded working preset's name on the preset-name button; the device selects preset 0 next.
    void ShowLoadedPresetName();

    // The built-in default data: written to the documents folder once, then loaded as an all-presets file.
    void LoadDefaultData();
    void WriteDefaultDataFile();
    const QString& DefaultDataFile() const { return m_strDefaultDataFile; }
    const QString& DefaultDataFileBmix() const { return m_strDefaultDataFileBmix; }

    // The output map (speaker codes and crossovers) in a document archive file.
    BOOL SaveOutputMapFile();
    BOOL LoadOutputMapFile();

private:
    struct Choice {
        QString path;
        QString folder;
    };
    // The file dialog of a kind, with that kind's extension and filter, in its remembered folder; a save
    // dialog's name gets the extension unless it ends in exactly that extension.
    std::optional<Choice> ChooseFile(PcFileKind kind, bool open);
    void ShowError(const char* zh, const char* en);
    // The record tree from the working image; the effect record keeps its values.
    void LoadRecordsFromImage();
    // The view shows the lock overlay or the pages.
    static void PostLockState();

    IPresetFileView& m_view;
    CJsonPresetFile& m_codec;
    CHMT512Doc& m_doc;
    CDeviceSync& m_sync;
    QString m_strDefaultDataFile;
    QString m_strDefaultDataFileBmix;
};

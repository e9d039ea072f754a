#pragma once
// What the main view keeps between runs in the current user's settings store, under the program's key: the
// folders of its file dialogs ("PC_File"), the firmware update file with its folder and the user-interface
// language ("DspMcu"), and the curve-line setting ("Line_Set"). The view owns one and forwards its operations of
// the same names. No failure is reported: a missing key is created with its defaults, and a value that cannot be
// read, names a folder that is gone, or cannot be saved, gives way to the user's documents folder.
#include "platform/Settings.h"
#include "platform/WinTypes.h"

#include <QString>

#include <functional>
#include <optional>

class CRegistrySettings {
public:
    // Folder kinds of the PC_File key; 0 only makes sure the key exists.
    enum PcFileKind { kPcFileKeyOnly = 0, kFilePath = 1, kAllFilePath = 2, kMapPath = 3, kHexPath = 4 };

    static inline const QString kPcFileKey = platform::SettingsStore::kProgramKey + QStringLiteral("\\PC_File");
    static inline const QString kDspMcuKey = platform::SettingsStore::kProgramKey + QStringLiteral("\\DspMcu");
    static inline const QString kLineSetKey = platform::SettingsStore::kProgramKey + QStringLiteral("\\Line_Set");

    // Read limits in bytes of the system code page, terminator included: a longer value cannot be read.
    static constexpr int kFolderLimit = 260;
    static constexpr int kUpdateFileLimit = 300;
    static constexpr int kLanguageLimit = 15;
    static constexpr int kLineSetLimit = 10;

    using FolderSource = std::function<QString()>;

    // documentsFolder is asked each time the fallback folder is needed.
    explicit CRegistrySettings(platform::SettingsStore& store, FolderSource documentsFolder = UserDocumentsFolder);

    // Each returns 1.
    int LoadPcFilePath(int kind);
    int SavePcFilePath(int kind);
    int LoadDspMcuSettings();
    int SaveDspMcuSettings();
    int LoadLineSet();
    int SaveLineSet();

    // The language decision of start-up, after LoadDspMcuSettings: a first run stores the locale's language,
    // later runs take the stored one (Chinese of either kind follows the locale's script).
    void DecideStartLanguage();

    // The remembered folder of a PC_File kind (1-4) as last loaded or set; null for another kind.
    QString* PcFileFolder(int kind);

    static BOOL IsFolderMissing(const QString& path);
    static QString UserDocumentsFolder();
    QString DocumentsFolder() const { return m_documentsFolder(); }

    // Run after SaveLineSet: the view redraws the output page's response graph with the new setting.
    void SetLineSetRefresh(std::function<void()> refresh) { m_lineSetRefresh = std::move(refresh); }

    // Remembered folders. "Hex" of PC_File and "Path" of DspMcu share m_szHexPath: the last read decides.
    QString m_szFilePath;
    QString m_szAllFilePath;
    QString m_szMapPath;
    QString m_szHexPath;

private:
    struct FolderValue {
        QString name;
        QString* buffer;
    };
    std::optional<FolderValue> FolderOfKind(int kind);
    std::optional<QString> ReadText(const QString& key, const QString& name, int limit) const;
    // Creates the PC_File key with the documents folder in all four values, or returns false when it exists.
    bool CreatePcFileKey();
    void WriteDspMcuValues();

    platform::SettingsStore& m_store;
    FolderSource m_documentsFolder;
    std::function<void()> m_lineSetRefresh;
};

/*
 * Stores the view's folders, the firmware file name, the language name and the curve-line setting
 * in three keys of a platform::SettingsStore. FolderOfKind maps a PC_File kind to its value name
 * and the member that holds it, so loading, saving and key creation share one table. Every read
 * goes through ReadText, which treats an over-long value as absent. The caller then falls back to
 * the documents folder or keeps the current global. LoadDspMcuSettings and DecideStartLanguage
 * share g_strUpgradeFile, g_strLanguage and g_nLanguage with the rest of the program.
 */
#include "app/settings/RegistrySettings.h"

#include "app/startup/StartupLanguage.h"
#include "device/firmware/UpgradeFilePath.h"
#include "model/records/ViewState.h"
#include "platform/CodePage.h"
#include "platform/Language.h"
#include "platform/Locale.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kName = QStringLiteral("Name");
const QString kPath = QStringLiteral("Path");
const QString kLanguage = QStringLiteral("Language");
const QString kLineSet = QStringLiteral("Line_Set");

// The leading decimal number of the text as the C library reads it: blanks, a sign and digits; 0 when none.
int DecimalPrefix(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    const bool negative = i < text.size() && text[i] == QLatin1Char('-');
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    long long value = 0;
    // Example: " -42abc" skips the blank, notes the sign, reads 4 then 2 and returns -42; "abc"
    // returns 0.
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        value = value * 10 + (text[i].unicode() - '0'); // at most nine digits fit the read limit
    return int(negative ? -value : value);
}

} // namespace

CRegistrySettings::CRegistrySettings(platform::SettingsStore& store, FolderSource documentsFolder)
    : m_store(store), m_documentsFolder(std::move(documentsFolder))
{
}

QString CRegistrySettings::UserDocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

BOOL CRegistrySettings::IsFolderMissing(const QString& path)
{
    return !QFileInfo(path).isDir();
}

std::optional<QString> CRegistrySettings::ReadText(const QString& key, const QString& name, int limit) const
{
    std::optional<QString> text = m_store.GetString(key, name);
    // Example: with kLanguageLimit 15, a 14-byte name fits (14 + 1 = 15), but a 15-byte name is
    // dropped as if it were absent.
    if (text && platform::TextByteLength(*text) + 1 > limit)
        return std::nullopt;
    return text;
}

std::optional<CRegistrySettings::FolderValue> CRegistrySettings::FolderOfKind(int kind)
{
    switch (kind) {
    // Kinds 1 to 4, in order; CreatePcFileKey's loop needs every kind from kFilePath to kHexPath
    // to have an entry here.
    case kFilePath: return FolderValue{QStringLiteral("File_Path"), &m_szFilePath};
    case kAllFilePath: return FolderValue{QStringLiteral("AllFile_Path"), &m_szAllFilePath};
    case kMapPath: return FolderValue{QStringLiteral("Map_Path"), &m_szMapPath};
    case kHexPath: return FolderValue{QStringLiteral("Hex"), &m_szHexPath};
    default: return std::nullopt;
    }
}

QString* CRegistrySettings::PcFileFolder(int kind)
{
    const std::optional<FolderValue> folder = FolderOfKind(kind);
    return folder ? folder->buffer : nullptr;
}

bool CRegistrySettings::CreatePcFileKey()
{
    if (m_store.KeyExists(kPcFileKey))
        return false;
    m_store.CreateKey(kPcFileKey);
    for (int kind = kFilePath; kind <= kHexPath; ++kind) {
        // Dereferenced without a check because every kind in this range is mapped.
        const FolderValue folder = *FolderOfKind(kind);
        *folder.buffer = DocumentsFolder();
        m_store.SetString(kPcFileKey, folder.name, *folder.buffer);
    }
    return true;
}

int CRegistrySettings::LoadPcFilePath(int kind)
{
    // A newly created key already holds the documents folder for every kind, so nothing is read.
    if (CreatePcFileKey())
        return 1;
    // Kind 0 and unknown kinds map to nothing, so only the key's existence is ensured.
    if (const std::optional<FolderValue> folder = FolderOfKind(kind)) {
        const std::optional<QString> stored = ReadText(kPcFileKey, folder->name, kFolderLimit);
        // A stored folder that is no longer a directory is replaced, and the replacement is
        // written back so the next load finds it.
        if (stored && !IsFolderMissing(*stored)) {
            *folder->buffer = *stored;
        } else {
            *folder->buffer = DocumentsFolder();
            m_store.SetString(kPcFileKey, folder->name, *folder->buffer);
        }
    }
    return 1;
}

int CRegistrySettings::SavePcFilePath(int kind)
{
    // Creating the key also sets all four members to the documents folder, so the value that was
    // about to be saved is replaced rather than written.
    if (CreatePcFileKey())
        return 1;
    const std::optional<FolderValue> folder = FolderOfKind(kind);
    if (folder && !m_store.SetString(kPcFileKey, folder->name, *folder->buffer)) {
        // A folder that could not be saved is not offered again: the documents folder takes its place.
        *folder->buffer = DocumentsFolder();
        m_store.SetString(kPcFileKey, folder->name, *folder->buffer);
    }
    return 1;
}

void CRegistrySettings::WriteDspMcuValues()
{
    m_store.SetString(kDspMcuKey, kName, g_strUpgradeFile);
    m_store.SetString(kDspMcuKey, kPath, m_szHexPath);
    m_store.SetString(kDspMcuKey, kLanguage, g_strLanguage);
}

int CRegistrySettings::LoadDspMcuSettings()
{
    // First run: the key is created with the current file name, hex folder and language, and
    // nothing is read back.
    if (!m_store.KeyExists(kDspMcuKey)) {
        m_store.CreateKey(kDspMcuKey);
        WriteDspMcuValues();
        return 1;
    }
    // A missing or over-long name leaves g_strUpgradeFile as it was.
    if (const std::optional<QString> name = ReadText(kDspMcuKey, kName, kUpdateFileLimit))
        g_strUpgradeFile = *name;
    const std::optional<QString> path = ReadText(kDspMcuKey, kPath, kFolderLimit);
    m_szHexPath = path && !IsFolderMissing(*path) ? *path : DocumentsFolder();
    if (const std::optional<QString> language = ReadText(kDspMcuKey, kLanguage, kLanguageLimit))
        g_strLanguage = *language;
    return 1;
}

int CRegistrySettings::SaveDspMcuSettings()
{
    // Only an existing key is written; an absent key stays absent.
    if (m_store.KeyExists(kDspMcuKey))
        WriteDspMcuValues();
    return 1;
}

void CRegistrySettings::DecideStartLanguage()
{
    // Empty means nothing was stored, so the language chosen from the locale is named and saved.
    // Example: g_nLanguage 2 picks "TradChinese", and any value outside 1 to 2 picks "English".
    if (g_strLanguage.isEmpty()) {
        static const QString kNames[] = {QStringLiteral("English"), QStringLiteral("Chinese"),
                                         QStringLiteral("TradChinese")};
        const int language = g_nLanguage;
        g_strLanguage = kNames[language >= 1 && language <= 2 ? language : 0];
        SaveDspMcuSettings();
    } else if (g_strLanguage == QLatin1String("Chinese") || g_strLanguage == QLatin1String("TradChinese")) {
        // Both Chinese names are settled by the system locale alone: the simplified Chinese locale
        // gives 1 and any other locale gives 2, so a stored "Chinese" on an English locale becomes
        // 2.
        g_nLanguage = g_lcidSystem == platform::kLocaleChineseSimplified ? 1 : 2;
    } else {
        g_nLanguage = 0;
    }
}

int CRegistrySettings::LoadLineSet()
{
    if (!m_store.KeyExists(kLineSetKey)) {
        m_store.CreateKey(kLineSetKey);
        // First run stores the current g_nLineSet instead of reading.
        m_store.SetString(kLineSetKey, kLineSet, QString::number(g_nLineSet));
        return 1;
    }
    const std::optional<QString> text = ReadText(kLineSetKey, kLineSet, kLineSetLimit);
    // A missing or over-long value gives 0; otherwise its leading number, so "3" gives 3 and "x"
    // gives 0.
    g_nLineSet = text ? DecimalPrefix(*text) : 0;
    return 1;
}

int CRegistrySettings::SaveLineSet()
{
    if (m_store.KeyExists(kLineSetKey))
        m_store.SetString(kLineSetKey, kLineSet, QString::number(g_nLineSet));
    // The refresh runs whether or not the key existed.
    if (m_lineSetRefresh)
        m_lineSetRefresh();
    return 1;
}

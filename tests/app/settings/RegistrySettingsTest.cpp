// The view's settings over a temporary settings file, with a temporary documents folder.
#include "app/settings/RegistrySettings.h"
#include "app/startup/StartupLanguage.h"
#include "device/firmware/UpgradeFilePath.h"
#include "model/records/ViewState.h"
#include "platform/Language.h"
#include "platform/Locale.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// These are the value names under the PC_File key, in the order of the kinds 1 to 4. The tests
// index them with kind - 1.
const QString kPcFileNames[] = {"File_Path", "AllFile_Path", "Map_Path", "Hex"};

class RegistrySettingsTest : public ::testing::Test {
protected:
    // Members are built in declaration order: the temporary folder, then the store file and the
    // Documents path inside it, then the settings. The settings are handed a function that always
    // returns that Documents folder.
    RegistrySettingsTest()
        : m_store(m_dir.filePath("settings.ini")), m_documents(m_dir.filePath("Documents")),
          m_settings(m_store, [this] { return m_documents; })
    {
        // The constructor body clears the language text and the upgrade file and sets the line set
        // to 1, so each test starts from these values.
        QDir().mkpath(m_documents);
        g_strLanguage.clear();
        g_strUpgradeFile.clear();
        g_nLineSet = 1;
    }
    // Every global that the constructor or a test changes is put back from the values saved before
    // the test ran.
    ~RegistrySettingsTest() override
    {
        g_strLanguage = m_savedLanguageText;
        g_strUpgradeFile = m_savedUpgradeFile;
        g_nLanguage = m_savedLanguage;
        g_lcidSystem = m_savedLocale;
        g_nLineSet = m_savedLineSet;
    }

    // The folder dir/name, created.
    QString Folder(const QString& name) const
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(path);
        return path;
    }
    QString Stored(const QString& key, const QString& name) const { return m_store.GetString(key, name).value_or("<none>"); }

    // The view's start-up: the firmware folder defaults to the documents, the DspMcu values and the language,
    // then the second read with the PC_File key and the curve-line setting.
    void StartUp(int localeId)
    {
        g_lcidSystem = localeId;
        g_nLanguage = LanguageOfLocale(localeId);
        // The firmware folder is seeded with the Documents folder before the first load.
        m_settings.m_szHexPath = m_documents;
        // The DspMcu values are loaded twice, before and after the language is decided.
        m_settings.LoadDspMcuSettings();
        m_settings.DecideStartLanguage();
        m_settings.LoadDspMcuSettings();
        // With the key-only kind, the first-run test shows all four PC_File values written as the
        // Documents folder.
        m_settings.SavePcFilePath(CRegistrySettings::kPcFileKeyOnly);
        m_settings.LoadLineSet();
    }

    QTemporaryDir m_dir;
    platform::SettingsStore m_store;
    QString m_documents;
    CRegistrySettings m_settings;

private:
    // Default member initializers run before the constructor body, so these copies hold the
    // globals as they were before the body clears them.
    QString m_savedLanguageText = g_strLanguage;
    QString m_savedUpgradeFile = g_strUpgradeFile;
    int m_savedLanguage = g_nLanguage;
    int m_savedLocale = g_lcidSystem;
    int m_savedLineSet = g_nLineSet;
};

TEST_F(RegistrySettingsTest, FirstRunCreatesEveryKeyWithItsDefaults)
{
    const struct {
        int locale;
        const char* language;
        int uiLanguage;
    } cases[] = {
        {platform::kLocaleChineseSimplified, "Chinese", 1},
        {platform::kLocaleChineseTaiwan, "TradChinese", 2},
        {platform::kLocaleChineseHongKong, "TradChinese", 2},
        {platform::kLocaleEnglishUS, "English", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Deleting the program key turns each case into a first run, in which every key is created
        // anew.
        m_store.DeleteKey(platform::SettingsStore::kProgramKey);
        g_strLanguage.clear();
        g_nLineSet = 1;
        StartUp(c.locale);

        // A first run stores an empty Name and the Documents folder as Path. It stores the
        // language named by the locale: both the Taiwan and the Hong Kong locales give TradChinese
        // and language 2.
        EXPECT_EQ(Stored(CRegistrySettings::kDspMcuKey, "Name"), "");
        EXPECT_EQ(Stored(CRegistrySettings::kDspMcuKey, "Path"), m_documents);
        EXPECT_EQ(Stored(CRegistrySettings::kDspMcuKey, "Language"), c.language);
        EXPECT_EQ(g_nLanguage, c.uiLanguage);
        for (const QString& name : kPcFileNames)
            EXPECT_EQ(Stored(CRegistrySettings::kPcFileKey, name), m_documents) << name.toStdString();
        EXPECT_EQ(Stored(CRegistrySettings::kLineSetKey, "Line_Set"), "1");
        EXPECT_EQ(g_nLineSet, 1);
    }
}

// A stored Chinese or TradChinese follows the locale: a Simplified Chinese locale gives 1 and any
// other locale gives 2, even English US. The match is case-sensitive, so "chinese" gives 0 like
// any other text.
TEST_F(RegistrySettingsTest, StoredChineseFollowsTheLocaleScriptAndAnythingElseIsEnglish)
{
    const struct {
        const char* stored;
        int locale;
        int language;
    } cases[] = {
        {"TradChinese", platform::kLocaleChineseSimplified, 1},
        {"Chinese", platform::kLocaleChineseSimplified, 1},
        {"Chinese", platform::kLocaleChineseTaiwan, 2},
        {"Chinese", platform::kLocaleEnglishUS, 2},
        {"TradChinese", platform::kLocaleChineseHongKong, 2},
        {"English", platform::kLocaleChineseSimplified, 0},
        {"chinese", platform::kLocaleChineseSimplified, 0},
        {"Klingon", platform::kLocaleChineseTaiwan, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " on " + std::to_string(c.locale));
        m_store.SetString(CRegistrySettings::kDspMcuKey, "Language", c.stored);
        g_strLanguage.clear();
        StartUp(c.locale);
        EXPECT_EQ(g_nLanguage, c.language);
        EXPECT_EQ(Stored(CRegistrySettings::kDspMcuKey, "Language"), c.stored); // never rewritten
    }
}

TEST_F(RegistrySettingsTest, AFolderThatIsGoneFallsBackToTheDocumentsAndIsWrittenBack)
{
    // The first load creates the PC_File key, so the values set below go into a key that exists.
    m_settings.LoadPcFilePath(CRegistrySettings::kFilePath); // creates the key
    // Each buffer pointer sits at index kind - 1, in the same order as kPcFileNames.
    QString* buffers[] = {&m_settings.m_szFilePath, &m_settings.m_szAllFilePath, &m_settings.m_szMapPath,
                          &m_settings.m_szHexPath};
    for (int kind = 1; kind <= 4; ++kind) {
        const QString& name = kPcFileNames[kind - 1];
        SCOPED_TRACE(name.toStdString());
        const QString kept = Folder("kept" + name);
        m_store.SetString(CRegistrySettings::kPcFileKey, name, kept);
        m_settings.LoadPcFilePath(kind);
        EXPECT_EQ(*buffers[kind - 1], kept);

        // Once the stored folder is removed, a reload falls back to the Documents folder and
        // writes it back under the same value name.
        ASSERT_TRUE(QDir(kept).removeRecursively());
        m_settings.LoadPcFilePath(kind);
        EXPECT_EQ(*buffers[kind - 1], m_documents);
        EXPECT_EQ(Stored(CRegistrySettings::kPcFileKey, name), m_documents);
    }
}

TEST_F(RegistrySettingsTest, EachKindSavesOnlyItsOwnValue)
{
    // This creates the key, with every value set to the Documents folder.
    m_settings.SavePcFilePath(CRegistrySettings::kPcFileKeyOnly);
    m_settings.m_szFilePath = Folder("single");
    m_settings.m_szAllFilePath = Folder("all");
    // Only AllFile_Path is written. File_Path keeps the Documents folder, even though m_szFilePath
    // was changed.
    m_settings.SavePcFilePath(CRegistrySettings::kAllFilePath);
    EXPECT_EQ(Stored(CRegistrySettings::kPcFileKey, "AllFile_Path"), m_settings.m_szAllFilePath);
    EXPECT_EQ(Stored(CRegistrySettings::kPcFileKey, "File_Path"), m_documents);
}

TEST_F(RegistrySettingsTest, AFolderThatCannotBeSavedGivesWayToTheDocuments)
{
    m_settings.SavePcFilePath(CRegistrySettings::kPcFileKeyOnly);
    // The same file under a name that leaves no room for the temporary file of an atomic write: it still reads,
    // but no write to it succeeds (not even as root, which file permissions would not stop).
    const QString unwritable = m_dir.filePath(QString(255 - 4, QLatin1Char('n')) + ".ini");
    // The file just created by the save is renamed, so the new store reads the same keys but
    // cannot write them.
    ASSERT_TRUE(QFile::rename(m_store.FilePath(), unwritable));
    platform::SettingsStore store(unwritable);
    ASSERT_TRUE(store.KeyExists(CRegistrySettings::kPcFileKey));
    ASSERT_FALSE(store.SetString(CRegistrySettings::kPcFileKey, "Probe", "x")) << "the store reports a failed write";

    CRegistrySettings settings(store, [this] { return m_documents; });
    settings.m_szFilePath = Folder("chosen");
    settings.m_szAllFilePath = Folder("other");
    // The write for kind kFilePath fails, so m_szFilePath is reset to the Documents folder.
    // m_szAllFilePath, which was not saved, keeps its folder.
    settings.SavePcFilePath(CRegistrySettings::kFilePath);
    EXPECT_EQ(settings.m_szFilePath, m_documents);
    EXPECT_EQ(settings.m_szAllFilePath, m_dir.filePath("other")) << "each kind falls back on its own";
}

TEST_F(RegistrySettingsTest, TheFirmwareFolderReadFromDspMcuIsWhatPcFileKindFourSaves)
{
    const QString firmware = Folder("firmware");
    m_store.SetString(CRegistrySettings::kDspMcuKey, "Path", firmware);
    m_settings.SavePcFilePath(CRegistrySettings::kPcFileKeyOnly);
    // Loading DspMcu puts its Path into m_szHexPath, and saving kind kHexPath then writes that
    // folder as Hex.
    m_settings.LoadDspMcuSettings();
    m_settings.SavePcFilePath(CRegistrySettings::kHexPath);
    EXPECT_EQ(Stored(CRegistrySettings::kPcFileKey, "Hex"), firmware);
}

TEST_F(RegistrySettingsTest, ValuesBeyondTheirReadLimitAreUnreadable)
{
    const QString firmware = Folder("firmware");
    m_store.SetString(CRegistrySettings::kDspMcuKey, "Name", "/old/update.bin");
    m_store.SetString(CRegistrySettings::kDspMcuKey, "Path", firmware);
    m_store.SetString(CRegistrySettings::kDspMcuKey, "Language", "English");
    m_store.SetString(CRegistrySettings::kLineSetKey, "Line_Set", "7");
    // This first block stores readable values, so the checks below show which of them survive an
    // unreadable value.
    m_settings.LoadDspMcuSettings();
    m_settings.LoadLineSet();
    ASSERT_EQ(g_strUpgradeFile, "/old/update.bin");
    ASSERT_EQ(m_settings.m_szHexPath, firmware);
    ASSERT_EQ(g_strLanguage, "English");
    ASSERT_EQ(g_nLineSet, 7);

    // A folder name of 259 bytes still reads (it would name a folder), one of 260 does not.
    const QString deepFolder = Folder(QString(259 - m_dir.path().size() - 1, 'd'));
    ASSERT_EQ(deepFolder.size(), 259);
    m_store.SetString(CRegistrySettings::kDspMcuKey, "Path", deepFolder);
    m_settings.LoadDspMcuSettings();
    EXPECT_EQ(m_settings.m_szHexPath, deepFolder);

    // Limits count the bytes of the system code page: "固件" is four bytes, two characters.
    m_store.SetString(CRegistrySettings::kDspMcuKey, "Name", "/" + QString(296, 'n') + "固件");
    m_store.SetString(CRegistrySettings::kDspMcuKey, "Path", Folder(QString(260 - m_dir.path().size() - 1, 'd')));
    m_store.SetString(CRegistrySettings::kDspMcuKey, "Language", "TradChineseXXXX");
    m_store.SetString(CRegistrySettings::kLineSetKey, "Line_Set", "1234567890");
    m_settings.LoadDspMcuSettings();
    m_settings.LoadLineSet();
    // The unreadable values are handled differently: Name and Language keep their earlier values,
    // Path falls back to the Documents folder, and Line_Set becomes 0 rather than keeping 7.
    EXPECT_EQ(g_strUpgradeFile, "/old/update.bin");
    EXPECT_EQ(m_settings.m_szHexPath, m_documents);
    EXPECT_EQ(g_strLanguage, "English");
    EXPECT_EQ(g_nLineSet, 0);
}

TEST_F(RegistrySettingsTest, LineSetReadsTheLeadingNumberAndZeroForAnythingElse)
{
    m_settings.LoadLineSet(); // creates the key with "1"
    const struct {
        const char* stored; // null: the value is missing
        int lineSet;
    } cases[] = {{"0", 0}, {"1", 1}, {" 12", 12}, {"-3", -3}, {"5x", 5}, {"x5", 0}, {"", 0}, {nullptr, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        // g_nLineSet is set to 99 first, so each case shows that the load wrote a new value.
        g_nLineSet = 99;
        if (c.stored)
            m_store.SetString(CRegistrySettings::kLineSetKey, "Line_Set", c.stored);
        else
            m_store.DeleteValue(CRegistrySettings::kLineSetKey, "Line_Set");
        m_settings.LoadLineSet();
        EXPECT_EQ(g_nLineSet, c.lineSet);
    }
}

TEST_F(RegistrySettingsTest, SavesWriteOnlyIntoKeysThatExistAndTheLineSetSaveRefreshesTheGraph)
{
    int refreshes = 0;
    m_settings.SetLineSetRefresh([&] { ++refreshes; });
    g_strLanguage = "English";
    g_nLineSet = 0;
    // No key exists yet, so neither save creates one. The line-set save still calls the refresh
    // once.
    m_settings.SaveDspMcuSettings();
    m_settings.SaveLineSet();
    EXPECT_FALSE(m_store.KeyExists(CRegistrySettings::kDspMcuKey));
    EXPECT_FALSE(m_store.KeyExists(CRegistrySettings::kLineSetKey));
    EXPECT_EQ(refreshes, 1);

    // The loads create the keys, and after that both saves write their values and the refresh
    // count rises to 2.
    m_settings.LoadLineSet();
    m_settings.LoadDspMcuSettings();
    g_strLanguage = "TradChinese";
    g_strUpgradeFile = "/fw/new.bin";
    g_nLineSet = 1;
    m_settings.SaveDspMcuSettings();
    m_settings.SaveLineSet();
    EXPECT_EQ(Stored(CRegistrySettings::kDspMcuKey, "Language"), "TradChinese");
    EXPECT_EQ(Stored(CRegistrySettings::kDspMcuKey, "Name"), "/fw/new.bin");
    EXPECT_EQ(Stored(CRegistrySettings::kLineSetKey, "Line_Set"), "1");
    EXPECT_EQ(refreshes, 2);
}

TEST(IsFolderMissing, OnlyAnExistingDirectoryIsThere)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only an existing directory counts as present. A plain file, a path that does not exist and
    // an empty string all count as missing.
    EXPECT_FALSE(CRegistrySettings::IsFolderMissing(dir.path()));
    EXPECT_TRUE(CRegistrySettings::IsFolderMissing(dir.filePath("file")));
    EXPECT_TRUE(CRegistrySettings::IsFolderMissing(dir.filePath("nothing")));
    EXPECT_TRUE(CRegistrySettings::IsFolderMissing(""));
}

} // namespace

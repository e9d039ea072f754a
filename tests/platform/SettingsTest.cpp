/*
 * Tests SettingsStore, which keeps string and int values under backslash-separated keys in one ini
 * file, and ResolveDeviceAddress. Two stores on one file see each other's changes, and a write
 * that changes nothing leaves the file untouched. A set or delete reports success only once the
 * file on disk reflects it, and SetStrings writes several values at once. The device address comes
 * from an environment variable, then from the store, then from the built-in value.
 */
#include "platform/DeviceAddress.h"
#include "platform/Settings.h"
#include "support/UnwritableSettings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <utility>
#include <vector>

using platform::SettingsStore;

namespace {
// The key path is joined with a backslash, the same separator used for subkeys such as kUsbKey +
// "\\Sub" below.
const QString kUsbKey = SettingsStore::kProgramKey + QStringLiteral("\\USB");
// A value name holding a slash, a backslash, a colon and a percent sign, so the round trip shows
// such names are kept as they are.
const QString kHidPath = QStringLiteral("/dev/hidraw3\\1-2:1.0%x");
} // namespace

TEST(Settings, ValuesWithSlashesInTheirNamesRoundTripAndAreSharedBetweenInstances)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.ini");
    SettingsStore first(file);
    // Each change made through first must be visible through second.
    SettingsStore second(file); // another running instance on the same file

    first.SetString(kUsbKey, kHidPath, "0");
    first.SetString(kUsbKey, "/dev/hidraw4", "0");
    EXPECT_EQ(second.GetString(kUsbKey, kHidPath).value_or("missing"), QString("0"));
    QStringList names = second.ValueNames(kUsbKey);
    names.sort();
    // Sorted because the test does not rely on the order ValueNames returns.
    EXPECT_EQ(names, QStringList({"/dev/hidraw3\\1-2:1.0%x", "/dev/hidraw4"}));

    second.DeleteValue(kUsbKey, kHidPath);
    EXPECT_FALSE(first.GetString(kUsbKey, kHidPath).has_value());
    EXPECT_EQ(first.ValueNames(kUsbKey), QStringList({"/dev/hidraw4"}));
}

TEST(Settings, KeysExistEmptyAndDeleteWithTheirContents)
{
    QTemporaryDir dir;
    SettingsStore store(dir.filePath("settings.ini"));
    EXPECT_FALSE(store.KeyExists(kUsbKey));
    store.CreateKey(kUsbKey);
    EXPECT_TRUE(store.KeyExists(kUsbKey));
    EXPECT_TRUE(store.ValueNames(kUsbKey).isEmpty());

    store.SetInt(kUsbKey + "\\Sub", "Count", 3);
    EXPECT_EQ(store.GetInt(kUsbKey + "\\Sub", "Count").value_or(-1), 3);
    // Deleting a key also removes its subkeys and their values.
    store.DeleteKey(kUsbKey);
    EXPECT_FALSE(store.KeyExists(kUsbKey));
    EXPECT_FALSE(store.GetInt(kUsbKey + "\\Sub", "Count").has_value());
}

TEST(Settings, AChangeThatChangesNothingLeavesTheFileAsItIs)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("settings.ini").toStdString();
    SettingsStore store(QString::fromStdString(file));
    store.CreateKey(kUsbKey);
    store.SetString(kUsbKey, kHidPath, "0");
    // Every write puts a new file in the old one's place: the same file means nothing was written.
    const auto fileId = [&] {
        struct stat st {};
        stat(file.c_str(), &st);
        return st.st_ino;
    };
    const auto written = fileId();

    // Each of these calls restates existing state or removes something absent, so none may write.
    store.CreateKey(kUsbKey);
    store.SetString(kUsbKey, kHidPath, "0");
    store.DeleteValue(kUsbKey, "/dev/hidraw9");
    store.DeleteKey(kUsbKey + "\\Absent");
    EXPECT_EQ(fileId(), written) << "rewritten without a change";

    // Emptying a key drops its values and subkeys, keeps the key, and writes nothing the second time.
    store.SetInt(kUsbKey + "\\Sub", "Count", 3);
    store.EmptyKey(kUsbKey);
    EXPECT_TRUE(store.KeyExists(kUsbKey));
    EXPECT_TRUE(store.ValueNames(kUsbKey).isEmpty());
    EXPECT_FALSE(store.KeyExists(kUsbKey + "\\Sub"));
    const auto emptied = fileId();
    store.EmptyKey(kUsbKey);
    EXPECT_EQ(fileId(), emptied) << "an empty key emptied again";
    // EmptyKey on a missing key creates it, empty.
    store.EmptyKey(kUsbKey + "\\New");
    EXPECT_TRUE(store.KeyExists(kUsbKey + "\\New"));
    const auto before = fileId();

    // A real change must replace the file, so the inode differs.
    store.SetString(kUsbKey, kHidPath, "1");
    EXPECT_NE(fileId(), before);
    EXPECT_EQ(store.GetString(kUsbKey, kHidPath).value_or(""), QString("1"));
}

TEST(Settings, AValueIsReportedWrittenOnlyOnceTheFileHoldsIt)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.ini");
    // A first store writes the file so it exists before being made read-only; before keeps its
    // bytes to prove the later refusals leave it unchanged.
    ASSERT_TRUE(SettingsStore(file).SetString(kUsbKey, "/dev/hidraw4", "0"));
    QFile onDisk(file);
    ASSERT_TRUE(onDisk.open(QIODevice::ReadOnly));
    const QByteArray before = onDisk.readAll();
    onDisk.close();
    testing_support::ReadOnlyFile readOnly(file);

    struct Case {
        const char* what;
        QString path;
    };
    const Case cases[] = {
        {"a folder that cannot be made", testing_support::SettingsPathUnderPlainFile(dir.path())},
        {"a file left read-only, as by another user's run", file},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The read-only case is skipped when readOnly.Holds() reports that this user can still
        // write the file.
        if (c.path == file && !readOnly.Holds())
            GTEST_SKIP() << "nothing stops this user writing the file";
        SettingsStore store(c.path);
        EXPECT_FALSE(store.SetInt(kUsbKey, "Count", 3));
        // QSettings still holds the refused value in memory: it must not pass for one already on disk.
        EXPECT_FALSE(store.SetInt(kUsbKey, "Count", 3)) << "set again";
        EXPECT_FALSE(store.SetString(kUsbKey, kHidPath, "0"));
    }
    ASSERT_TRUE(onDisk.open(QIODevice::ReadOnly));
    // Neither case may have changed what is on disk.
    EXPECT_EQ(onDisk.readAll(), before);
}

TEST(Settings, SeveralValuesOfAKeyGoToTheFileInOneWriteAndAreWrittenAgainOnlyWhenAsked)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.ini");
    SettingsStore store(file);
    std::vector<QByteArray> written; // the file after each write
    // The observer runs after each write of the file and snapshots its bytes, so written.size()
    // counts writes.
    store.SetWriteObserver([&] {
        QFile f(file);
        written.push_back(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    });
    const std::vector<std::pair<QString, QString>> values{{kHidPath, "0"}, {"Count", "3"}};

    ASSERT_TRUE(store.SetStrings(kUsbKey, values));
    // Two values, one write.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(store.GetString(kUsbKey, kHidPath).value_or(""), QString("0"));
    EXPECT_EQ(store.GetInt(kUsbKey, "Count").value_or(-1), 3);
    // The same values again: true, since the file already holds them, and no write.
    EXPECT_TRUE(store.SetStrings(kUsbKey, values));
    EXPECT_EQ(written.size(), 1u) << "rewritten without a change";
    // Write::Always forces a write although nothing changed; the bytes come out identical.
    EXPECT_TRUE(store.SetStrings(kUsbKey, values, SettingsStore::Write::Always));
    ASSERT_EQ(written.size(), 2u) << "a write asked for is made";
    EXPECT_EQ(written[1], written[0]);

    testing_support::ReadOnlyFile readOnly(file);
    if (!readOnly.Holds())
        GTEST_SKIP() << "nothing stops this user writing the file";
    // With the file read-only, an unchanged SetStrings still succeeds because nothing has to be
    // written, while Always must try and fails.
    EXPECT_TRUE(store.SetStrings(kUsbKey, values)) << "the file holds them";
    EXPECT_FALSE(store.SetStrings(kUsbKey, values, SettingsStore::Write::Always)) << "a write refused";
    EXPECT_EQ(written.size(), 2u);
}

TEST(Settings, ARemovalIsReportedDoneOnlyOnceTheFileHasLostTheEntry)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.ini");
    SettingsStore store(file);
    ASSERT_TRUE(store.SetString(kUsbKey, kHidPath, "0"));
    ASSERT_TRUE(store.SetInt(kUsbKey + "\\Sub", "Count", 3));
    const auto onDisk = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The file content before the refused removals, compared after them.
    const QByteArray before = onDisk();
    {
        testing_support::ReadOnlyFile readOnly(file);
        if (!readOnly.Holds())
            GTEST_SKIP() << "nothing stops this user writing the file";
        EXPECT_FALSE(store.DeleteValue(kUsbKey, kHidPath));
        // QSettings holds the refused removal in memory: the value reads as gone, but is still on disk.
        EXPECT_FALSE(store.DeleteValue(kUsbKey, kHidPath)) << "removed again";
        EXPECT_FALSE(store.DeleteKey(kUsbKey));
        EXPECT_FALSE(store.DeleteKey(kUsbKey)) << "removed again";
        EXPECT_EQ(onDisk(), before);
    }
    // The file takes writes again: the removal reaches it.
    EXPECT_TRUE(store.DeleteKey(kUsbKey));
    // Count lived under kUsbKey\\Sub, so its absence shows the subkey went with the key.
    EXPECT_FALSE(onDisk().contains("Count"));
    // Deleting an absent key succeeds.
    EXPECT_TRUE(store.DeleteKey(kUsbKey)) << "nothing left to remove";
    // A store whose file cannot exist still reports the delete done, as nothing on disk holds the
    // key.
    EXPECT_TRUE(SettingsStore(testing_support::SettingsPathUnderPlainFile(dir.path())).DeleteKey(kUsbKey))
        << "a file that was never made holds nothing";
}

TEST(DeviceAddress, EnvironmentThenSettingsThenBuiltIn)
{
    QTemporaryDir dir;
    SettingsStore store(dir.filePath("settings.ini"));
    const platform::DeviceAddress builtIn{"127.0.0.9", 8899};
    // The environment variable is saved and put back at the end so other tests see it unchanged.
    const QByteArray saved = qgetenv("VRQA730_DEVICE_ADDRESS");

    qputenv("VRQA730_DEVICE_ADDRESS", "127.0.0.2:9000");
    store.SetString(platform::DeviceAddressKey(), platform::kDeviceAddressValue, "127.0.0.3");
    auto a = platform::ResolveDeviceAddress(builtIn, store);
    EXPECT_EQ(a.host, QString("127.0.0.2"));
    EXPECT_EQ(a.port, 9000);

    qunsetenv("VRQA730_DEVICE_ADDRESS");
    a = platform::ResolveDeviceAddress(builtIn, store);
    EXPECT_EQ(a.host, QString("127.0.0.3"));
    EXPECT_EQ(a.port, 8899) << "a bare host keeps the port";

    store.SetString(platform::DeviceAddressKey(), platform::kDeviceAddressValue, "127.0.0.3:99999");
    a = platform::ResolveDeviceAddress(builtIn, store);
    EXPECT_EQ(a.host, QString("127.0.0.9")) << "a bad stored address falls back to the built-in one";

    qputenv("VRQA730_DEVICE_ADDRESS", saved);
}

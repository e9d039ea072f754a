// The marks of transfers that left a device muted, as the settings keep them: a mark counts only for the device it
// names, by link address and identity, and goes with that device's only; a mark of an earlier version names no
// device and counts for none; a mark goes to the file whole, in one write; a mark the file did not take, or would not
// let go of, is reported so.
#include "device/sync/MutedTransfer.h"
#include "platform/Settings.h"
#include "support/UnwritableSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

const LinkedDevice kDevice{QStringLiteral("net 127.0.0.1:8899"), QByteArray("RERI-V1.0.8")};
const LinkedDevice kElsewhere{QStringLiteral("net 127.0.0.1:8900"), kDevice.identity};

class LeftMutedMarkTest : public ::testing::Test {
protected:
    QByteArray FileNow() const
    {
        QFile file(store.FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The device's mark in that file, as a new run reads it.
    std::optional<MutedTransfer> MarkIn(const QByteArray& contents)
    {
        QFile file(dir.filePath(QStringLiteral("copy%1.ini").arg(++copies)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        return LoadLeftMuted(platform::SettingsStore(file.fileName()), kDevice);
    }

    QTemporaryDir dir;
    platform::SettingsStore store{dir.filePath(QStringLiteral("settings.ini"))};
    int copies = 0;
};

TEST_F(LeftMutedMarkTest, CountsOnlyForTheDeviceItNamesAndGoesWithItsOnly)
{
    SaveLeftMuted(store, kDevice, {TransferKind::Recall, 3});
    SaveLeftMuted(store, kElsewhere, {TransferKind::AllPresets, 0});
    struct Case {
        const char* what;
        LinkedDevice device;
        std::optional<TransferKind> found;
    };
    const Case cases[] = {
        {"the same device", kDevice, TransferKind::Recall},
        {"another address", kElsewhere, TransferKind::AllPresets},
        {"another identity at the address", {kDevice.address, QByteArray("RERI-V2.0.0")}, std::nullopt},
        {"the device path of a USB link", {QStringLiteral("usb /dev/hidraw0"), kDevice.identity}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<MutedTransfer> mark = LoadLeftMuted(store, c.device);
        EXPECT_EQ(mark ? std::optional(mark->transfer) : std::nullopt, c.found);
    }
    EXPECT_EQ(LoadLeftMuted(store, kDevice)->slot, 3);

    ForgetLeftMuted(store, kDevice);
    EXPECT_FALSE(LoadLeftMuted(store, kDevice));
    EXPECT_TRUE(LoadLeftMuted(store, kElsewhere)) << "another device keeps its mark";
}

TEST_F(LeftMutedMarkTest, OfAnEarlierVersionNamesNoDeviceAndCountsForNone)
{
    const QString key = platform::SettingsStore::kProgramKey + QStringLiteral("\\LeftMuted");
    store.SetInt(key, QStringLiteral("Transfer"), int(TransferKind::AllPresets));
    store.SetInt(key, QStringLiteral("Slot"), 0);
    store.SetString(key, QStringLiteral("Master"), QStringLiteral("3c00003700000100"));
    for (const LinkedDevice& device : {kDevice, kElsewhere})
        EXPECT_FALSE(LoadLeftMuted(store, device));
    ForgetLeftMuted(store, kElsewhere);
    EXPECT_FALSE(store.GetString(key, QStringLiteral("Master"))) << "gone with the next mark forgotten";
}

TEST_F(LeftMutedMarkTest, GoesToTheFileWholeInOneWrite)
{
    std::vector<QByteArray> written; // the file after each write
    store.SetWriteObserver([&] { written.push_back(FileNow()); });
    ASSERT_TRUE(SaveLeftMuted(store, kDevice, {TransferKind::Recall, 3}));
    ASSERT_EQ(written.size(), 1u);
    const std::optional<MutedTransfer> mark = MarkIn(written[0]);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->transfer, TransferKind::Recall);
    EXPECT_EQ(mark->slot, 3);

    // Written again as it stands: the write is made, and leaves the file as it was.
    EXPECT_TRUE(RewriteLeftMuted(store, kDevice, *mark));
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1], written[0]);
}

TEST_F(LeftMutedMarkTest, IsReportedSavedOnlyWhenTheFileTookIt)
{
    EXPECT_TRUE(SaveLeftMuted(store, kDevice, {TransferKind::AllPresets, 0}));
    testing_support::ReadOnlyFile readOnly(store.FilePath());
    struct Case {
        const char* what;
        QString path;
    };
    const Case cases[] = {
        {"a folder that cannot be made", testing_support::SettingsPathUnderPlainFile(dir.path())},
        {"a file left read-only", store.FilePath()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.path == store.FilePath() && !readOnly.Holds())
            GTEST_SKIP() << "nothing stops this user writing the file";
        platform::SettingsStore unwritable(c.path);
        EXPECT_FALSE(SaveLeftMuted(unwritable, kDevice, {TransferKind::Recall, 3}));
        EXPECT_FALSE(SaveLeftMuted(unwritable, kDevice, {TransferKind::Recall, 3})) << "saved again";
    }
}

TEST_F(LeftMutedMarkTest, IsReportedForgottenOrWrittenAgainOnlyWhenTheFileTakesWrites)
{
    ASSERT_TRUE(SaveLeftMuted(store, kDevice, {TransferKind::AllPresets, 0}));
    {
        testing_support::ReadOnlyFile readOnly(store.FilePath());
        if (!readOnly.Holds())
            GTEST_SKIP() << "nothing stops this user writing the file";
        EXPECT_FALSE(RewriteLeftMuted(store, kDevice, {TransferKind::AllPresets, 0}));
        EXPECT_FALSE(ForgetLeftMuted(store, kDevice));
        EXPECT_FALSE(ForgetLeftMuted(store, kDevice)) << "forgotten again";
    }
    EXPECT_TRUE(ForgetLeftMuted(store, kDevice));
    EXPECT_FALSE(LoadLeftMuted(platform::SettingsStore(store.FilePath()), kDevice));
}

} // namespace

// Whole reads of user-chosen files: only a regular file within the limit is read; anything else is refused at
// once with its reason, a named pipe without anyone writing into it included.
#include "platform/RegularFile.h"
#include "support/FinishesUnaided.h"
#include "support/NamedPipe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

namespace {

// Limit in bytes passed to ReadRegularFile; the cases place files exactly at it and one byte past
// it.
constexpr qint64 kLimit = 100;

// Writes bytes to a file under dir and returns its path; an open failure is reported as a test
// failure, but the path is still returned.
QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

TEST(RegularFile, OnlyARegularFileWithinTheLimitIsRead)
{
    QTemporaryDir dir;
    testing_support::NamedPipe pipe(dir, QStringLiteral("pipe.bin"));
    ASSERT_TRUE(pipe.Made());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.bin")));
    QFile sparse(dir.filePath(QStringLiteral("huge.bin"))); // over the limit without writing it
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    // Resize gives a 200 MB length without writing data, far past the 100-byte limit.
    ASSERT_TRUE(sparse.resize(200 * 1024 * 1024));
    sparse.close();

    struct Case {
        const char* name;
        QString path;
        std::optional<QByteArray> expected;
        // The errno value expected when expected is nullopt; 0 for cases that read.
        int error; // when refused
    };
    // full holds exactly kLimit bytes; full + 'x' is one byte over.
    const QByteArray full(int(kLimit), 'x');
    const Case cases[] = {
        {"good", Write(dir, "good.bin", "WMCU1234"), QByteArray("WMCU1234"), 0},
        {"empty", Write(dir, "empty.bin", {}), QByteArray(), 0},
        {"at the limit", Write(dir, "full.bin", full), full, 0},
        {"one byte over", Write(dir, "over.bin", full + 'x'), std::nullopt, EFBIG},
        {"200 MB", sparse.fileName(), std::nullopt, EFBIG},
        {"directory", dir.filePath(QStringLiteral("folder.bin")), std::nullopt, EISDIR},
        {"named pipe", pipe.Path(), std::nullopt, EINVAL},
        {"character device", QStringLiteral("/dev/null"), std::nullopt, EINVAL},
        {"missing", dir.filePath(QStringLiteral("missing.bin")), std::nullopt, ENOENT},
        {"no name", QString(), std::nullopt, ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int error = 0;
        std::optional<QByteArray> read;
        // The second lambda releases the pipe, so a read that blocked on it can still end; the
        // check fails if the read needed that help.
        EXPECT_TRUE(testing_support::FinishesUnaided([&] { read = platform::ReadRegularFile(c.path, kLimit, &error); },
                                                     [&] { pipe.Release(); }))
            << "the read waited on the file";
        // Refused cases compare against nullopt, so no partial bytes may come back.
        EXPECT_EQ(read, c.expected);
        if (!c.expected) {
            EXPECT_EQ(error, c.error);
            // Every refusal must map to a non-empty message.
            EXPECT_FALSE(platform::FileErrorText(error).isEmpty());
        }
    }
}

} // namespace

/*
 * Reads go through the platform regular-file reader with its size limit; writes go through
 * QSaveFile, so the target changes only when commit succeeds.
 */
#include "presets/FileBytes.h"

#include "platform/RegularFile.h"

#include <QSaveFile>

std::optional<QByteArray> ReadFileBytes(const QString& path, qint64 maxSize)
{
    return platform::ReadRegularFile(path, maxSize);
}

BOOL SaveFileBytes(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FALSE;
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        file.cancelWriting();
        return FALSE;
    }
    return file.commit() ? TRUE : FALSE;
}

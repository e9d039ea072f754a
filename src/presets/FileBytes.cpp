#include "presets/FileBytes.h"

#include <QFile>
#include <QSaveFile>

std::optional<QByteArray> ReadFileBytes(const QString& path, qint64 maxSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxSize)
        return std::nullopt;
    QByteArray bytes = file.read(maxSize + 1);
    if (bytes.size() > maxSize)
        return std::nullopt;
    return bytes;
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

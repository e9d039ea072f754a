#pragma once
// Whole-file reads and writes of the preset files: a read refuses anything but a regular file no larger than its
// limit, a write replaces the file only once every byte is on disk.
#include "platform/WinTypes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

std::optional<QByteArray> ReadFileBytes(const QString& path, qint64 maxSize);
BOOL SaveFileBytes(const QString& path, QByteArrayView bytes);

#pragma once
// Whole reads of the files a user chooses. Only a regular file is read: a named pipe, a device or a directory is
// refused at once instead of holding the caller (the window, when it is the GUI thread) until something writes
// into it, and a file larger than the caller's limit is refused without being read.
#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The bytes of the regular file at path, at most maxSize of them; nothing when it cannot be read. error, when
// given, receives the reason as an errno value: EISDIR for a directory, EINVAL for any other file that is not
// regular, EFBIG for a file over the limit, else what the system reported.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxSize, int* error = nullptr);

// The system's text for an errno value, as the file-error boxes show it.
QString FileErrorText(int error);

} // namespace platform

#pragma once
// A named pipe that nobody writes into, for tests of readers that must refuse it: a reader that opens it as a
// plain file waits for a writer for ever. Release lets such a reader go on (a writer opens the pipe and leaves at
// once, so the reader sees an empty pipe); it is the `release` of FinishesUnaided.
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

class NamedPipe {
public:
    NamedPipe(const QTemporaryDir& dir, const QString& name)
        : m_path(dir.filePath(name)), m_made(::mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0)
    {
    }
    bool Made() const { return m_made; }
    const QString& Path() const { return m_path; }
    void Release() const
    {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }

private:
    QString m_path;
    bool m_made;
};

} // namespace testing_support

#pragma once
// Settings files that this process cannot write, whoever runs the tests: a read-only mode does not stop root.
#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace testing_support {

// A path under a plain file: its folder cannot be made, so nothing is ever written there, as for a new process
// over a file it may not write.
inline QString SettingsPathUnderPlainFile(const QString& folder)
{
    const QString plain = QDir(folder).filePath(QStringLiteral("not-a-folder"));
    QFile file(plain);
    if (file.open(QIODevice::WriteOnly))
        file.write("a file where the settings folder would be\n");
    return plain + QStringLiteral("/settings.ini");
}

// An existing settings file made read-only for the object's lifetime; for a user whom the mode does not stop, the
// file system's immutable flag as well. Holds() is false where neither can stop this user.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path) : m_path(path.toStdString())
    {
        ::chmod(m_path.c_str(), 0444);
        if (Writable())
            m_immutable = SetImmutable(true);
    }
    ~ReadOnlyFile()
    {
        if (m_immutable)
            SetImmutable(false);
        ::chmod(m_path.c_str(), 0644);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool Holds() const { return !Writable(); }

private:
    bool Writable() const
    {
        const int fd = ::open(m_path.c_str(), O_WRONLY);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0;
    }

    bool SetImmutable(bool on) const
    {
        const int fd = ::open(m_path.c_str(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    std::string m_path;
    bool m_immutable = false;
};

} // namespace testing_support

#include "platform/RegularFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr qsizetype kReadChunk = 64 * 1024;

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxSize, int* error)
{
    const auto refuse = [error](int reason) -> std::optional<QByteArray> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    if (path.isEmpty())
        return refuse(ENOENT);
    // Opened without waiting, and judged by what was opened rather than by the name: a name that turns into a
    // named pipe after a look at it still cannot hold the open, and nothing is read before the type is known.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0)
        return refuse(errno);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        return refuse(errno);
    if (S_ISDIR(info.st_mode))
        return refuse(EISDIR);
    if (!S_ISREG(info.st_mode))
        return refuse(EINVAL);
    if (info.st_size > maxSize)
        return refuse(EFBIG);

    // Read to the end rather than to the size seen: the file may change meanwhile, and the limit holds anyway.
    QByteArray bytes;
    bytes.reserve(qsizetype(info.st_size));
    for (;;) {
        const qsizetype used = bytes.size();
        if (used > maxSize)
            return refuse(EFBIG);
        const qsizetype want = qsizetype(std::min<qint64>(maxSize + 1 - used, kReadChunk));
        bytes.resize(used + want);
        const ssize_t got = ::read(file.Get(), bytes.data() + used, std::size_t(want));
        if (got < 0 && errno == EINTR) {
            bytes.resize(used);
            continue;
        }
        if (got < 0)
            return refuse(errno);
        bytes.resize(used + qsizetype(got));
        if (got == 0)
            return bytes;
    }
}

QString FileErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace platform

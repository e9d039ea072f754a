#include "presets/ui/FileDialogST.h"

#include "platform/FileDialogService.h"
#include "platform/MessageBoxService.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstring>

namespace {

constexpr char kSeparator = '/';

// The text of a NUL-terminated buffer of at most size bytes.
QByteArray BufferText(const char* buffer, DWORD size)
{
    if (!buffer)
        return {};
    return QByteArray(buffer, qsizetype(strnlen(buffer, size)));
}

// Copies text with its terminating NUL into buffer; false (and nothing copied) when it does not fit.
bool CopyInto(char* buffer, DWORD size, const QByteArray& text)
{
    if (!buffer || qsizetype(size) < text.size() + 1)
        return false;
    std::memcpy(buffer, text.constData(), std::size_t(text.size()));
    buffer[text.size()] = '\0';
    return true;
}

// The path as the run-time library's splitter cuts it: folder up to its last separator, name, extension from the
// name's last dot.
struct PathParts {
    QByteArray dir, name, ext;
};

PathParts SplitPath(const QByteArray& path)
{
    PathParts parts;
    const qsizetype slash = path.lastIndexOf(kSeparator);
    parts.dir = path.left(slash + 1);
    const QByteArray file = path.mid(slash + 1);
    const qsizetype dot = file.lastIndexOf('.');
    parts.name = dot < 0 ? file : file.left(dot);
    parts.ext = dot < 0 ? QByteArray() : file.mid(dot);
    return parts;
}

QString Decode(const QByteArray& bytes)
{
    return QFile::decodeName(bytes);
}

// The system's filter of NUL-ended pairs in the service's form, "description|pattern|...||".
QString ServiceFilter(const QString& filter)
{
    QString result = filter;
    result.replace(QChar(u'\0'), QLatin1Char('|'));
    return result;
}

} // namespace

CFileDialogST::CFileDialogST(BOOL bOpenFileDialog, const QString& defaultExtension, const QString& fileName,
                             DWORD dwFlags, const QString& filter, QWidget* parent)
    : m_bOpenFileDialog(bOpenFileDialog)
{
    // The caller's name is copied, never used as the buffer: its string has no room for the answer.
    const QByteArray name = QFile::encodeName(fileName);
    CopyInto(m_szFile, kMaxPath, name.left(kMaxPath - 1));
    m_ofn.lpstrFile = m_szFile;
    m_ofn.nMaxFile = kMaxPath;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = kMaxPath;
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    m_ofn.lpstrFilter = filter;
    m_ofn.lpstrDefExt = defaultExtension;
    m_ofn.hwndOwner = parent;
}

CFileDialogST::CFileDialogST()
{
    m_ofn.lpstrFile = m_szFile;
    m_ofn.nMaxFile = kMaxPath;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = kMaxPath;
}

int CFileDialogST::DoModal()
{
    platform::FileDialogRequest request;
    request.open = m_bOpenFileDialog != FALSE;
    request.multiple = request.open && (m_ofn.Flags & OFN_ALLOWMULTISELECT);
    request.confirmOverwrite = !request.open && (m_ofn.Flags & OFN_OVERWRITEPROMPT);
    request.defaultExtension = m_ofn.lpstrDefExt;
    request.filter = ServiceFilter(m_ofn.lpstrFilter);
    const QByteArray proposed = BufferText(m_ofn.lpstrFile, m_ofn.nMaxFile);
    if (!proposed.isEmpty()) {
        const QFileInfo info(Decode(proposed));
        if (proposed.contains(kSeparator))
            request.folder = info.path();
        request.fileName = info.fileName();
    }
    const std::optional<QStringList> paths = platform::RequestFileDialogPaths(request);
    if (!paths || paths->isEmpty() || !StoreChoice(*paths))
        return platform::IDCANCEL;
    return platform::IDOK;
}

bool CFileDialogST::StoreChoice(const QStringList& paths)
{
    QByteArray text;
    if (paths.size() == 1) {
        text = QFile::encodeName(paths.front());
        text.append('\0');
    } else {
        // A folder, then the names in it; the explorer style ends each with a NUL, the old one separates by spaces.
        const bool explorer = m_ofn.Flags & OFN_EXPLORER;
        const char delimiter = explorer ? '\0' : ' ';
        text = QFile::encodeName(QFileInfo(paths.front()).path());
        for (const QString& path : paths)
            text.append(delimiter).append(QFile::encodeName(QFileInfo(path).fileName()));
        if (explorer)
            text.append('\0');
    }
    // The list ends in two NULs.
    if (!m_ofn.lpstrFile || qsizetype(m_ofn.nMaxFile) < text.size() + 1)
        return false;
    std::memcpy(m_ofn.lpstrFile, text.constData(), std::size_t(text.size()));
    m_ofn.lpstrFile[text.size()] = '\0';
    CopyInto(m_ofn.lpstrFileTitle, m_ofn.nMaxFileTitle,
             QFile::encodeName(QFileInfo(paths.front()).fileName()).left(qsizetype(m_ofn.nMaxFileTitle) - 1));
    return true;
}

QString CFileDialogST::GetPathName() const
{
    return Decode(BufferText(m_ofn.lpstrFile, m_ofn.nMaxFile));
}

QString CFileDialogST::GetFileName() const
{
    return Decode(BufferText(m_ofn.lpstrFileTitle, m_ofn.nMaxFileTitle));
}

QString CFileDialogST::GetFileTitle() const
{
    return Decode(SplitPath(BufferText(m_ofn.lpstrFile, m_ofn.nMaxFile)).name);
}

QString CFileDialogST::GetFileExt() const
{
    return Decode(SplitPath(BufferText(m_ofn.lpstrFile, m_ofn.nMaxFile)).ext);
}

QString CFileDialogST::GetFileDir() const
{
    return Decode(SplitPath(BufferText(m_ofn.lpstrFile, m_ofn.nMaxFile)).dir);
}

QString CFileDialogST::GetFileDrive() const
{
    return {};
}

QString CFileDialogST::GetNextPathName(POSITION& pos) const
{
    const char* buffer = m_ofn.lpstrFile;
    if (!buffer || !pos || pos < buffer || pos >= buffer + m_ofn.nMaxFile) {
        pos = nullptr;
        return {};
    }
    const char* const end = buffer + m_ofn.nMaxFile;
    const bool explorer = m_ofn.Flags & OFN_EXPLORER;
    const char delimiter = explorer ? '\0' : ' ';
    // The end of the text at from: the next delimiter, the terminating NUL or the end of the buffer.
    const auto next = [&](const char* from) {
        while (from < end && *from && *from != delimiter)
            ++from;
        return from;
    };

    if (pos == buffer) {
        // A single file: no multiple selection asked for, or nothing after the first delimiter.
        const char* first = next(buffer);
        if (!(m_ofn.Flags & OFN_ALLOWMULTISELECT) || first >= end - 1 || (!explorer && *first == '\0') ||
            first[1] == '\0') {
            pos = nullptr;
            return GetPathName();
        }
        pos = first + 1;
    }
    const QByteArray directory(buffer, next(buffer) - buffer);
    const char* nameEnd = next(pos);
    const QByteArray name(pos, nameEnd - pos);
    // The old style's last name ends the text; otherwise the list ends where a NUL follows the delimiter.
    const bool last = nameEnd >= end - 1 || (!explorer && *nameEnd == '\0') || nameEnd[1] == '\0';
    pos = last ? nullptr : nameEnd + 1;

    QByteArray path = directory;
    if (directory.isEmpty() || directory.back() != kSeparator)
        path.append(kSeparator);
    return Decode(path + name);
}

int CFileDialogST::SelectFolder(const QString& title, const QString& startPath, UINT, QWidget*)
{
    platform::FileDialogRequest request;
    request.chooseFolder = true;
    request.title = title;
    request.folder = startPath;
    const std::optional<QString> folder = platform::RequestFileDialog(request);
    if (!folder || folder->isEmpty() || !QFileInfo(*folder).isDir())
        return platform::IDCANCEL;
    if (!CopyInto(m_szSelectedFolder, kMaxPath, QFile::encodeName(QDir::cleanPath(*folder))))
        return platform::IDCANCEL;
    return platform::IDOK;
}

QString CFileDialogST::GetSelectedFolder() const
{
    return Decode(BufferText(m_szSelectedFolder, kMaxPath));
}

#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <mutex>

#include <sys/stat.h>

namespace platform {

namespace {

// Marks a key that exists without values (an INI file has no empty groups).
const QString kKeyMarker = QStringLiteral("%00key");

// Key segments and value names may contain '/', '\' or '%' (USB device paths do): percent-encode them so that
// QSettings' own separators never split a name.
QString EncodeName(const QString& name)
{
    return QString::fromLatin1(name.toUtf8().toPercentEncoding());
}

QString DecodeName(const QString& encoded)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded.toLatin1()));
}

QString GroupOf(const QString& key)
{
    QStringList parts;
    for (const QString& segment : key.split(QLatin1Char('\\'), Qt::SkipEmptyParts))
        parts << EncodeName(segment);
    return parts.join(QLatin1Char('/'));
}

// Serialises this process's accesses; QSettings locks the file against other processes itself.
std::mutex g_mutex;

// Every write puts a new file in the old one's place, so a write shows as another file; 0 while there is none.
ino_t FileId(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// A removal the file refused stays in QSettings' memory for the rest of the process, as a refused write does: an
// absent entry is known to be absent on disk only when the file took every change so far.
bool RemoveWrittenThrough(QSettings& s, const QString& path, bool present)
{
    if (!present && s.status() != QSettings::AccessError)
        return true;
    s.remove(path);
    s.sync();
    return s.status() == QSettings::NoError;
}

} // namespace

template <class Fn>
auto SettingsStore::WithSettings(Fn fn) const
{
    std::lock_guard lock(g_mutex);
    ino_t file = m_writeObserver ? FileId(m_filePath) : 0;
    const auto reportWrite = [&] {
        if (!m_writeObserver)
            return;
        if (const ino_t now = FileId(m_filePath); now != file) {
            file = now;
            m_writeObserver();
        }
    };
    QSettings settings(m_filePath, QSettings::IniFormat);
    // Picks up what another instance wrote, and writes what the file refused before if it takes it now.
    settings.sync();
    reportWrite();
    auto result = fn(settings);
    settings.sync();
    reportWrite();
    return result;
}

SettingsStore::SettingsStore(QString filePath) : m_filePath(std::move(filePath))
{
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
}

bool SettingsStore::KeyExists(const QString& key) const
{
    return WithSettings([&](QSettings& s) {
        s.beginGroup(GroupOf(key));
        return !s.allKeys().isEmpty();
    });
}

// A change that would leave the file as it is is not made: every write rewrites and flushes the whole file, and
// the program's start-up repeats many settings that are already stored.

void SettingsStore::CreateKey(const QString& key)
{
    WithSettings([&](QSettings& s) {
        const QString marker = GroupOf(key) + QLatin1Char('/') + kKeyMarker;
        if (!s.contains(marker))
            s.setValue(marker, QString());
        return 0;
    });
}

bool SettingsStore::DeleteKey(const QString& key)
{
    return WithSettings([&](QSettings& s) {
        s.beginGroup(GroupOf(key));
        const bool present = !s.allKeys().isEmpty();
        s.endGroup();
        return RemoveWrittenThrough(s, GroupOf(key), present);
    });
}

void SettingsStore::EmptyKey(const QString& key)
{
    WithSettings([&](QSettings& s) {
        const QString group = GroupOf(key);
        s.beginGroup(group);
        const QStringList contents = s.allKeys();
        s.endGroup();
        if (contents != QStringList{kKeyMarker}) {
            s.remove(group);
            s.setValue(group + QLatin1Char('/') + kKeyMarker, QString());
        }
        return 0;
    });
}

std::optional<QString> SettingsStore::GetString(const QString& key, const QString& name) const
{
    return WithSettings([&](QSettings& s) -> std::optional<QString> {
        const QString path = GroupOf(key) + QLatin1Char('/') + EncodeName(name);
        if (!s.contains(path))
            return std::nullopt;
        return s.value(path).toString();
    });
}

bool SettingsStore::SetString(const QString& key, const QString& name, const QString& value)
{
    return SetStrings(key, {{name, value}});
}

bool SettingsStore::SetStrings(const QString& key, const std::vector<std::pair<QString, QString>>& values, Write write)
{
    return WithSettings([&](QSettings& s) {
        const QString group = GroupOf(key) + QLatin1Char('/');
        const auto stored = [&](const std::pair<QString, QString>& entry) {
            const QString path = group + EncodeName(entry.first);
            return s.contains(path) && s.value(path).toString() == entry.second;
        };
        // A write the file refused stays in QSettings' memory for the rest of the process and reads back as
        // stored: a value found is known to be on disk only when the file took every change so far.
        if (write == Write::IfChanged && s.status() != QSettings::AccessError &&
            std::all_of(values.begin(), values.end(), stored))
            return true;
        for (const auto& [name, value] : values)
            s.setValue(group + EncodeName(name), value);
        s.sync();
        return s.status() == QSettings::NoError;
    });
}

std::optional<int> SettingsStore::GetInt(const QString& key, const QString& name) const
{
    const std::optional<QString> text = GetString(key, name);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = text->toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

bool SettingsStore::SetInt(const QString& key, const QString& name, int value)
{
    return SetString(key, name, QString::number(value));
}

bool SettingsStore::DeleteValue(const QString& key, const QString& name)
{
    return WithSettings([&](QSettings& s) {
        const QString path = GroupOf(key) + QLatin1Char('/') + EncodeName(name);
        return RemoveWrittenThrough(s, path, s.contains(path));
    });
}

QStringList SettingsStore::ValueNames(const QString& key) const
{
    return WithSettings([&](QSettings& s) {
        s.beginGroup(GroupOf(key));
        QStringList names;
        for (const QString& encoded : s.childKeys())
            if (encoded != kKeyMarker)
                names << DecodeName(encoded);
        return names;
    });
}

QString DefaultSettingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/vrqa730/settings.ini");
}

SettingsStore& CurrentUserSettings()
{
    static SettingsStore store(DefaultSettingsFilePath());
    return store;
}

} // namespace platform

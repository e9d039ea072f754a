#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <mutex>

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

template <class Fn>
auto WithSettings(const QString& path, Fn fn)
{
    std::lock_guard lock(g_mutex);
    QSettings settings(path, QSettings::IniFormat);
    settings.sync(); // pick up what another instance wrote
    auto result = fn(settings);
    settings.sync();
    return result;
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

SettingsStore::SettingsStore(QString filePath) : m_filePath(std::move(filePath))
{
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
}

bool SettingsStore::KeyExists(const QString& key) const
{
    return WithSettings(m_filePath, [&](QSettings& s) {
        s.beginGroup(GroupOf(key));
        return !s.allKeys().isEmpty();
    });
}

// A change that would leave the file as it is is not made: every write rewrites and flushes the whole file, and
// the program's start-up repeats many settings that are already stored.

void SettingsStore::CreateKey(const QString& key)
{
    WithSettings(m_filePath, [&](QSettings& s) {
        const QString marker = GroupOf(key) + QLatin1Char('/') + kKeyMarker;
        if (!s.contains(marker))
            s.setValue(marker, QString());
        return 0;
    });
}

bool SettingsStore::DeleteKey(const QString& key)
{
    return WithSettings(m_filePath, [&](QSettings& s) {
        s.beginGroup(GroupOf(key));
        const bool present = !s.allKeys().isEmpty();
        s.endGroup();
        return RemoveWrittenThrough(s, GroupOf(key), present);
    });
}

void SettingsStore::EmptyKey(const QString& key)
{
    WithSettings(m_filePath, [&](QSettings& s) {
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
    return WithSettings(m_filePath, [&](QSettings& s) -> std::optional<QString> {
        const QString path = GroupOf(key) + QLatin1Char('/') + EncodeName(name);
        if (!s.contains(path))
            return std::nullopt;
        return s.value(path).toString();
    });
}

bool SettingsStore::SetString(const QString& key, const QString& name, const QString& value)
{
    return WithSettings(m_filePath, [&](QSettings& s) {
        const QString path = GroupOf(key) + QLatin1Char('/') + EncodeName(name);
        // A write the file refused stays in QSettings' memory for the rest of the process and reads back as
        // stored: a value found is known to be on disk only when the file took every change so far.
        if (s.status() != QSettings::AccessError && s.contains(path) && s.value(path).toString() == value)
            return true;
        s.setValue(path, value);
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
    return WithSettings(m_filePath, [&](QSettings& s) {
        const QString path = GroupOf(key) + QLatin1Char('/') + EncodeName(name);
        return RemoveWrittenThrough(s, path, s.contains(path));
    });
}

QStringList SettingsStore::ValueNames(const QString& key) const
{
    return WithSettings(m_filePath, [&](QSettings& s) {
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

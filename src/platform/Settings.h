#pragma once
// The current user's settings, kept the way the program's registry code expects them: backslash-separated keys
// holding named string and integer values. Stored in one INI file in the user's configuration folder; every
// access re-reads and writes through, so that a second running instance sees changes at once.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QSettings;

namespace platform {

class SettingsStore {
public:
    // The program's own key under the current user.
    static inline const QString kProgramKey = QStringLiteral("Software\\VRQA-730-AV1.00_GB2312.exe");

    explicit SettingsStore(QString filePath);
    const QString& FilePath() const { return m_filePath; }
    // Called after each write of this store's that reached the file, under the settings lock: it may read the file
    // but not use a store. Lets a test follow the file write by write.
    void SetWriteObserver(std::function<void()> observer) { m_writeObserver = std::move(observer); }

    bool KeyExists(const QString& key) const;
    void CreateKey(const QString& key);
    // With its values and subkeys. False when the removal could not be written to the file; while the file refuses
    // this process's writes, also for a key it may not hold.
    bool DeleteKey(const QString& key);
    // The key afterwards exists with no values or subkeys, in one write (none when it already is so).
    void EmptyKey(const QString& key);

    std::optional<QString> GetString(const QString& key, const QString& name) const;
    // False when the value could not be written to the file; while the file refuses this process's writes, also
    // for a value it may already hold.
    bool SetString(const QString& key, const QString& name, const QString& value);
    // Values that the file holds already are written again only with Always: its result then tells whether the
    // file takes writes, without changing it.
    enum class Write { IfChanged, Always };
    // Several values of one key, in one write: the file takes all of them or none. False as for SetString.
    bool SetStrings(const QString& key, const std::vector<std::pair<QString, QString>>& values,
                    Write write = Write::IfChanged);
    std::optional<int> GetInt(const QString& key, const QString& name) const;
    bool SetInt(const QString& key, const QString& name, int value);
    bool DeleteValue(const QString& key, const QString& name); // false as for DeleteKey
    QStringList ValueNames(const QString& key) const;

private:
    template <class Fn>
    auto WithSettings(Fn fn) const;

    QString m_filePath;
    std::function<void()> m_writeObserver;
};

// The store of this user: $XDG_CONFIG_HOME/vrqa730/settings.ini (under Qt's test locations in tests).
SettingsStore& CurrentUserSettings();
QString DefaultSettingsFilePath();

} // namespace platform

#pragma once
// The application's own profile in the current user's settings: "Software\<company key>\<profile name>", with a
// recent-file section of up to a fixed number of entries. Start-up creates it; nothing in the program reads it.
#include "platform/Settings.h"

#include <QString>
#include <QStringList>

class CAppProfile {
public:
    static inline const QString kRecentFileSection = QStringLiteral("Recent File List");

    CAppProfile(platform::SettingsStore& store, QString profileName);

    void SetRegistryKey(const QString& companyKey);
    // Makes sure the recent-file section exists and reads its entries "File1" to "File<maxRecent>".
    void LoadStdProfileSettings(int maxRecent);

    QString ProfileKey() const;
    const QStringList& RecentFiles() const { return m_recentFiles; }

private:
    platform::SettingsStore& m_store;
    QString m_profileName;
    QString m_companyKey;
    QStringList m_recentFiles;
};

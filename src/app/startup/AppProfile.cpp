/*
 * Builds the profile key from the company key and the profile name. LoadStdProfileSettings creates
 * the recent-file section when it is missing, then rereads the list from it.
 */
#include "app/startup/AppProfile.h"

CAppProfile::CAppProfile(platform::SettingsStore& store, QString profileName)
    : m_store(store), m_profileName(std::move(profileName))
{
}

void CAppProfile::SetRegistryKey(const QString& companyKey)
{
    m_companyKey = companyKey;
}

QString CAppProfile::ProfileKey() const
{
    return QStringLiteral("Software\\%1\\%2").arg(m_companyKey, m_profileName);
}

void CAppProfile::LoadStdProfileSettings(int maxRecent)
{
    const QString section = ProfileKey() + QLatin1Char('\\') + kRecentFileSection;
    if (!m_store.KeyExists(section))
        m_store.CreateKey(section);
    m_recentFiles.clear();
    // Numbering starts at 1, and empty or absent entries are skipped, so the list has no gaps and
    // may be shorter than maxRecent.
    for (int i = 1; i <= maxRecent; ++i) {
        const std::optional<QString> file = m_store.GetString(section, QStringLiteral("File%1").arg(i));
        if (file && !file->isEmpty())
            m_recentFiles << *file;
    }
}

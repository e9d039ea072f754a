#pragma once
// The application started offscreen over a temporary settings file, with the locale a test chooses; ended and
// the language restored when the test ends.
#include "app/frames/MainFrame.h"
#include "app/startup/HMT512App.h"
#include "app/startup/StartupLanguage.h"
#include "platform/Language.h"
#include "platform/Locale.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace app_test {

class StartedApp : public ::testing::Test {
protected:
    ~StartedApp() override
    {
        m_app.ExitInstance();
        platform::OverrideSystemLocaleId(std::nullopt);
        g_nLanguage = m_savedLanguage;
        g_lcidSystem = m_savedLocale;
    }

    // The main frame, or null when start-up ended.
    CMainFrame* Start(int localeId = platform::kLocaleEnglishUS, const QStringList& arguments = {})
    {
        platform::OverrideSystemLocaleId(localeId);
        g_strLanguage.clear(); // as in a new process: the stored setting alone decides
        if (!m_app.InitInstance(arguments))
            return nullptr;
        QCoreApplication::processEvents();
        return m_app.GetMainWnd();
    }

    QTemporaryDir m_dir;
    platform::SettingsStore m_store{m_dir.filePath("settings.ini")};
    CHMT512App m_app{&m_store};

private:
    int m_savedLanguage = g_nLanguage;
    int m_savedLocale = g_lcidSystem;
};

} // namespace app_test

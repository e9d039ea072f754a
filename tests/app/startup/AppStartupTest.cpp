// The application's start-up offscreen: the language, the registration tokens, the message boxes and the About
// box.
#include "app/StartedApp.h"
#include "app/settings/RegistrySettings.h"
#include "app/startup/AboutDlg.h"
#include "model/document/HMT512Doc.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SharedDrawing.h"
#include "platform/ui/SpeakerTypeMenu.h"
#include "support/ModalAnswer.h"
#include "support/WindowPicture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {

using testing_support::WhenModal;

// The control is looked up by id as a push button. The ASSERT returns from this helper when the
// control is missing or not a button.
void Click(platform::ui::SkinnedDialog& dialog, UINT id)
{
    auto* button = qobject_cast<QPushButton*>(dialog.GetDlgItem(id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

using AppStartup = app_test::StartedApp;

TEST_F(AppStartup, BuildsTheProcessWideObjectsBeforeTheWindows)
{
    // These two fields are set before start-up, so the checks show that m_bGroupUsed[3] is cleared
    // while m_OutGroup[5] keeps its slot.
    m_app.m_bGroupUsed[3] = 1;
    m_app.m_OutGroup[5] = {1, 3};
    ASSERT_NE(Start(), nullptr);

    EXPECT_NE(m_app.GetDocument(), nullptr);
    ASSERT_NE(g_menuSpeakerType, nullptr);
    EXPECT_FALSE(g_menuSpeakerType->actions().isEmpty());
    EXPECT_EQ(m_app.m_bGroupUsed[3], 0);
    EXPECT_EQ(m_app.m_OutGroup[5].slot, 3); // not cleared by start-up
    EXPECT_EQ(m_app.m_bATLInited, 1);
    // The command-line info asks for a splash, though the start-screen tests show none is
    // displayed.
    EXPECT_TRUE(m_app.GetCommandLineInfo().m_bShowSplash);
    EXPECT_TRUE(m_store.KeyExists("Software\\Local AppWizard-Generated Applications\\VRQA730\\Recent File List"));
    // The 108 font has a larger pixel size than the 16 font.
    EXPECT_GT(g_fontArial108.pixelSize(), g_fontArial16.pixelSize());
}

TEST_F(AppStartup, TheSystemLocaleChoosesTheLanguage)
{
    const struct {
        int locale;
        int language;
    } cases[] = {{0x0804, 1}, {0x0404, 2}, {0x0C04, 2}, {0x0409, 0}, {0x0411, 0}};
    for (const auto& c : cases) {
        // With no stored language, the locale alone decides. ExitInstance after each case lets the
        // next Start begin again.
        m_store.DeleteKey(CRegistrySettings::kDspMcuKey); // a first run: no stored language
        ASSERT_NE(Start(c.locale), nullptr);
        EXPECT_EQ(g_lcidSystem, c.locale);
        EXPECT_EQ(g_nLanguage, c.language) << std::hex << c.locale;
        m_app.ExitInstance();
    }
}

TEST_F(AppStartup, RegistrationTokensEndStartUpWithoutAWindowAndFileNamesOpenNothing)
{
    const auto frames = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += dynamic_cast<CMainFrame*>(w) != nullptr;
        return n;
    };
    // "/RegServer" alone, or a file name followed by "-unregserver", ends start-up with a null
    // frame, ATL not initialised and no main frame.
    for (const QStringList& arguments : {QStringList{"/RegServer"}, QStringList{"preset.json", "-unregserver"}}) {
        EXPECT_EQ(Start(platform::kLocaleEnglishUS, arguments), nullptr);
        EXPECT_EQ(m_app.m_bATLInited, 0);
        EXPECT_EQ(frames(), 0);
    }
    // With "/RegServer" followed by a file name, one frame starts. The document title stays empty,
    // so the file name opened nothing.
    ASSERT_NE(Start(platform::kLocaleEnglishUS, {"/RegServer", "preset.json"}), nullptr);
    EXPECT_EQ(frames(), 1);
    EXPECT_TRUE(m_app.GetDocument()->GetTitle().isEmpty());
}

TEST_F(AppStartup, MessageBoxesAnswerTheButtonTheBoxRecordedAndWarnWithoutAnIcon)
{
    ASSERT_NE(Start(), nullptr);
    // The list is static so the capture-less lambda can reach it, since a Qt message handler is a
    // plain function pointer. The previous handler is restored at the end.
    static QStringList s_log;
    s_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { s_log << text; });

    const struct {
        UINT type;
        UINT button;
        int answer;
        bool warned;
    } cases[] = {
        {4, 2, 7, true},       // Yes/No, No clicked
        {4, 1, 6, true},       // Yes
        {1, 2, 2, true},       // OK/Cancel, Cancel
        {0x24, 2, 7, false},   // Yes/No with a question icon
        {0x30, 1, 1, false},   // OK with a warning icon
    };
    for (const auto& c : cases) {
        s_log.clear();
        // The action runs once the box is modal and clicks the recorded button id. The same id 2
        // answers 7 in a Yes/No box but 2 in an OK/Cancel box.
        WhenModal<platform::ui::CMessageBox>([&](platform::ui::CMessageBox& box) { Click(box, c.button); });
        EXPECT_EQ(m_app.DoMessageBox("Save the preset?", c.type, 0), c.answer) << std::hex << c.type;
        // The no-icon warning is logged only for the types without an icon bit (4 and 1), not for
        // 0x24 or 0x30.
        EXPECT_EQ(s_log.contains("Warning: no icon specified for message box."), c.warned) << std::hex << c.type;
    }
    qInstallMessageHandler(previous);
}

TEST_F(AppStartup, TheAboutBoxNamesTheVersionInTheUsersLanguage)
{
    ASSERT_NE(Start(), nullptr);
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    const struct {
        int language;
        const char* title;
        const char* picture;
    } cases[] = {{0, "About", "about-en.png"}, {1, "关于", "about-zh.png"}};
    for (const auto& c : cases) {
        g_nLanguage = c.language;
        bool shown = false;
        // The checks run inside the modal About box. Clicking id 1 closes it, so OnAppAbout
        // returns and no modal widget is left.
        WhenModal<CAboutDlg>([&](CAboutDlg& about) {
            shown = true;
            EXPECT_EQ(about.windowTitle(), QString::fromUtf8(c.title));
            // The version text stays the same in both languages. Only the title follows
            // g_nLanguage.
            EXPECT_EQ(about.GetDlgItemText(CAboutDlg::kVersionId), "RZ-470 Version 1.0");
            auto* icon = qobject_cast<QLabel*>(about.GetDlgItem(CAboutDlg::kIconId));
            ASSERT_NE(icon, nullptr);
            EXPECT_FALSE(icon->pixmap().isNull());
            EXPECT_TRUE(testing_support::WindowPicture(about).save(QString(VRQA_ARTIFACT_DIR) + "/" + c.picture));
            Click(about, 1);
        });
        m_app.OnAppAbout();
        EXPECT_TRUE(shown);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

} // namespace

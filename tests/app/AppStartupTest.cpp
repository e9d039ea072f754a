// The application's start-up offscreen, over a temporary settings file: the frames, the language, the
// registration tokens, the message boxes and the About box.
#include "app/frames/ChildFrame.h"
#include "app/frames/MainFrame.h"
#include "app/startup/AboutDlg.h"
#include "app/startup/HMT512App.h"
#include "app/startup/StartupLanguage.h"
#include "model/document/HMT512Doc.h"
#include "platform/Language.h"
#include "platform/Locale.h"
#include "platform/Settings.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SharedDrawing.h"
#include "platform/ui/SpeakerTypeMenu.h"
#include "support/WindowPicture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

// Waits inside the modal loop for the box or dialog of type Box, hands it to probe, which must end it.
template <class Box>
void WhenModal(std::function<void(Box&)> probe)
{
    // The timer has no parent and polls every 5 ms; it fires only while an event loop turns, so it
    // is set up before the call that opens the modal loop. It stops and schedules its own deletion
    // before calling probe, so probe runs once.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, probe] {
        if (auto* box = dynamic_cast<Box*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            probe(*box);
        }
    });
    poll->start(5);
}

void Click(platform::ui::SkinnedDialog& dialog, UINT id)
{
    // qobject_cast yields null when the id is not a push button; the ASSERT then returns from
    // Click and reports the id.
    auto* button = qobject_cast<QPushButton*>(dialog.GetDlgItem(id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

class AppStartup : public ::testing::Test {
protected:
    // Ends the application first, then drops the locale override and puts back the two globals
    // captured when the fixture was built.
    ~AppStartup() override
    {
        m_app.ExitInstance();
        platform::OverrideSystemLocaleId(std::nullopt);
        g_nLanguage = m_savedLanguage;
        g_lcidSystem = m_savedLocale;
    }

    // Returns null when InitInstance refuses; processEvents runs queued events before the main
    // window is read.
    CMainFrame* Start(int localeId = platform::kLocaleEnglishUS, const QStringList& arguments = {})
    {
        platform::OverrideSystemLocaleId(localeId);
        if (!m_app.InitInstance(arguments))
            return nullptr;
        QCoreApplication::processEvents();
        return m_app.GetMainWnd();
    }

    // Declaration order matters: m_store takes its path from m_dir and m_app takes m_store, so
    // each is built after what it uses.
    QTemporaryDir m_dir;
    platform::SettingsStore m_store{m_dir.filePath("settings.ini")};
    CHMT512App m_app{&m_store};

private:
    int m_savedLanguage = g_nLanguage;
    int m_savedLocale = g_lcidSystem;
};

TEST_F(AppStartup, ShowsAFramelessFixedFrameClippedByTwoPixelsAroundTheWiderChildFrame)
{
    // These are set before start-up so the test can see that start-up resets m_bGroupUsed[3] to 0
    // while m_OutGroup[5] keeps slot 3.
    m_app.m_bGroupUsed[3] = 1;
    m_app.m_OutGroup[5] = {1, 3};
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);

    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isWindow());
    EXPECT_TRUE(frame->windowFlags() & Qt::FramelessWindowHint);
    // The child at 0,0 is 1284 wide, one more than the frame; the mask keeps x 2 to 1280 and y 2
    // to 729, so 2 px are clipped on every side of the 1283 by 732 frame.
    EXPECT_EQ(frame->size(), QSize(1283, 732));
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
    EXPECT_EQ(frame->mask(), QRegion(2, 2, 1279, 728));
    EXPECT_EQ(frame->devicePixelRatio(), 1);
    EXPECT_EQ(frame->windowTitle(), "VRQA730");
    EXPECT_FALSE(frame->windowIcon().isNull());

    CChildFrame* child = frame->GetActiveFrame();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parentWidget(), frame);
    EXPECT_EQ(child->geometry(), QRect(0, 0, 1284, 732));
    EXPECT_TRUE(child->isVisible());

    EXPECT_NE(m_app.GetDocument(), nullptr);
    ASSERT_NE(g_menuSpeakerType, nullptr);
    EXPECT_FALSE(g_menuSpeakerType->actions().isEmpty());
    EXPECT_EQ(m_app.m_bGroupUsed[3], 0);
    EXPECT_EQ(m_app.m_OutGroup[5].slot, 3); // not cleared by start-up
    EXPECT_EQ(m_app.m_bATLInited, 1);
    EXPECT_TRUE(m_app.GetCommandLineInfo().m_bShowSplash);
    EXPECT_TRUE(m_store.KeyExists("Software\\Local AppWizard-Generated Applications\\VRQA730\\Recent File List"));
    EXPECT_GT(g_fontArial108.pixelSize(), g_fontArial16.pixelSize());

    QDir().mkpath(VRQA_ARTIFACT_DIR);
    EXPECT_TRUE(frame->grab().save(QString(VRQA_ARTIFACT_DIR) + "/main-frame.png"));
}

TEST_F(AppStartup, TheSystemLocaleChoosesTheLanguage)
{
    const struct {
        int locale;
        int language;
    } cases[] = {{0x0804, 1}, {0x0404, 2}, {0x0C04, 2}, {0x0409, 0}, {0x0411, 0}};
    // ExitInstance ends each round so the next Start runs start-up afresh under the new locale.
    for (const auto& c : cases) {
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
    // A registration token alone, or after a file name, ends start-up with no frame and
    // m_bATLInited left 0; with the token first and the file name after it, a frame opens but the
    // document stays untitled.
    for (const QStringList& arguments : {QStringList{"/RegServer"}, QStringList{"preset.json", "-unregserver"}}) {
        EXPECT_EQ(Start(platform::kLocaleEnglishUS, arguments), nullptr);
        EXPECT_EQ(m_app.m_bATLInited, 0);
        EXPECT_EQ(frames(), 0);
    }
    ASSERT_NE(Start(platform::kLocaleEnglishUS, {"/RegServer", "preset.json"}), nullptr);
    EXPECT_EQ(frames(), 1);
    EXPECT_TRUE(m_app.GetDocument()->GetTitle().isEmpty());
}

TEST_F(AppStartup, AScreenChangePutsTheFrameBackAtTheCornerAndShowsIt)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    frame->move(140, 90);
    frame->hide();
    QScreen* screen = QGuiApplication::primaryScreen();
    // The signal is emitted by hand with an unchanged geometry; the frame, moved and hidden
    // beforehand, must return to 0,0 at full size and show.
    emit screen->geometryChanged(screen->geometry());
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
    EXPECT_EQ(frame->size(), QSize(1283, 732));
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(AppStartup, MaximisingOrRestoringRewritesTheTitleAndKeepsTheClip)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    for (Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowNoState}) {
        // A foreign title set before each state change must give way to "VRQA730", with the clip
        // unchanged.
        frame->setWindowTitle("untitled - JW-P83");
        frame->setWindowState(state);
        EXPECT_EQ(frame->windowTitle(), "VRQA730") << state;
        EXPECT_EQ(frame->mask(), QRegion(2, 2, 1279, 728));
    }
}

TEST_F(AppStartup, TheChildFrameHostsAViewThatFillsIt)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    CChildFrame* child = frame->GetActiveFrame();
    auto* view = new QWidget;
    child->SetActiveView(view);
    EXPECT_EQ(view->parentWidget(), child);
    EXPECT_EQ(child->GetActiveView(), view);
    EXPECT_EQ(view->geometry(), child->rect());
    // Shrinking the child to 1278 checks that the view keeps filling it, not only that it was
    // sized once.
    child->resize(1278, 732); // the view may shrink its frame to its own size
    EXPECT_EQ(view->geometry(), QRect(0, 0, 1278, 732));
}

TEST_F(AppStartup, MessageBoxesAnswerTheButtonTheBoxRecordedAndWarnWithoutAnIcon)
{
    ASSERT_NE(Start(), nullptr);
    // This is static because the handler must be a captureless lambda to convert to
    // QtMessageHandler; the previous handler is put back at the end.
    static QStringList s_log;
    s_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { s_log << text; });

    // Each case gives the box type, the button id clicked, the expected answer and whether the
    // no-icon warning is logged; only 0x24 and 0x30, which carry an icon, log none.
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
        // The probe is registered before DoMessageBox, which blocks in the box's modal loop until
        // the probe clicks.
        WhenModal<platform::ui::CMessageBox>([&](platform::ui::CMessageBox& box) { Click(box, c.button); });
        EXPECT_EQ(m_app.DoMessageBox("Save the preset?", c.type, 0), c.answer) << std::hex << c.type;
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
        // shown proves the probe ran; clicking id 1 ends the dialog so OnAppAbout returns, after
        // which no modal widget may remain.
        WhenModal<CAboutDlg>([&](CAboutDlg& about) {
            shown = true;
            EXPECT_EQ(about.windowTitle(), QString::fromUtf8(c.title));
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

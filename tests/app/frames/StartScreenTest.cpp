// The shell's pieces beside the main path: no splash shows at start-up, the splash window on its own, the start
// screen shown by the frame's command, and its editor buttons, which do nothing without an editor template.
#include "app/StartedApp.h"
#include "app/frames/CaptionView.h"
#include "app/frames/ChildFrame.h"
#include "app/frames/MainFrame.h"
#include "app/frames/SplashWnd.h"
#include "controls/buttons/xSkinButton.h"
#include "controls/ControlTestSupport.h"
#include "model/document/SessionState.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>

namespace {

using StartScreen = app_test::StartedApp;

// Collects only the visible top-level widgets, so hidden windows left over from start-up do not
// count.
QWidgetList VisibleTopLevels()
{
    QWidgetList shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown << w;
    return shown;
}

TEST_F(StartScreen, StartUpShowsNoSplashThoughTheCommandLineAsksForOne)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    // Splashes are enabled and the command line asks for one, yet none is current once start-up
    // returns.
    EXPECT_TRUE(CSplashWnd::IsSplashEnabled());
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_EQ(VisibleTopLevels(), QWidgetList{frame});
}

TEST_F(StartScreen, TheSplashShowsItsPictureOnlyWhenEnabledAndAKeyPressHidesIt)
{
    // A 40x30 picture is written into a temporary folder, so the splash has a real file to load.
    QTemporaryDir dir;
    const QString picture = dir.filePath("splash.png");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    ASSERT_TRUE(image.save(picture));

    struct Case {
        BOOL enabled;
        QString file;
        BOOL shown;
    };
    // Only the last case shows a splash: a disabled splash, an empty file name and a missing file
    // each return FALSE and leave none current. The splash from the last case stays current for
    // the checks after the loop.
    const Case cases[] = {
        {FALSE, picture, FALSE},
        {TRUE, QString(), FALSE},
        {TRUE, dir.filePath("missing.png"), FALSE},
        {TRUE, picture, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        CSplashWnd::EnableSplashScreen(c.enabled);
        EXPECT_EQ(CSplashWnd::ShowSplashScreen(5000, c.file, nullptr), c.shown);
        EXPECT_EQ(CSplashWnd::Current() != nullptr, c.shown != FALSE);
    }
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    // The splash takes the size of its picture, 40x30.
    EXPECT_EQ(CSplashWnd::Current()->size(), QSize(40, 30));
    // While a splash is current, another show returns FALSE.
    EXPECT_FALSE(CSplashWnd::ShowSplashScreen(5000, picture, nullptr)) << "one at a time";
    const QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    // The first key press is consumed and closes the splash. With no splash left, the same key is
    // no longer consumed.
    EXPECT_TRUE(CSplashWnd::PreTranslateAppMessage(key));
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_FALSE(CSplashWnd::PreTranslateAppMessage(key));
    // Splashes are disabled again, so later tests do not start with them enabled.
    CSplashWnd::EnableSplashScreen(FALSE);
}

TEST_F(StartScreen, TheStartScreenReplacesTheViewAndItsButtonsNeedAnEditorTemplate)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    // The edit mode is saved here and put back at the end, because clicking an editor button
    // changes this global.
    const int mode = g_nEditMode;
    // The start screen comes from the frame's own command, sent as WM_COMMAND to its handle, just
    // as a menu would send it.
    platform::SendMessage(frame->GetSafeHwnd(), WM_COMMAND, CMainFrame::kCmdShowStartScreen);
    auto* start = dynamic_cast<CCaptionView*>(frame->GetActiveFrame()->GetActiveView());
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isVisible());

    controls_test::Click(*start->Editor1Button());
    // With no editor template set, clicking an editor button leaves both the view and g_nEditMode
    // as they were.
    EXPECT_EQ(frame->GetActiveFrame()->GetActiveView(), start) << "no editor template: nothing happens";
    EXPECT_EQ(g_nEditMode, mode);

    QWidget* editor = nullptr;
    // The template records the widget it creates, so the test can check that this same widget
    // becomes the active view.
    frame->SetEditorTemplate([&editor](int) { return editor = new QWidget; });
    // The language is set to 1 first, so the click's reset of g_nLanguage to 0 shows in the check
    // below.
    g_nLanguage = 1;
    controls_test::Click(*start->Editor2Button());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(frame->GetActiveFrame()->GetActiveView(), editor);
    EXPECT_EQ(g_nEditMode, 2);
    EXPECT_EQ(g_nLanguage, 0);
    g_nEditMode = mode;
}

} // namespace

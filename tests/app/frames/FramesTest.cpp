// The main frame and its child frame as start-up leaves them, offscreen.
#include "app/StartedApp.h"
#include "app/frames/ChildFrame.h"
#include "app/frames/MainFrame.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace {

using Frames = app_test::StartedApp;

// The 1283x732 frame is masked to 1279x728 from (2,2), which leaves 2 pixels on every side:
// 2+1279=1281 of 1283 and 2+728=730 of 732. The child frame is 1284 wide, one pixel wider than the
// frame.
TEST_F(Frames, ShowsAFramelessFixedFrameClippedByTwoPixelsAroundTheWiderChildFrame)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);

    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isWindow());
    EXPECT_TRUE(frame->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(frame->size(), QSize(1283, 732));
    // Equal minimum and maximum sizes mean the frame cannot be resized.
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
    EXPECT_EQ(frame->mask(), QRegion(2, 2, 1279, 728));
    // A pixel ratio of 1 keeps the grabbed picture at the frame's 1283x732 size.
    EXPECT_EQ(frame->devicePixelRatio(), 1);
    EXPECT_EQ(frame->windowTitle(), "VRQA730");
    EXPECT_FALSE(frame->windowIcon().isNull());

    CChildFrame* child = frame->GetActiveFrame();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parentWidget(), frame);
    // The child frame sits at the frame's origin and keeps its 1284 width, one more than the
    // frame's own.
    EXPECT_EQ(child->geometry(), QRect(0, 0, 1284, 732));
    EXPECT_TRUE(child->isVisible());

    QDir().mkpath(VRQA_ARTIFACT_DIR);
    EXPECT_TRUE(frame->grab().save(QString(VRQA_ARTIFACT_DIR) + "/main-frame.png"));
}

TEST_F(Frames, AScreenChangePutsTheFrameBackAtTheCornerAndShowsIt)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    // Moving and hiding the frame first shows that the screen change both moves it back to (0,0)
    // and shows it again.
    frame->move(140, 90);
    frame->hide();
    QScreen* screen = QGuiApplication::primaryScreen();
    // Emitting the primary screen's geometryChanged signal directly stands in for a real screen
    // change, without altering the offscreen screen's geometry.
    emit screen->geometryChanged(screen->geometry());
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
    EXPECT_EQ(frame->size(), QSize(1283, 732));
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(Frames, MaximisingOrRestoringRewritesTheTitleAndKeepsTheClip)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    for (Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowNoState}) {
        // A foreign title is set before each state change, so the check shows that the state
        // change itself writes the program's title back.
        frame->setWindowTitle("untitled - JW-P83");
        frame->setWindowState(state);
        EXPECT_EQ(frame->windowTitle(), "VRQA730") << state;
        EXPECT_EQ(frame->mask(), QRegion(2, 2, 1279, 728));
    }
}

TEST_F(Frames, TheChildFrameHostsAViewThatFillsIt)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    CChildFrame* child = frame->GetActiveFrame();
    auto* view = new QWidget;
    child->SetActiveView(view);
    EXPECT_EQ(view->parentWidget(), child);
    EXPECT_EQ(child->GetActiveView(), view);
    EXPECT_EQ(view->geometry(), child->rect());
    // After the child frame is resized to 1278 wide, the view follows its new rect.
    child->resize(1278, 732); // the view may shrink its frame to its own size
    EXPECT_EQ(view->geometry(), QRect(0, 0, 1278, 732));
}

} // namespace

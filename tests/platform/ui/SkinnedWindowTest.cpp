/*
 * Tests the layer that gives Qt widgets a Windows-style message interface. A control notifies its
 * skinned ancestor with WM_COMMAND, and posted messages arrive later through the event loop. Hover
 * and leave tracking are one-shot requests, and timers arrive as WM_TIMER carrying their id. The
 * file also checks the hand cursor, handing work to the GUI thread, and the rectangle and colour
 * conversions. RecordingWindow stands in for a parent or a control by logging every message that
 * reaches OnMessage, and WaitUntil waits for the asynchronous ones.
 */
#include "platform/Rect.h"
#include "platform/ui/GuiThread.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SkinnedWindow.h"
#include "support/RecordingReceiver.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QThread>

#include <thread>
#include <vector>

using namespace platform::ui;
using testing_support::WaitUntil;

namespace {

// A parent window that records its messages.
class RecordingWindow : public SkinnedWindow {
public:
    // Appended in arrival order. The tests use its size and indexes to check both the count and
    // the order.
    std::vector<testing_support::RecordedMessage> messages;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        messages.push_back({message, wParam, lParam});
        // Returns the same value for every message, so a test can see a sender receive it, as
        // NotifyCommand's result does.
        return 77;
    }
};

void Enter(QWidget& w)
{
    // The enter event is delivered synchronously at local point (3, 3), so IsHovered can be
    // checked right after the call.
    QEnterEvent e(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QApplication::sendEvent(&w, &e);
}

void Leave(QWidget& w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(&w, &e);
}

} // namespace

TEST(SkinnedWindow, NotifiesItsParentWithItsControlIdAndHandle)
{
    RecordingWindow page;
    QWidget middle(&page); // a plain widget between them does not break the chain
    SkinnedWindow control(&middle, 2817);
    EXPECT_EQ(control.GetDlgCtrlID(), 2817u);
    // The parent handle is the page's, not the middle widget's: the plain widget in between is
    // passed over.
    EXPECT_EQ(control.GetParentHwnd(), page.GetSafeHwnd());
    EXPECT_EQ(control.NotifyCommand(), 77);
    ASSERT_EQ(page.messages.size(), 1u);
    EXPECT_EQ(page.messages[0].message, WM_COMMAND);
    EXPECT_EQ(page.messages[0].wParam, WPARAM(2817));
    // lParam carries only the low 16 bits of the control's handle.
    EXPECT_EQ(page.messages[0].lParam, LPARAM(control.GetSafeHwnd() & 0xFFFF));

    EXPECT_TRUE(control.PostToParent(WM_USER + 5, 1, 2));
    // PostToParent returns before the message is dispatched, so the count is unchanged until the
    // event loop runs.
    EXPECT_EQ(page.messages.size(), 1u); // posted: not yet
    EXPECT_TRUE(WaitUntil([&] { return page.messages.size() == 2; }));
    EXPECT_EQ(page.messages[1].message, WM_USER + 5);

    SkinnedWindow orphan;
    // Without a parent, sending yields 0 and posting yields false.
    EXPECT_EQ(orphan.SendToParent(WM_COMMAND), 0);
    EXPECT_FALSE(orphan.PostToParent(WM_COMMAND));
}

TEST(SkinnedWindow, HoverAndLeaveAreOneShotRequests)
{
    RecordingWindow control;
    Enter(control);
    EXPECT_TRUE(control.IsHovered());
    control.TrackMouseEvent(TME_HOVER | TME_LEAVE, 1);
    EXPECT_TRUE(WaitUntil([&] { return !control.messages.empty(); }));
    EXPECT_EQ(control.messages[0].message, WM_MOUSEHOVER);
    // Gives events up to 30 ms, so a repeated hover would have time to show up.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 30);
    EXPECT_EQ(control.messages.size(), 1u) << "one hover per request";

    Leave(control);
    EXPECT_FALSE(control.IsHovered());
    ASSERT_EQ(control.messages.size(), 2u);
    EXPECT_EQ(control.messages[1].message, WM_MOUSELEAVE);

    Enter(control);
    // The leave request was consumed by the first leave, so this enter and leave pair adds
    // nothing.
    Leave(control);
    EXPECT_EQ(control.messages.size(), 2u) << "the leave request was used up";
}

TEST(SkinnedWindow, LeavingBeforeTheHoverTimeCancelsTheHover)
{
    RecordingWindow control;
    Enter(control);
    control.TrackMouseEvent(TME_HOVER, 50);
    Leave(control);
    // A longer hover asked for later has arrived: the cancelled one would have come first.
    RecordingWindow witness;
    Enter(witness);
    // The witness asks later and for a longer time. If the control's 50 ms hover were still armed,
    // it would have fired before the witness's.
    witness.TrackMouseEvent(TME_HOVER, 100);
    ASSERT_TRUE(WaitUntil([&] { return !witness.messages.empty(); }));
    EXPECT_TRUE(control.messages.empty());
}

TEST(SkinnedWindow, TimersArriveByIdOnTheWindow)
{
    RecordingWindow control;
    control.SetTimer(300, 5);
    EXPECT_TRUE(WaitUntil([&] { return !control.messages.empty(); }));
    // Stops the timer once the first tick has arrived, so no further ticks are queued.
    control.KillTimer(300);
    EXPECT_EQ(control.messages[0].message, WM_TIMER);
    EXPECT_EQ(control.messages[0].wParam, WPARAM(300));
}

TEST(SkinnedWindow, HandCursorIsResource213)
{
    SkinnedWindow control;
    EXPECT_TRUE(control.SetHandCursor(true));
    EXPECT_EQ(control.cursor().shape(), Qt::PointingHandCursor);
    control.SetHandCursor(false);
    EXPECT_EQ(control.cursor().shape(), Qt::ArrowCursor);
}

TEST(GuiThread, WorkIsHandedToTheGuiThreadWithoutWaiting)
{
    std::atomic<bool> ran{false};
    QThread* ranOn = nullptr;
    std::thread worker([&] {
        EXPECT_FALSE(IsGuiThread());
        EXPECT_TRUE(RunOnGuiThread([&] {
            ranOn = QThread::currentThread();
            ran = true;
        }));
    });
    worker.join();
    // The task cannot have run yet, because this thread, the GUI thread, was blocked in join.
    EXPECT_FALSE(ran);
    EXPECT_TRUE(WaitUntil([&] { return ran.load(); }));
    EXPECT_EQ(ranOn, QCoreApplication::instance()->thread());

    bool direct = false;
    // Called on the GUI thread, the work runs inside the call, so there is nothing to wait for.
    RunOnGuiThread([&] { direct = true; });
    EXPECT_TRUE(direct) << "on the GUI thread it runs at once";
}

TEST(QtConvert, RectanglesKeepExclusiveEdgesAndColoursKeepRedLow)
{
    // The edges are left, top, right, bottom, with right and bottom exclusive. The width is 110 -
    // 10 = 100, and QRect's inclusive right is therefore 109.
    const CRect r(10, 20, 110, 70);
    const QRect q = ToQRect(r);
    EXPECT_EQ(q.width(), 100);
    EXPECT_EQ(q.height(), 50);
    EXPECT_EQ(q.right(), 109);
    EXPECT_EQ(FromQRect(q), r);
    // The colour value keeps red in its low byte, so 0x0000FF is pure red.
    EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(FromQColor(QColor(0xE3, 0xE4, 0xEE)), RGB(0xE3, 0xE4, 0xEE));
}

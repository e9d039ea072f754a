// The view's window chrome used with the mouse: the drag that moves the main window, the mixer/EQ toggles with
// and without the lock, the page switch the output page asks for, the preset groups, and minimising.
#include "ViewFixture.h"

#include "app/frames/ChildFrame.h"
#include "app/frames/MainFrame.h"
#include "controls/ControlTestSupport.h"
#include "controls/common/ControlMessages.h"
#include "editors/view/ViewMessages.h"
#include "model/image/PresetImage.h"
#include "model/records/ViewState.h"

using namespace view_test;

namespace {

class ViewWindowTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        StartQuietly();
    }
    void TearDown() override
    {
        view.reset();
        delete frame;
        g_nCurPage = 1;
        g_ModeTable[kModeTableGroup] = 0;
        ViewFixture::TearDown();
    }
    // The view in the program's frames, as the user sees it.
    void PutInMainFrame()
    {
        frame = new CMainFrame;
        frame->CreateChildFrame()->SetActiveView(view.get());
        frame->move(100, 50);
        frame->show();
        QCoreApplication::processEvents();
    }
    // A press as the window system delivers it: to the deepest widget under the pointer.
    static QWidget& Under(QWidget& top, QPoint& at)
    {
        QWidget* target = top.childAt(at);
        if (!target)
            return top;
        at = target->mapFrom(&top, at);
        return *target;
    }
    void Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        platform::SendMessage(view->GetSafeHwnd(), message, wParam, lParam);
    }

    CMainFrame* frame = nullptr;
};

} // namespace

TEST_F(ViewWindowTest, ABackgroundPressDragsTheMainWindowAndAPressOnAButtonDoesNot)
{
    PutInMainFrame();
    struct Case {
        const char* where;
        QPoint press;
        QPoint expectedMove;
    };
    const QPoint onButton = view->m_btnMixerEq.geometry().center();
    // The page frame's body takes no press of its own, so Qt hands it on to the view; it must not drag either.
    const QPoint onPageFrame = view->m_tabPages.geometry().center();
    const Case cases[] = {
        {"background", QPoint(700, 20), QPoint(10, 0)},
        {"mixer/EQ button", onButton, QPoint(0, 0)},
        {"page frame", onPageFrame, QPoint(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const QPoint start = frame->pos();
        QPoint at = c.press;
        QWidget& target = Under(*view, at);
        EXPECT_EQ(&target == view.get(), c.expectedMove != QPoint(0, 0));
        controls_test::Press(target, at);
        // The pointer moves 10 pixels right with the button held; the grab keeps it with the pressed widget.
        controls_test::Move(target, at + QPoint(10, 0), Qt::LeftButton);
        controls_test::Release(target, at + QPoint(10, 0));
        controls_test::Move(target, at + QPoint(30, 0));
        EXPECT_EQ(frame->pos() - start, c.expectedMove);
    }
}

TEST_F(ViewWindowTest, TheMixerEqToggleFlipsThePagesUnlessTheLockHoldsTheOverlay)
{
    struct Case {
        bool locked;
        BOOL checkedBefore;
        bool output, mixing, overlay;
    };
    const Case cases[] = {
        {false, FALSE, false, true, false},
        {false, TRUE, true, false, false},
        {true, FALSE, false, false, true},
        {true, TRUE, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "locked " << c.locked << " checked " << c.checkedBefore);
        view->m_btnLock.SetCheck(c.locked);
        view->m_btnMixerEq.SetCheck(c.checkedBefore);
        controls_test::Click(view->m_btnMixerEq);
        EXPECT_EQ(view->m_btnMixerEq.GetCheck(), !c.checkedBefore);
        EXPECT_EQ(output->shown, c.output);
        EXPECT_EQ(mixing->shown, c.mixing);
        EXPECT_EQ(overlay->shown, c.overlay);
    }
    view->m_btnLock.SetCheck(FALSE);
    Send(WM_SHOW_MIXER, 0, TRUE);
    EXPECT_TRUE(mixing->shown);
    EXPECT_FALSE(output->shown);
}

TEST_F(ViewWindowTest, TheHiddenToggleSwitchesThePagesWhateverTheLock)
{
    view->m_btnLock.SetCheck(TRUE);
    overlay->ShowWindow(SW_SHOW);
    Send(WM_COMMAND, view_id::kMixToggle);
    EXPECT_TRUE(mixing->shown);
    EXPECT_FALSE(output->shown);
    EXPECT_TRUE(overlay->shown);
    Send(WM_COMMAND, view_id::kMixToggle);
    EXPECT_FALSE(mixing->shown);
    EXPECT_TRUE(output->shown);
}

TEST_F(ViewWindowTest, TheOutputPagesRequestAlwaysReselectsPageTwoAndThePageButtonOnlyAnother)
{
    struct Case {
        UINT message;
        WPARAM command;
        BOOL checkAfter;
    };
    const Case cases[] = {
        {WM_SHOW_PAGE2, 0, TRUE},
        {WM_COMMAND, view_id::kPageVolume, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        g_nCurPage = 2;
        view->m_btnPageVolume.SetCheck(FALSE);
        Send(c.message, c.command);
        EXPECT_EQ(g_nCurPage, 2);
        EXPECT_EQ(view->m_btnPageVolume.GetCheck(), c.checkAfter);
    }
    Send(WM_COMMAND, view_id::kPageOutput);
    EXPECT_EQ(g_nCurPage, 1);
    EXPECT_TRUE(view->m_btnPageOutput.GetCheck());
    EXPECT_FALSE(view->m_btnPageVolume.GetCheck());
}

TEST_F(ViewWindowTest, AGroupButtonMakesItsGroupCurrentAndClearsTheOldGroupsCheck)
{
    view->m_btnGroup0.SetCheck(TRUE);
    Send(WM_COMMAND, view_id::kGroup2);
    EXPECT_EQ(g_ModeTable[kModeTableGroup], 2);
    EXPECT_FALSE(view->m_btnGroup0.GetCheck());
    view->m_btnGroup2.SetCheck(TRUE);
    Send(WM_COMMAND, view_id::kGroup2);
    EXPECT_TRUE(view->m_btnGroup2.GetCheck()) << "the current group again changes nothing";
}

TEST_F(ViewWindowTest, TheMinimiseButtonMinimisesTheMainWindow)
{
    PutInMainFrame();
    controls_test::Click(view->m_btnMinimize);
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->isMinimized());
}

// Pages and keys: the page selection, the full refresh with its stops and the master level's bound, the keys the
// view takes before the pages' dialogs can act on them, the preset bank and advanced setting dialogs handed to the
// progress dialog, and the output page's graph redrawn after the curve-line setting was saved.
#include "ViewFixture.h"

#include "model/records/ViewState.h"

#include <QApplication>
#include <QKeyEvent>

using namespace view_test;

namespace {

// A key typed into a widget, as the application delivers it (its event filters first).
void TypeKey(QWidget* widget, Qt::Key key)
{
    // sendEvent delivers each event at once and through the application's event filters, so the
    // view can take the key before the focused widget sees it; the release follows so no key is
    // left pressed.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

class ViewPagesTest : public ViewFixture {
protected:
    void SetMasterLevel(int level)
    {
        // The level is stored little-endian over two bytes: 67 gives 0x43 at kSysItem5 and 0 after
        // it, and 300 would give 0x2C and 0x01.
        g_SystemBlock[kSysItem5] = BYTE(level & 0xFF);
        g_SystemBlock[kSysItem5 + 1] = BYTE(level >> 8);
    }
};

} // namespace

TEST_F(ViewPagesTest, RefreshBoundsTheMasterLevelAndFillsTheStrips)
{
    Start();
    SetMasterLevel(67);
    g_SystemBlock[kSysItem5 + 6] = 0; // muted
    g_SystemBlock[kSysItem8] = 1;     // play type
    document.GetKTVData().GetOutData(4)->SetGain(345);
    view->RefreshPages();

    // 67 comes back as 60, while 66 further down is kept, so a level out of range is replaced by
    // 60 rather than held to the highest value in range.
    EXPECT_EQ(g_SystemBlock[kSysItem5], 60);
    EXPECT_EQ(g_SystemBlock[kSysItem5 + 1], 0);
    EXPECT_EQ(gain->step, 60);
    EXPECT_EQ(gain->muted, TRUE);
    EXPECT_TRUE(view->m_btnPlayType.GetCheck());
    EXPECT_EQ(strips[4]->gain, 345);
    // GE rather than EQ leaves room for calls made before this refresh; strip 11 is reached though
    // it is hidden.
    EXPECT_GE(strips[11]->Count("ShowSpeakerType"), 2);

    SetMasterLevel(66);
    // 1 at kSysItem5 + 6 means not muted, the reverse of the strip's muted flag.
    g_SystemBlock[kSysItem5 + 6] = 1;
    view->RefreshPages();
    EXPECT_EQ(gain->step, 66) << "66 is in range";
    EXPECT_EQ(gain->muted, FALSE);
}

TEST_F(ViewPagesTest, AFailedPageRefreshStopsTheRest)
{
    Start();
    // Round 0 fails at the output page; round 1 passes it and fails at the mixing page.
    for (int failing = 0; failing < 2; ++failing) {
        SCOPED_TRACE(failing);
        output->refreshResult = failing != 0;
        // The mixing page fails in both rounds, so the level check below covers a stop at either
        // page.
        mixing->refreshResult = FALSE;
        const int mixingRefreshes = mixing->Count("RefreshChannel");
        SetMasterLevel(67);
        view->RefreshPages();
        // Round 0 adds no mixing refresh and round 1 adds one.
        EXPECT_EQ(mixing->Count("RefreshChannel"), mixingRefreshes + failing) << "the mixing page only after the output page";
        // 67 would be replaced by 60 after a full refresh, so keeping it shows the bound is
        // applied only once every page refreshed.
        EXPECT_EQ(g_SystemBlock[kSysItem5], 67) << "the level stays when a page stopped the refresh";
    }
}

TEST_F(ViewPagesTest, SwitchingAwayFromTheOutputPageHidesItAndShowsNothingInItsPlace)
{
    Start();
    ASSERT_EQ(g_nCurPage, 1);
    EXPECT_TRUE(output->shown);
    EXPECT_TRUE(view->m_btnPageOutput.GetCheck());
    view->SelectPage(2, TRUE);
    EXPECT_EQ(g_nCurPage, 2);
    EXPECT_FALSE(output->shown);
    // Page 2 shows neither hosted page, only its own button checked.
    EXPECT_FALSE(mixing->shown);
    EXPECT_FALSE(view->m_btnPageOutput.GetCheck());
    EXPECT_TRUE(view->m_btnPageVolume.GetCheck());
    const int refreshes = output->Count("RefreshChannel");
    view->SelectPage(0, FALSE);
    EXPECT_EQ(g_nCurPage, 2) << "without switching the page argument is ignored";
    view->SelectPage(1, TRUE);
    EXPECT_TRUE(output->shown);
    // Coming back to page 1 refreshes the output page once more.
    EXPECT_EQ(output->Count("RefreshChannel"), refreshes + 1);
}

TEST_F(ViewPagesTest, EnterAndEscapeInAPageFocusTheViewAndPressNoDefaultButton)
{
    Start();
    // hasFocus reports true only for a widget in the active window, so the view must be made
    // active first.
    QApplication::setActiveWindow(view.get());
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        output->edit->setFocus();
        // Lets the focus change land before it is asserted and before the key goes in.
        QCoreApplication::processEvents();
        ASSERT_TRUE(output->edit->hasFocus());
        TypeKey(output->edit, key);
        EXPECT_EQ(output->defaultPresses, 0);
        EXPECT_TRUE(view->hasFocus());
        EXPECT_TRUE(output->window->isVisible()) << "Escape does not close the page";
    }
}

TEST_F(ViewPagesTest, TabOnTheOutputPageGoesToItsFirstEditAndNowhereElse)
{
    Start();
    for (int page : {1, 0, 2}) {
        SCOPED_TRACE(page);
        // The page number is set directly, so only the current page decides where Tab goes: page 1
        // adds one call, pages 0 and 2 add none.
        g_nCurPage = page;
        const int before = output->Count("FocusFirstEdit");
        view->setFocus();
        TypeKey(view.get(), Qt::Key_Tab);
        EXPECT_EQ(output->Count("FocusFirstEdit"), before + (page == 1));
    }
}

TEST_F(ViewPagesTest, TheOpenPresetBankDialogIsCoveredByTheProgressDialogUntilItCloses)
{
    Start();
    {
        QWidget bankDialog;
        view->SetPresetBankDialog(&bankDialog);
        EXPECT_EQ(progress->covered, std::make_pair(static_cast<QWidget*>(nullptr), &bankDialog));
        // The dialog is cleared inside the block, so the pair no longer names it when the widget
        // is destroyed at the brace.
        view->SetPresetBankDialog(nullptr);
        EXPECT_EQ(progress->covered.second, nullptr);
    }
}

// Each dialog keeps its place in the pair while the other comes and goes.
TEST_F(ViewPagesTest, TheOpenAdvancedSettingDialogIsCoveredInFactoryModeBesideTheBankDialog)
{
    Start();
    QWidget bankDialog, advancedDialog;
    view->SetPresetBankDialog(&bankDialog);
    view->SetAdvancedSettingDialog(&advancedDialog);
    // The advanced setting dialog takes the first place and the bank dialog the second.
    EXPECT_EQ(progress->covered, std::make_pair(&advancedDialog, &bankDialog));
    view->SetPresetBankDialog(nullptr);
    EXPECT_EQ(progress->covered, std::make_pair(&advancedDialog, static_cast<QWidget*>(nullptr)));
    view->SetAdvancedSettingDialog(nullptr);
    EXPECT_EQ(progress->covered.first, nullptr);
}

TEST_F(ViewPagesTest, SavingTheCurveLineSettingRedrawsTheOutputGraph)
{
    Start();
    // Counting from before the save keeps graph redraws made at start-up out of the check.
    const int before = output->Count("RefreshGraph");
    EXPECT_EQ(view->SaveLineSet(), 1);
    EXPECT_EQ(output->Count("RefreshGraph"), before + 1);
}

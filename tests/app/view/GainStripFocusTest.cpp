// The master-level strip's keys in the view beside the real output page: the strip's level edit belongs to the
// output page's edit ring while that page shows; while the mixing page stands in its place no key sends the focus,
// and what is typed after it, into the hidden output page.
#include "ViewFixture.h"
#include "ViewInput.h"

#include "editors/input/GainDlg.h"
#include "editors/output/OutputDlg.h"
#include "model/image/PresetImage.h"
#include "model/records/KTV_Data.h"
#include "platform/ui/ControlId.h"
#include "support/WaitUntil.h"

#include <QApplication>
#include <QKeyEvent>

using namespace view_test;

namespace {

constexpr UINT kDelayEdit = 2817, kHighPassEdit = 1004;

class GainStripFocusTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        realInputPages = true;
        replacePages = [this](ViewPages& pages) {
            auto real = std::make_unique<COutputDlg>();
            page = real.get();
            pages.output = std::move(real);
            output = nullptr;
        };
        StartQuietly();
    }
    void TearDown() override
    {
        StopLinkThreads();
        ViewFixture::TearDown();
    }
    CGainDlg& Strip() { return *static_cast<CGainDlg*>(view->m_pages.gain.get()); }
    // A key pressed in a window, as the application delivers it (the view's key filter first).
    static void Press(QWidget& target, int key, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(&target, &release);
        QCoreApplication::processEvents();
    }
    // The key pressed in the strip's level edit; the window that has the focus after it.
    QWidget* PressInLevelEdit(int key)
    {
        Strip().m_editLevel.setFocus();
        EXPECT_EQ(QApplication::focusWidget(), &Strip().m_editLevel);
        Press(Strip().m_editLevel, key);
        return QApplication::focusWidget();
    }

    COutputDlg* page = nullptr;
    const std::pair<int, UINT> keys[4] = {
        {Qt::Key_Left, kDelayEdit}, {Qt::Key_Right, kHighPassEdit}, {Qt::Key_Tab, kHighPassEdit},
        {Qt::Key_Return, kHighPassEdit}};
};

TEST_F(GainStripFocusTest, KeysMoveIntoTheOutputPageWhileItShows)
{
    ASSERT_TRUE(page->isVisible());
    for (const auto& [key, target] : keys) {
        SCOPED_TRACE(key);
        QWidget* focus = PressInLevelEdit(key);
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(platform::ui::GetControlId(focus), target);
        EXPECT_TRUE(page->isAncestorOf(focus));
    }
}

// With the mixing page shown the output page's edits are out of sight: each key leaves the focus where the user
// sees it, the level typed before it still reaches the master level, and digits typed after it change no output's
// delay.
TEST_F(GainStripFocusTest, NoKeyMovesTheFocusIntoTheHiddenOutputPage)
{
    Click(view->m_btnMixerEq);
    QCoreApplication::processEvents();
    ASSERT_FALSE(page->isVisible());
    const WORD delay = document.GetKTVData().GetOutData(0)->GetDelay();
    int decibels = -1;
    for (const auto& [key, target] : keys) {
        SCOPED_TRACE(key);
        CNumEdit& level = Strip().m_editLevel;
        level.setFocus();
        level.selectAll();
        Type(level, QString::number(decibels));
        QWidget* focus = PressInLevelEdit(key);
        EXPECT_TRUE(testing_support::WaitUntil([&] { return g_SystemBlock[kSysItem5] == 60 + decibels; }));
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(focus->isVisible());
        EXPECT_FALSE(page->isAncestorOf(focus));
        Press(*focus, Qt::Key_9, QStringLiteral("9"));
        view->setFocus();
        QCoreApplication::processEvents();
        --decibels;
    }
    EXPECT_EQ(document.GetKTVData().GetOutData(0)->GetDelay(), delay);
}

} // namespace

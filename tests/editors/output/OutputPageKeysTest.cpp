// The page's key filter posts its edit navigation but never keeps a key from the focused control; Escape gives
// the page the focus.
#include "OutputPageFixture.h"

using namespace output_test;

TEST_F(OutputPageFixture, TheKeyFilterNeverSwallowsAKey)
{
    CNumEdit& edit = page->Band(3).gain;
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Right, Qt::Key_Left, Qt::Key_A}) {
        SCOPED_TRACE(key);
        edit.setFocus();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        EXPECT_FALSE(page->PreTranslateMessage(&press));
        controls_test::Flush();
    }
    edit.setFocus();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(page->PreTranslateMessage(&escape));
    EXPECT_TRUE(page->hasFocus());
}

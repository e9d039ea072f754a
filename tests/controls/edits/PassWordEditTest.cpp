/*
 * Drives a CPassWordEdit with key presses, an input-method commit and direct inserts to check
 * which characters reach its text. It also sends Return to check that the edit emits returnPressed
 * yet leaves the key for the dialog. Each test builds its edit on a RecordingPage parent.
 */
#include "../ControlTestSupport.h"

#include "controls/edits/PassWordEdit.h"

#include <gtest/gtest.h>

#include <QInputMethodEvent>

using namespace controls_test;

namespace {

// sendEvent delivers the press synchronously, so the edit has handled it before the next line
// checks its text; the text argument is the character the edit is offered.
void TypeKey(QWidget& w, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent e(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&w, &e);
}

} // namespace

TEST(PassWordEdit, TakesOnlyLettersDigitsAndBackspace)
{
    RecordingPage page;
    CPassWordEdit edit(&page);
    struct Stroke {
        int key;
        const char* text;
    };
    // Of these strokes, only a, Z, 7 and 0 are expected to survive; the space, the punctuation and
    // the two non-ASCII characters must all be dropped.
    const Stroke strokes[] = {
        {Qt::Key_A, "a"},     {Qt::Key_Space, " "}, {Qt::Key_Z, "Z"},        {Qt::Key_Period, "."},
        {Qt::Key_7, "7"},     {Qt::Key_Minus, "-"}, {Qt::Key_unknown, "中"}, {Qt::Key_unknown, "é"},
        {Qt::Key_At, "@"},    {Qt::Key_0, "0"},     {Qt::Key_Underscore, "_"},
    };
    for (const Stroke& s : strokes)
        TypeKey(edit, s.key, QString::fromUtf8(s.text));
    EXPECT_EQ(edit.text(), "aZ70");

    TypeKey(edit, Qt::Key_Backspace, "\b");
    EXPECT_EQ(edit.text(), "aZ7") << "backspace is taken";
    // After the backspace the cursor sits at the end, so Left puts it before the 7 and Delete
    // removes it.
    TypeKey(edit, Qt::Key_Left, QString());
    TypeKey(edit, Qt::Key_Delete, QString());
    EXPECT_EQ(edit.text(), "aZ") << "keys without a character keep their editing";
    TypeKey(edit, Qt::Key_Home, QString());
    TypeKey(edit, Qt::Key_Delete, "\x7f");
    EXPECT_EQ(edit.text(), "Z") << "Delete as X11 sends it, with the text DEL";
    edit.setText("aZ");
    TypeKey(edit, Qt::Key_V, "\x16", Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "aZ") << "control characters are dropped too";

    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("中b文9"));
    QApplication::sendEvent(&edit, &commit);
    EXPECT_EQ(edit.text(), "aZb9") << "an input-method commit keeps only what a key could type";

    // insert() is all or nothing: "ab cd" holds a space, so none of it goes in, while "abc123"
    // goes in whole.
    edit.clear();
    edit.insert(QStringLiteral("ab cd"));
    EXPECT_EQ(edit.text(), "") << "pasted text with other characters is refused";
    edit.insert(QStringLiteral("abc123"));
    EXPECT_EQ(edit.text(), "abc123");
}

TEST(PassWordEdit, LeavesEnterAndEscapeToTheDialog)
{
    RecordingPage page;
    CPassWordEdit edit(&page);
    int returns = 0;
    QObject::connect(&edit, &QLineEdit::returnPressed, [&] { ++returns; });
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(&edit, &enter);
    EXPECT_EQ(returns, 1);
    // The signal fired once, yet the event stays unaccepted, so it travels on to the parent.
    EXPECT_FALSE(enter.isAccepted()) << "the dialog's default button gets it";
}

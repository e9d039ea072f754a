/*
 * Tests the rule that a double-byte character must start at an even byte offset in an edit's text.
 * EvenOffsetInsertion inserts a space before such a character when its offset would be odd, and
 * drops the character when double-byte input is not allowed. CChEnEdit applies the same rule to
 * key presses and to input-method commits.
 */
#include "../ControlTestSupport.h"

#include "controls/edits/ChEnEdit.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QKeyEvent>

using namespace controls_test;

namespace {

void Type(QWidget& w, const QString& text)
{
    // Key code 0 with text only, so just the character reaches the edit.
    QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(&w, &e);
}

void Commit(QWidget& w, const QString& text)
{
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(&w, &e);
}

const QString kZhong = QString::fromUtf8("中");

} // namespace

TEST(ChEnEdit, DoubleByteCharactersStartOnEvenBytes)
{
    struct Case {
        const char* before;
        const char* typed;
        bool allowed;
        const char* inserted;
    };
    // Trace for "a" + "中b文": "a" is one byte, so " 中" starts 中 at byte 2; "b" then makes the text
    // 5 bytes long, so 文 gets a space of its own too.
    const Case cases[] = {
        {"a", "中", true, " 中"},       {"ab", "中", true, "中"},       {"", "中", true, "中"},
        {"a", "中文", true, " 中文"},   {"a", "b中", true, "b中"},     {"a", "中b文", true, " 中b 文"},
        {"a", "中", false, ""},         {"a", "b中c", false, "bc"},    {"中", "x", true, "x"},
    };
    for (const Case& c : cases) {
        const int bytes = platform::TextByteLength(QString::fromUtf8(c.before));
        EXPECT_EQ(EvenOffsetInsertion(bytes, QString::fromUtf8(c.typed), c.allowed), QString::fromUtf8(c.inserted))
            << c.before << " + " << c.typed;
    }
}

TEST(ChEnEdit, KeysAndInputMethodCommitsFollowTheRule)
{
    RecordingPage page;
    CChEnEdit edit(&page);
    Type(edit, "A");
    Type(edit, kZhong);
    EXPECT_EQ(edit.text(), "A " + kZhong) << "bytes 1 + 1 + 2";
    EXPECT_EQ(platform::TextByteLength(edit.text()), 4);
    Type(edit, "b");
    Type(edit, "c");
    Commit(edit, kZhong);
    // "A 中bc" is 6 bytes, an even count, so the second 中 needs no space.
    EXPECT_EQ(edit.text(), "A " + kZhong + "bc" + kZhong) << "after two letters no space";

    edit.EnableDbcsInput(FALSE);
    Commit(edit, kZhong + "d");
    Type(edit, kZhong);
    // With double-byte input off, only the "d" of the commit is kept, and the typed 中 is dropped.
    EXPECT_EQ(edit.text(), "A " + kZhong + "bc" + kZhong + "d") << "double-byte input off drops them";

    // A selection about to be replaced does not count.
    edit.EnableDbcsInput(TRUE);
    edit.setText("xyz");
    edit.setSelection(1, 2);
    Type(edit, kZhong);
    // Only "x" (1 byte) counts, not the selected "y", so 中 gets a space.
    EXPECT_EQ(edit.text(), "x " + kZhong);
}

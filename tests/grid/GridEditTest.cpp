// In-place editing: the first key, Escape, chaining by arrows and Tab, the mouse start, the length limit,
// double-byte characters refused, widening; the choice-list grid and its drop list.
#include "GridTestSupport.h"

#include "grid/ComboGridCtrl.h"
#include "grid/InPlaceEdit.h"
#include "grid/InPlaceList.h"
#include "platform/ui/VirtualKeys.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QStyle>
#include <QTest>

using grid_test::GridHost;
using grid_test::Notice;

namespace {

// 5 x 4 with one fixed row and column, rows of 24 and columns of 60 pixels; editing on.
template <typename Grid>
struct EditGrid {
    EditGrid()
    {
        grid_test::Place(grid, host, CRect(0, 0, 400, 200));
        // Only a grid that starts with no rows gets the 5 by 4 layout; a grid type that comes with
        // rows keeps its own.
        if (grid.GetNumRows() == 0) {
            grid.SetNumRows(5);
            grid.SetNumCols(4);
            grid.SetNumFixedRows(1);
            grid.SetNumFixedCols(1);
        }
        for (int row = 0; row < 5; ++row)
            grid.SetRowHeight(row, 24);
        for (int col = 0; col < 4; ++col)
            grid.SetColWidth(col, 60);
        grid.UpdateScrollBars();
        grid.SetItemText(1, 1, "abc");
        grid.SetItemText(1, 2, "def");
        grid.SetCurrentCell(1, 1);
        grid.setFocus();
        // The focus must be on the grid, or the typed keys would go elsewhere.
        EXPECT_EQ(QApplication::focusWidget(), &grid);
    }
    template <typename Editor = CInPlaceEdit>
    Editor* Editing() const
    {
        // The in-place editor is a direct child of the viewport; nullptr means no edit is open.
        // template is needed because the grid's type depends on Grid.
        return grid.viewport()->template findChild<Editor*>(QString(), Qt::FindDirectChildrenOnly);
    }
    // Keys go to whatever has the focus, as the user's would.
    static QWidget* Focus() { return QApplication::focusWidget(); }
    void Key(int key) { QTest::keyClick(Focus(), Qt::Key(key)); }
    void Type(const QString& text) { QTest::keyClicks(Focus(), text); }
    // Closing an editor and opening the next one run through queued events, so checks that depend
    // on them come after Settle.
    void Settle() { QApplication::processEvents(); }

    GridHost host;
    Grid grid;
};

using TextGrid = EditGrid<CGridCtrl>;

} // namespace

TEST(GridEdit, ATypedCharacterReplacesTheTextAndReturnStoresIt)
{
    TextGrid e;
    // The first typed character opens the editor on the current cell, and the typed text replaces
    // "abc".
    e.Type("x");
    CInPlaceEdit* editor = e.Editing();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "x");
    e.Key(Qt::Key_Return);
    e.Settle();
    EXPECT_EQ(e.grid.GetItemText(1, 1), "x");
    EXPECT_TRUE(e.grid.IsModified(1, 1));
    EXPECT_EQ(e.host.Codes(GCN_BEGINEDIT).size(), 1u);
    // Exactly one end notice arrives, for (1,1).
    EXPECT_EQ(e.host.Codes(GCN_ENDEDIT), (std::vector<Notice>{{GCN_ENDEDIT, 1, 1}}));
    EXPECT_EQ(e.Editing(), nullptr) << "closed once the events ran";
}

TEST(GridEdit, BackspaceFirstDeletesTheLastCharacterAndEscapeRestores)
{
    TextGrid e;
    // Backspace as the first key opens the editor with the last character removed: "abc" becomes
    // "ab".
    e.Key(Qt::Key_Backspace);
    ASSERT_NE(e.Editing(), nullptr);
    EXPECT_EQ(e.Editing()->text(), "ab");
    e.Type("zz");
    // Escape throws away "abzz", so the cell keeps "abc" and is not marked modified.
    e.Key(Qt::Key_Escape);
    e.Settle();
    EXPECT_EQ(e.grid.GetItemText(1, 1), "abc");
    EXPECT_FALSE(e.grid.IsModified(1, 1));
}

TEST(GridEdit, AnArrowEndsATypedEditAndOpensTheNextCell)
{
    TextGrid e;
    e.Type("!"); // shares its number with Page Up: typed all the same
    ASSERT_NE(e.Editing(), nullptr);
    EXPECT_EQ(e.Editing()->text(), "!");
    // Right stores "!" right away, before any events run, and moves to (1,2). The editor there
    // opens only after Settle, with its whole text selected.
    e.Key(Qt::Key_Right);
    EXPECT_EQ(e.grid.GetItemText(1, 1), "!");
    EXPECT_EQ(e.grid.GetCurrentCell(), CCellPos(1, 2));
    e.Settle();
    CInPlaceEdit* next = e.Editing();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text(), "def");
    EXPECT_EQ(next->selectedText(), "def");
    // Tab also ends the edit and moves on, to (1,3).
    e.Key(Qt::Key_Tab);
    e.Settle();
    EXPECT_EQ(e.grid.GetCurrentCell(), CCellPos(1, 3));
    EXPECT_EQ(e.host.Codes(GCN_ENDEDIT).size(), 2u) << "one end per edit";
    ASSERT_NE(e.Editing(), nullptr);
    // Giving the focus back to the grid ends the third edit, which adds a third end notice.
    e.grid.setFocus();
    e.Settle();
    EXPECT_EQ(e.host.Codes(GCN_ENDEDIT).size(), 3u);
}

TEST(GridEdit, AMouseStartLetsTheArrowsMoveTheCaret)
{
    TextGrid e;
    // A mouse start puts the caret after the last of the three characters with nothing selected,
    // so Left moves the caret instead of ending the edit.
    e.grid.OnEditCell(1, 1, VK_LBUTTON);
    CInPlaceEdit* editor = e.Editing();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->cursorPosition(), 3);
    EXPECT_FALSE(editor->hasSelectedText());
    e.Key(Qt::Key_Left);
    EXPECT_EQ(e.Editing(), editor) << "still editing";
    EXPECT_EQ(editor->cursorPosition(), 2);
}

TEST(GridEdit, TheEditorTakesEightCharactersRefusesDoubleByteOnesAndWidens)
{
    TextGrid e;
    e.Type("1");
    CInPlaceEdit* editor = e.Editing();
    ASSERT_NE(editor, nullptr);
    const int before = editor->width();
    // Ten characters are typed in all and only the first eight are kept. The editor widens to fit
    // them but stays inside the grid's client area.
    e.Type("234567890");
    EXPECT_EQ(editor->text(), "12345678");
    EXPECT_GT(editor->width(), before) << "widened to the text";
    EXPECT_LE(editor->geometry().right(), e.grid.GetClientRect().right);

    editor->setText("a");
    // A key press whose text is a double-byte character is refused.
    QKeyEvent chinese(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("中"));
    QApplication::sendEvent(editor, &chinese);
    EXPECT_EQ(editor->text(), "a") << "typed";
    QInputMethodEvent commit;
    // From an input-method commit of "文b", only "b" gets through.
    commit.setCommitString(QString::fromUtf8("文b"));
    QApplication::sendEvent(editor, &commit);
    EXPECT_EQ(editor->text(), "ab") << "from an input method";
}

TEST(GridEdit, EditingOffOnlyScrollsTheCellIntoView)
{
    TextGrid e;
    e.grid.SetEditEnabled(FALSE);
    e.Type("x");
    EXPECT_EQ(e.Editing(), nullptr);
    e.grid.SetEditEnabled(TRUE);
    e.grid.SetItemState(1, 1, GCS_READONLY);
    // On a read-only cell, OnEditCell opens no editor even with editing on.
    e.grid.OnEditCell(1, 1, 'x', TRUE);
    EXPECT_EQ(e.Editing(), nullptr);
}

TEST(GridChoice, ListedColumnsStoreOnlyTheirTexts)
{
    EditGrid<CComboGridCtrl> c;
    ASSERT_TRUE(c.grid.SetColumnChoices(2, {"Alpha", "Beta"}));
    // A list cannot be set on fixed column 0.
    EXPECT_FALSE(c.grid.SetColumnChoices(0, {"x"})) << "a fixed column";
    struct Case {
        int row, col;
        const char* text;
        BOOL stored;
    };
    const Case cases[] = {
        {1, 2, "Alpha", TRUE},
        {1, 2, "alpha", FALSE}, // case differs
        {2, 2, "Gamma", FALSE},
        {0, 2, "Any heading", TRUE}, // a fixed row takes any text
        {2, 3, "free", TRUE},        // a column without a list
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.text);
        const QString before = c.grid.GetItemText(t.row, t.col);
        // Listed texts must match exactly, case included. A fixed row takes any text even in a
        // listed column, and column 3 has no list at all.
        EXPECT_EQ(c.grid.SetItemText(t.row, t.col, t.text), t.stored);
        EXPECT_EQ(c.grid.GetItemText(t.row, t.col), t.stored ? QString(t.text) : before);
        GridItem item;
        item.row = t.row;
        item.col = t.col;
        item.mask = GIF_TEXT | GIF_FORMAT;
        item.text = t.text;
        item.format = DT_RIGHT;
        // The format is reset to 0 first, so DT_RIGHT afterwards shows that SetItem applied it.
        // When the text is refused, the format is not applied either.
        c.grid.SetItemFormat(t.row, t.col, 0);
        EXPECT_EQ(c.grid.SetItem(&item), t.stored);
        EXPECT_EQ(c.grid.GetItemFormat(t.row, t.col), t.stored ? UINT(DT_RIGHT) : 0u) << "all or nothing";
    }
    // The choice is given by its index in the list: 1 is "Beta", while 2 is past the two-entry
    // list and column 3 has no list.
    EXPECT_TRUE(c.grid.SetItemChoice(3, 2, 1));
    EXPECT_EQ(c.grid.GetItemText(3, 2), "Beta");
    EXPECT_FALSE(c.grid.SetItemChoice(3, 2, 2));
    EXPECT_FALSE(c.grid.SetItemChoice(3, 3, 0));

    // A second list for the column replaces the first.
    ASSERT_TRUE(c.grid.SetColumnChoices(2, {"Gamma"}));
    // Only the replacing list counts now: "Gamma" is accepted and "Alpha" refused.
    EXPECT_TRUE(c.grid.SetItemText(2, 2, "Gamma"));
    EXPECT_FALSE(c.grid.SetItemText(2, 2, "Alpha"));

    // A refused edit leaves the cell unmarked.
    c.grid.OnEndEditCell(2, 2, "Delta");
    // "Delta" is not in the list, so the cell keeps "Gamma" and is not marked modified.
    EXPECT_EQ(c.grid.GetItemText(2, 2), "Gamma");
    EXPECT_FALSE(c.grid.IsModified(2, 2));
}

TEST(GridChoice, AListedColumnIsEditedWithAFourRowDropList)
{
    EditGrid<CComboGridCtrl> c;
    const QStringList choices = {"Short", "A much longer choice", "Mid", "One", "Two"};
    c.grid.SetColumnChoices(2, choices);
    c.grid.SetCurrentCell(2, 2);
    // In a listed column, a mouse start opens a CInPlaceList instead of a CInPlaceEdit.
    c.grid.OnEditCell(2, 2, VK_LBUTTON);
    auto* list = c.Editing<CInPlaceList>();
    ASSERT_NE(list, nullptr);
    // Only four of the five choices are shown at once.
    EXPECT_EQ(list->maxVisibleItems(), 4);
    EXPECT_EQ(list->count(), 5);
    const QFontMetrics metrics(c.grid.GetFont());
    // Drop width is the widest choice's advance plus the scroll bar's width plus two spaces'
    // advances; the list itself may be wider.
    const int want = metrics.horizontalAdvance("A much longer choice") +
                     list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * metrics.horizontalAdvance(' ');
    EXPECT_EQ(list->DropWidth(), want);
    EXPECT_GE(list->width(), want);

    list->setEditText("Mid");
    // Return stores the list's edit text and marks the cell modified.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    c.Settle();
    EXPECT_EQ(c.grid.GetItemText(2, 2), "Mid");
    EXPECT_TRUE(c.grid.IsModified(2, 2));
}

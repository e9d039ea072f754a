// Copy, cut and paste as plain text: the exchange format of a selection with a hole, the paste parser's cases,
// read-only targets, and the edit commands' enable rules.
#include "GridTestSupport.h"

#include "grid/GridTextExchange.h"
#include "platform/ui/CmdUI.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QMimeData>

using grid_test::GridHost;

TEST(GridClipboard, CopyGivesTheBoundingBlockWithHolesAndSpacesForEmptyCells)
{
    CGridCtrl grid(4, 4, 1, 1);
    grid.SetItemText(1, 1, "a");
    grid.SetItemText(2, 2, "b");
    // (1,2) has text but is not selected, so it is a hole inside the bounding block and is copied
    // as an empty field.
    grid.SetItemText(1, 2, "not selected");
    grid.SetItemState(1, 1, GCS_SELECTED);
    grid.SetItemState(1, 3, GCS_SELECTED); // empty
    grid.SetItemState(2, 2, GCS_SELECTED);
    std::unique_ptr<QMimeData> source(grid.BuildSelectionSource());
    ASSERT_NE(source, nullptr);
    // The block spans rows 1 to 2 and columns 1 to 3. Row 1 is "a", then the hole as an empty
    // field, then a space for the selected empty cell (1,3). Row 2 is an empty field, "b", and
    // another empty field.
    EXPECT_EQ(source->text(), "a\t\t \n\tb\t");

    grid.OnEditCopy();
    EXPECT_EQ(QApplication::clipboard()->text(), "a\t\t \n\tb\t");
    grid.SelectCellRange(-1, -1, -1, -1);
    // Clearing the selection with -1s leaves nothing to copy, so no source is built.
    EXPECT_EQ(grid.BuildSelectionSource(), nullptr) << "nothing selected: nothing to copy";
    CCmdUI copy;
    grid.OnUpdateEditCopy(&copy);
    EXPECT_FALSE(copy.m_bEnabled);
}

TEST(GridClipboard, PasteSplitsLinesAndFieldsAndSkipsCellsThatCannotBeEdited)
{
    struct Case {
        const char* what;
        const char* text;
        std::vector<std::pair<CCellPos, const char*>> cells;
    };
    const Case cases[] = {
        {"comma and tab both separate", "a,b\tc", {{{1, 1}, "a"}, {{1, 2}, "b"}, {{1, 3}, "c"}}},
        {"consecutive separators count as one", "a\t\tb", {{{1, 1}, "a"}, {{1, 2}, "b"}, {{1, 3}, ""}}},
        {"a carriage return is trimmed", "x\r\ny", {{{1, 1}, "x"}, {{2, 1}, "y"}}},
        {"fields are trimmed", "  p \t q  ", {{{1, 1}, "p"}, {{1, 2}, "q"}}},
        {"an empty line empties its cell", "m\n\nn", {{{1, 1}, "m"}, {{2, 1}, ""}, {{3, 1}, "n"}}},
        {"a read-only cell further on is kept", "r,s,t", {{{1, 1}, "r"}, {{1, 2}, "old"}, {{1, 3}, "t"}}},
        {"fields past the grid are dropped", "1,2,3,4,5\n6", {{{1, 3}, "3"}, {{2, 1}, "6"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridHost host;
        CGridCtrl grid(5, 4, 1, 1);
        grid_test::Place(grid, host, CRect(0, 0, 300, 200));
        // (2,1) holds "old" but is editable, so the second pasted line overwrites it. In the
        // empty-line case it becomes "".
        grid.SetItemText(2, 1, "old");
        grid.SetItemText(1, 2, "old");
        // (1,2) is read-only, so every case must leave its "old" text in place, whatever the case
        // lists for it.
        grid.SetItemState(1, 2, GCS_READONLY);
        QMimeData data;
        data.setText(c.text);
        ASSERT_TRUE(grid.PasteFromDataObject({1, 1}, &data));
        for (const auto& [cell, text] : c.cells) {
            const bool readOnly = cell == CCellPos(1, 2);
            // Ten columns' worth of input in the last case: the 4-column grid's columns 1 to 3
            // take "1", "2" and "3", so "4" and "5" are dropped.
            EXPECT_EQ(grid.GetItemText(cell.row, cell.col), readOnly ? "old" : text) << cell.row << "," << cell.col;
        }
        // Each begin-edit notice must be matched by an end-edit notice.
        EXPECT_EQ(host.Codes(GCN_BEGINEDIT).size(), host.Codes(GCN_ENDEDIT).size());
        for (const auto& notice : host.Codes(GCN_ENDEDIT))
            EXPECT_NE(CCellPos(notice.row, notice.col), CCellPos(1, 2)) << "the read-only cell is not written";
    }
    // A trailing newline does not yield a second, empty line.
    EXPECT_EQ(grid::ParseExchangeText("a\n").size(), 1u) << "an empty last line adds nothing";
}

TEST(GridClipboard, PasteAndCutNeedAnEditableTargetAndEditingOn)
{
    CGridCtrl grid(3, 3, 1, 1);
    QMimeData data;
    data.setText("z");
    grid.SetItemState(1, 1, GCS_READONLY);
    // A paste starting on a read-only cell is refused outright.
    EXPECT_FALSE(grid.PasteFromDataObject({1, 1}, &data)) << "a read-only start";
    QMimeData image;
    // Data that holds no text is refused.
    EXPECT_FALSE(grid.PasteFromDataObject({1, 2}, &image)) << "no text";

    grid.SetItemText(2, 2, "cut me");
    grid.SetItemText(2, 1, "stays");
    // (2,1) is selected but read-only, so a cut copies it and leaves its text in place.
    grid.SetItemState(2, 1, GCS_SELECTED | GCS_READONLY);
    grid.SetItemState(2, 2, GCS_SELECTED);
    // With editing off, the cut command is disabled and a direct OnEditCut changes nothing.
    grid.SetEditEnabled(FALSE);
    CCmdUI cut;
    grid.OnUpdateEditCut(&cut);
    EXPECT_FALSE(cut.m_bEnabled);
    grid.OnEditCut();
    EXPECT_EQ(grid.GetItemText(2, 2), "cut me");

    grid.SetEditEnabled(TRUE);
    grid.OnEditCut();
    EXPECT_EQ(grid.GetItemText(2, 2), "");
    EXPECT_TRUE(grid.IsModified(2, 2));
    EXPECT_EQ(grid.GetItemText(2, 1), "stays");
    // The clipboard gets both selected cells, the read-only one included, even though only (2,2)
    // was cleared.
    EXPECT_EQ(QApplication::clipboard()->text(), "stays\tcut me");
}

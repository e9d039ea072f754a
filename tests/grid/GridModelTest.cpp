// The grid's cell model: counts, fixed counts, insertion and deletion, items, state and the selection map, the
// modified marks, fonts, colours, the cell menu, the current cell and taking over a dialog placeholder.
#include "GridTestSupport.h"

#include "platform/Locale.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/LogFont.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SkinnedDialog.h"
#include "platform/ui/SysColors.h"
#include "res/DialogTemplates.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QMenu>
#include <QPalette>

using grid_test::GridHost;
using grid_test::Notice;
using namespace platform::ui;

namespace {

// A pixel size makes the test's own font metrics agree with the grid's, independent of screen
// resolution.
QFont TestFont()
{
    QFont font("Arial");
    font.setPixelSize(14);
    return font;
}

} // namespace

TEST(GridModel, NewGridHasNothingAndDefaultSizesUntilAFontIsSet)
{
    CGridCtrl grid;
    EXPECT_EQ(grid.GetNumRows(), 0);
    EXPECT_EQ(grid.GetNumCols(), 0);
    EXPECT_EQ(grid.GetCurrentCell(), CCellPos());
    EXPECT_TRUE(grid.SelectedCells().empty());
    grid.SetNumRows(1);
    grid.SetNumCols(1);
    // Before a font is set, new rows are 10 pixels high and new columns 30 wide.
    EXPECT_EQ(grid.GetRowHeight(0), 10);
    EXPECT_EQ(grid.GetColWidth(0), 30);

    grid.SetFont(TestFont());
    grid.SetNumRows(2);
    grid.SetNumCols(2);
    const QFontMetrics metrics(TestFont());
    const int space = metrics.horizontalAdvance(' ');
    EXPECT_EQ(grid.GetRowHeight(0), 10) << "existing rows keep their sizes";
    // A row added after the font is set is the text height plus leading plus one space above and
    // one below.
    EXPECT_EQ(grid.GetRowHeight(1), metrics.height() + metrics.leading() + 2 * space);
    // A column added after the font is set is twelve average characters plus one space on each
    // side.
    EXPECT_EQ(grid.GetColWidth(1), 12 * metrics.averageCharWidth() + 2 * space);
}

TEST(GridModel, FixedCountsGrowTheGridOrAreClippedByIt)
{
    struct Case {
        const char* what;
        int rows, fixed, setRows, setFixed;
        int wantRows, wantFixed;
    };
    // The same cases run for rows and for columns. A value of -1 skips that setter, and the fixed
    // count is set before the row count.
    const Case cases[] = {
        {"fixed count above the rows grows them", 1, 0, -1, 3, 3, 3},
        {"rows below the fixed count clip it", 4, 2, 1, -1, 1, 1},
        {"rows above the fixed count keep it", 4, 2, 6, -1, 6, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool columns : {false, true}) {
            // For columns, the grid is built one row high, with the counts moved to the column
            // arguments.
            CGridCtrl grid(columns ? 1 : c.rows, columns ? c.rows : 1, columns ? 0 : c.fixed, columns ? c.fixed : 0);
            if (c.setFixed >= 0)
                columns ? grid.SetNumFixedCols(c.setFixed) : grid.SetNumFixedRows(c.setFixed);
            if (c.setRows >= 0)
                columns ? grid.SetNumCols(c.setRows) : grid.SetNumRows(c.setRows);
            EXPECT_EQ(columns ? grid.GetNumCols() : grid.GetNumRows(), c.wantRows);
            EXPECT_EQ(columns ? grid.GetNumFixedCols() : grid.GetNumFixedRows(), c.wantFixed);
        }
    }
}

TEST(GridModel, ShrinkingPastTheCurrentCellLeavesIt)
{
    for (bool columns : {false, true}) {
        GridHost host;
        CGridCtrl grid(5, 5, 1, 1);
        grid_test::Place(grid, host, CRect(0, 0, 300, 200));
        grid.SetCurrentCell(3, 3);
        host.notices.clear();
        columns ? grid.SetNumCols(2) : grid.SetNumRows(2);
        // The current cell (3,3) lies past the new size, so the grid sends a leave notice for it
        // and clears it.
        EXPECT_EQ(host.notices, (std::vector<Notice>{{GCN_LEAVECELL, 3, 3}}));
        EXPECT_EQ(grid.GetCurrentCell(), CCellPos());
    }
}

TEST(GridModel, InsertAndDeleteClearTheSelectionAndSizeTheNewRowByItsHeading)
{
    GridHost host;
    CGridCtrl grid(4, 3, 1, 1);
    grid_test::Place(grid, host, CRect(0, 0, 300, 200));
    grid.SetFont(TestFont());
    grid.SetItemFormat(3, 2, DT_RIGHT);
    grid.SelectCellRange(1, 1, 2, 2);
    grid.SetCurrentCell(2, 2);
    host.notices.clear();

    // Index 4 is one past the last row of a four-row grid and is refused, while -1 appends.
    EXPECT_EQ(grid.InsertRow("Heading", 4), -1) << "an index past the last row";
    EXPECT_EQ(grid.InsertRow("Heading", -1), 4) << "appended";
    EXPECT_EQ(host.notices, (std::vector<Notice>{{GCN_LEAVECELL, 2, 2}}));
    EXPECT_EQ(grid.GetCurrentCell(), CCellPos());
    EXPECT_TRUE(grid.SelectedCells().empty());
    EXPECT_EQ(grid.GetItemText(4, 0), "Heading");
    // The new row is as high as its heading text in the bold form.
    EXPECT_EQ(grid.GetRowHeight(4), grid.GetTextExtent("Heading", TRUE).cy);
    // The format is copied down from row 3, where DT_RIGHT was set.
    EXPECT_EQ(grid.GetItemFormat(4, 2), UINT(DT_RIGHT)) << "format copied from the cell above";

    EXPECT_EQ(grid.InsertRow("Top", 1), 1);
    EXPECT_EQ(grid.GetItemText(5, 0), "Heading") << "later rows move down";
    EXPECT_EQ(grid.InsertColumn("Col", DT_CENTER, -1), 3);
    EXPECT_EQ(grid.GetColWidth(3), grid.GetTextExtent("Col", TRUE).cx);
    EXPECT_EQ(grid.GetItemFormat(5, 3), UINT(DT_CENTER));

    EXPECT_TRUE(grid.DeleteRow(0));
    // Deleting row 0 takes the fixed count from 1 to 0.
    EXPECT_EQ(grid.GetNumFixedRows(), 0) << "a deleted fixed row lowers the fixed count";
    EXPECT_TRUE(grid.DeleteColumn(3));
    EXPECT_EQ(grid.GetNumCols(), 3);
    // An index equal to the row count names no row.
    EXPECT_FALSE(grid.DeleteRow(grid.GetNumRows()));
    EXPECT_TRUE(grid.DeleteScrollRows());
    // With no fixed rows left, every row is a scroll row, so the grid ends up empty.
    EXPECT_EQ(grid.GetNumRows(), 0);
}

TEST(GridModel, NewCellsCopyTheFormatOfTheCellAbove)
{
    CGridCtrl grid(1, 2);
    grid.SetItemFormat(0, 1, DT_CENTER | DT_SINGLELINE);
    grid.SetNumRows(3);
    // Rows added by SetNumRows copy each column's format from the row above, down through row 2.
    EXPECT_EQ(grid.GetItemFormat(2, 1), UINT(DT_CENTER | DT_SINGLELINE));
    EXPECT_EQ(grid.GetItemFormat(2, 0), 0u);
    grid.SetNumCols(3);
    // New columns have no cell above them in row 0, so they start at format 0.
    EXPECT_EQ(grid.GetItemFormat(0, 2), 0u) << "row 0 starts with format 0";
}

TEST(GridModel, StateGoesIntoTheSelectionMapOnlyThroughSetItemState)
{
    CGridCtrl grid(3, 3);
    GridItem item;
    item.row = 1;
    item.col = 2;
    item.mask = GIF_STATE | GIF_TEXT;
    item.state = GCS_SELECTED | GCS_READONLY;
    item.text = "x";
    grid.SetItemTextCopy(1, 2, "copy");
    // SetItem writes the state bits straight into the cell, so the selected bit does not reach the
    // selection map.
    ASSERT_TRUE(grid.SetItem(&item));
    EXPECT_EQ(grid.GetItemState(1, 2), UINT(GCS_SELECTED | GCS_READONLY));
    EXPECT_TRUE(grid.SelectedCells().empty());
    EXPECT_EQ(grid.GetItemTextCopy(1, 2), "copy") << "SetItem writes the text alone";

    grid.SetItemState(2, 1, GCS_SELECTED);
    ASSERT_EQ(grid.SelectedCells().count(PackCellKey(2, 1)), 1u);
    EXPECT_EQ(grid.SelectedCells().at(PackCellKey(2, 1)), CCellPos(2, 1));
    // The key for row 2, column 1 puts the row in the low word and the column in the high word.
    EXPECT_EQ(PackCellKey(2, 1), DWORD(0x00010002));
    grid.SetItemState(2, 1, 0);
    EXPECT_TRUE(grid.SelectedCells().empty());

    grid.SetItemText(1, 1, "both");
    // SetItemText also writes the text copy, which SetItem did not.
    EXPECT_EQ(grid.GetItemTextCopy(1, 1), "both");
    item.row = 7;
    EXPECT_FALSE(grid.SetItem(&item)) << "no cell there";
    // A missing cell reads as empty text.
    EXPECT_EQ(grid.GetItemText(7, 0), "");
}

TEST(GridModel, EmptyCellDropsTheTextAndStateAndKeepsTheRest)
{
    CGridCtrl grid(2, 2);
    LOGFONT lf;
    lf.lfHeight = -20;
    lf.lfFaceName = "Arial";
    grid.SetItemText(1, 1, "text");
    grid.SetItemTextCopy(1, 1, "copy");
    grid.SetItemBackColor(1, 1, RGB(1, 2, 3));
    grid.SetItemTextColor(1, 1, RGB(4, 5, 6));
    grid.SetItemFont(1, 1, &lf);
    grid.SetItemImage(1, 1, 4);
    grid.SetItemFormat(1, 1, DT_RIGHT);
    grid.SetItemData(1, 1, 99);
    grid.SetItemState(1, 1, GCS_SELECTED | GCS_MODIFIED);

    // The text and state are dropped, and the selection map entry goes with the selected bit.
    // Colours, font, image, format, data and the text copy stay.
    grid.EmptyCell(grid.GetCell(1, 1), 1, 1);
    EXPECT_EQ(grid.GetItemText(1, 1), "");
    EXPECT_EQ(grid.GetItemState(1, 1), 0u);
    EXPECT_TRUE(grid.SelectedCells().empty());
    EXPECT_EQ(grid.GetItemTextCopy(1, 1), "copy");
    EXPECT_EQ(grid.GetItemBackColor(1, 1), RGB(1, 2, 3));
    EXPECT_EQ(grid.GetItemTextColor(1, 1), RGB(4, 5, 6));
    EXPECT_EQ(grid.GetItemFont(1, 1), lf);
    EXPECT_EQ(grid.GetItemImage(1, 1), 4);
    EXPECT_EQ(grid.GetItemFormat(1, 1), UINT(DT_RIGHT));
    EXPECT_EQ(grid.GetItemData(1, 1), 99);
}

TEST(GridModel, ModifiedMarksCellsOnlyInsideRowAndColumnZero)
{
    CGridCtrl grid(4, 4);
    grid.SetModified(TRUE, 0, 3);
    EXPECT_TRUE(grid.IsModified());
    // In row 0, the call sets only the grid's flag.
    EXPECT_EQ(grid.GetItemState(0, 3) & GCS_MODIFIED, 0u) << "row 0 marks the grid, not the cell";
    grid.SetModified(TRUE, 2, 2);
    grid.SetModified(TRUE, 3, 1);
    EXPECT_TRUE(grid.IsModified(2, 2));
    grid.SetModified(FALSE, 2, 2);
    EXPECT_FALSE(grid.IsModified(2, 2));
    // Clearing one cell leaves the grid's flag and the other cells' marks in place.
    EXPECT_TRUE(grid.IsModified(3, 1)) << "the grid flag still stands";
    grid.SetModified(FALSE);
    EXPECT_FALSE(grid.IsModified());
    EXPECT_FALSE(grid.IsModified(3, 1)) << "clearing the grid clears every cell";
}

TEST(GridModel, AFontChangeReplacesEveryCellFontAndKeepsTheSizes)
{
    CGridCtrl grid(2, 2);
    LOGFONT own;
    own.lfHeight = -30;
    grid.SetItemFont(1, 1, &own);
    // This hand-set row height must survive the font change.
    grid.SetRowHeight(1, 44);
    grid.SetFont(TestFont());
    const LOGFONT expected = LogFontFromFont(TestFont());
    // Every cell font, including the one set on a single cell, becomes the new font.
    EXPECT_EQ(grid.GetItemFont(1, 1), expected);
    EXPECT_EQ(grid.GetItemFont(0, 0), expected);
    EXPECT_EQ(grid.GetRowHeight(1), 44);
    EXPECT_EQ(grid.GetFont().pixelSize(), 14);
}

TEST(GridModel, APaletteChangeMovesOnlyTheColoursStillAtTheirDefaults)
{
    CGridCtrl grid(2, 2);
    const QPalette saved = QApplication::palette();
    grid.SetCellBackColor(RGB(1, 2, 3));
    // Before any palette change, the fixed background is the button face colour.
    EXPECT_EQ(grid.GetFixedBackColor(), GetSysColor(COLOR_BTNFACE));

    QPalette changed = saved;
    changed.setColor(QPalette::Base, QColor(10, 20, 30));
    changed.setColor(QPalette::Text, QColor(40, 50, 60));
    changed.setColor(QPalette::Button, QColor(70, 80, 90));
    QApplication::setPalette(changed);
    // Processing events lets the grid receive the palette change.
    QApplication::processEvents();
    // Only the background set by the program keeps its value, while the text and fixed colours
    // follow Text and Button.
    EXPECT_EQ(grid.GetCellBackColor(), RGB(1, 2, 3)) << "set by the program";
    EXPECT_EQ(grid.GetCellTextColor(), RGB(40, 50, 60));
    EXPECT_EQ(grid.GetFixedTextColor(), RGB(40, 50, 60));
    EXPECT_EQ(grid.GetFixedBackColor(), RGB(70, 80, 90));
    // Restores the application palette for the tests that follow.
    QApplication::setPalette(saved);
}

TEST(GridModel, CellMenuTextsFollowTheLanguageAndTheSystemLocale)
{
    struct Case {
        int language;
        int locale;
        const char* load;
        const char* save;
    };
    const Case cases[] = {
        {0, platform::kLocaleEnglishUS, "Load Machine Preset(&E)", "Save As Machine Preset(&I)"},
        {0, platform::kLocaleChineseTaiwan, "Load Machine Preset(&E)", "Save As Machine Preset(&I)"},
        {1, platform::kLocaleChineseSimplified, "加载 机器预置场景(&E)", "另存为 机器预置场景(&I)"},
        // The traditional resources write 机 for 機; the menu shows its items in one script.
        {2, platform::kLocaleChineseTaiwan, "加載 機器預置場景(&E)", "另存為 機器預置場景(&I) "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.load);
        grid_test::LanguageScope language(c.language);
        // The locale is overridden only while the grid is built, so the menu texts are fixed at
        // construction.
        platform::OverrideSystemLocaleId(c.locale);
        CGridCtrl grid;
        platform::OverrideSystemLocaleId(std::nullopt);
        const QList<QAction*> items = grid.CellMenu()->actions();
        // There are three items with fixed command ids, and the delete item has empty text here.
        ASSERT_EQ(items.size(), 3);
        EXPECT_EQ(CommandOf(items[0]), ID_GRID_LOAD_PRESET);
        EXPECT_EQ(CommandOf(items[1]), ID_GRID_SAVE_PRESET);
        EXPECT_EQ(CommandOf(items[2]), ID_GRID_DELETE_PRESET);
        EXPECT_EQ(items[0]->text(), QString::fromUtf8(c.load));
        EXPECT_EQ(items[1]->text(), QString::fromUtf8(c.save));
        EXPECT_EQ(items[2]->text(), "");
    }
}

TEST(GridModel, SetCurrentCellNotifiesAndMarksTheCellByTheEditSetting)
{
    GridHost host;
    CGridCtrl grid(4, 4, 1, 1);
    grid_test::Place(grid, host, CRect(0, 0, 300, 200));
    grid.SetItemState(2, 2, GCS_READONLY | GCS_MODIFIED);

    grid.SetCurrentCell(1, 1);
    EXPECT_EQ(grid.GetItemState(1, 1), UINT(GCS_FOCUSED));
    // SetCurrentCell returns the cell it leaves.
    EXPECT_EQ(grid.SetCurrentCell(2, 2), CCellPos(1, 1));
    // The first call sends only an enter notice. The move sends a leave notice for the old cell,
    // then an enter notice for the new one.
    EXPECT_EQ(host.notices, (std::vector<Notice>{{GCN_ENTERCELL, 1, 1}, {GCN_LEAVECELL, 1, 1}, {GCN_ENTERCELL, 2, 2}}));
    EXPECT_EQ(grid.GetItemState(1, 1), 0u) << "the cell left loses the focus";
    // With editing on, the focused bit is added to the bits already set.
    EXPECT_EQ(grid.GetItemState(2, 2), UINT(GCS_READONLY | GCS_MODIFIED | GCS_FOCUSED));

    // With editing off the current cell is selected instead, and keeps its read-only and modified bits.
    host.notices.clear();
    grid.SetEditEnabled(FALSE);
    EXPECT_TRUE(host.notices.empty()) << "the same cell again sends nothing";
    EXPECT_EQ(grid.GetItemState(2, 2), UINT(GCS_READONLY | GCS_MODIFIED | GCS_SELECTED));
    EXPECT_EQ(grid.SelectedCells().count(PackCellKey(2, 2)), 1u);

    grid.ClearSelection();
    EXPECT_EQ(host.notices, (std::vector<Notice>{{GCN_LEAVECELL, 2, 2}}));
    EXPECT_EQ(grid.GetCurrentCell(), CCellPos());
    // An empty selected span has its minimum at the row and column counts and its maximum at -1.
    EXPECT_EQ(grid.GetSelectedSpan(), CCellSpan(4, 4, -1, -1));
}

TEST(GridModel, SelectCellRangeReplacesTheSelectionAndIgnoresABadBlock)
{
    CGridCtrl grid(6, 5, 1, 1);
    grid.SelectCellRange(1, 1, 2, 3);
    // Rows 1 to 2 times columns 1 to 3 make six cells.
    EXPECT_EQ(grid.SelectedCells().size(), 6u);
    EXPECT_EQ(grid.GetSelectedSpan(), CCellSpan(1, 1, 2, 3));
    grid.SelectCellRange(4, 2, 4, 4);
    EXPECT_EQ(grid.GetSelectedSpan(), CCellSpan(4, 2, 4, 4));
    // A new range replaces the old one, so (1,1) is deselected.
    EXPECT_EQ(grid.GetItemState(1, 1), 0u);
    grid.SelectCellRange(1, 1, 9, 1);
    EXPECT_TRUE(grid.SelectedCells().empty()) << "a block past the grid only deselects";
}

TEST(GridModel, NotifyOwnerReturnsTheOwnersAnswer)
{
    GridHost host;
    CGridCtrl loose(2, 2);
    // A grid without a window has no owner to ask, so it answers 0.
    EXPECT_EQ(loose.NotifyOwner(1, 1, GCN_BEGINEDIT), 0) << "no window yet";
    CGridCtrl grid(2, 2);
    grid_test::Place(grid, host, CRect(0, 0, 100, 100));
    host.reply = 42;
    // The host returns its reply field, and the notice it records carries the cell and the code.
    EXPECT_EQ(grid.NotifyOwner(1, 0, GCN_BEGINEDIT), 42);
    EXPECT_EQ(host.notices.back(), (Notice{GCN_BEGINEDIT, 1, 0}));
}

TEST(GridModel, DataExchangePutsTheGridInThePlaceholdersPlace)
{
    GridHost dialog;
    CGridCtrl grid(3, 3);
    // The position and size are given in dialog units.
    const res::DialogItem item{2724, res::DlgItemKind::CellGridWindow, "", 21, 4, 201, 92,
                               res::kItemBorder | res::kItemTabStop};
    const DialogBaseUnits units{6, 14};
    QWidget* placeholder = CreateDialogItem(item, units, &dialog);
    ASSERT_NE(placeholder, nullptr) << "the grid registered its window class";
    const QRect place = placeholder->geometry();
    // MapDialogRect converts them to pixels using base units of 6 by 14.
    EXPECT_EQ(place, MapDialogRect(units, 21, 4, 201, 92));

    CDataExchange dx{&dialog, FALSE};
    DDX_GridCtrl(&dx, 2724, grid);
    EXPECT_TRUE(grid.HasWindow());
    EXPECT_EQ(grid.parentWidget(), &dialog);
    EXPECT_EQ(grid.geometry(), place);
    EXPECT_EQ(grid.GetDlgCtrlID(), 2724u);
    EXPECT_EQ(grid.frameShape(), QFrame::Box);
    EXPECT_EQ(grid.focusPolicy(), Qt::StrongFocus);
    // The grid now holds id 2724 under the dialog, so FindControl finds the grid and not the
    // placeholder.
    EXPECT_EQ(FindControl(&dialog, 2724), &grid) << "the placeholder is gone";
    grid.SetNumRows(4);
    // Taking the placeholder's place sets the cell font, so rows added afterwards are sized from
    // it rather than at the default 10.
    EXPECT_GT(grid.GetRowHeight(3), 10) << "the cell font has set the default sizes";
    DDX_GridCtrl(&dx, 2724, grid); // a later pass does nothing

    CGridCtrl other;
    // An id with no placeholder throws.
    EXPECT_THROW(DDX_GridCtrl(&dx, 555, other), std::logic_error);
}

// The mouse: presses that select rows, the posted release, Shift and Ctrl presses, the right click with its
// menu, the double click, the wheel's posting, and drops refused.
#include "GridTestSupport.h"

#include "grid/TitleTip.h"
#include "platform/ui/Menus.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinUi.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

using grid_test::GridHost;
using grid_test::Notice;

namespace {

// 7 x 3 with one fixed row and column, rows of 20 and columns of 60 pixels.
struct MouseGrid {
    // Every row is 20 pixels and every column 60, so the 7 rows take 140 pixels and the 3 columns
    // 180, both inside the 300 x 200 client. At() relies on these sizes.
    MouseGrid()
    {
        grid_test::Place(grid, host, CRect(0, 0, 300, 200));
        for (int row = 0; row < 7; ++row)
            grid.SetRowHeight(row, 20);
        for (int col = 0; col < 3; ++col)
            grid.SetColWidth(col, 60);
        grid.UpdateScrollBars();
    }
    // Returns the centre of a cell measured from the viewport origin. For example, At(3, 0) is
    // (30, 70), which lies inside column 0 (x 0–59) and row 3 (y 60–79).
    static QPoint At(int row, int col) { return QPoint(col * 60 + 30, row * 20 + 10); }
    void Click(int row, int col, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, At(row, col));
    }
    // Processes pending events before counting, so commands that the grid posts rather than sends
    // are counted too. The comparison adds 1 for each WM_COMMAND whose low word is the id. Nothing
    // is counted before that point.
    int Commands(UINT id)
    {
        QApplication::processEvents();
        int n = 0;
        for (const auto& m : host.messages)
            n += m.message == WM_COMMAND && LOWORD(m.wParam) == id;
        return n;
    }
    // Runs a right click whose menu is answered by choosing the command.
    void RightClick(int row, int col, UINT command)
    {
        // The zero-delay timer fires when events are next processed, which the test expects while
        // the menu is open. It finds each visible top-level QMenu, makes the action for the
        // command active and presses Return on it.
        QTimer::singleShot(0, [command] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) {
                    menu->setActiveAction(platform::ui::FindCommand(*menu, command));
                    QTest::keyClick(menu, Qt::Key_Return);
                }
        });
        QTest::mousePress(grid.viewport(), Qt::RightButton, {}, At(row, col));
        QTest::mouseRelease(grid.viewport(), Qt::RightButton, {}, At(row, col));
    }

    GridHost host;
    // The arguments are 7 rows, 3 columns, 1 fixed row and 1 fixed column, matching the comment on
    // the struct.
    CGridCtrl grid{7, 3, 1, 1};
};

} // namespace

TEST(GridMouse, APressInColumnZeroActsOnColumnOneAndTheReleaseIsPosted)
{
    MouseGrid m;
    // Column 0 is the fixed column, yet the press makes (3, 1) current and notifies GCN_ENTERCELL
    // for that cell.
    m.Click(3, 0);
    EXPECT_EQ(m.grid.GetCurrentCell(), CCellPos(3, 1));
    EXPECT_EQ(m.grid.GetItemState(3, 1), UINT(GCS_SELECTED)) << "highlighted, not framed";
    EXPECT_EQ(m.host.notices, (std::vector<Notice>{{GCN_ENTERCELL, 3, 1}}));
    // 2724 is the id Place gives the grid. The test treats the last recorded message as that
    // command: its high word is 0 and its lParam carries the grid's handle.
    EXPECT_EQ(m.Commands(2724), 1);
    const auto& command = m.host.messages.back();
    EXPECT_EQ(HIWORD(command.wParam), 0);
    EXPECT_EQ(platform::Hwnd(command.lParam), m.grid.GetSafeHwnd());
}

TEST(GridMouse, APressOnRowZeroSelectsNothingButItsReleaseIsPosted)
{
    MouseGrid m;
    QTest::mousePress(m.grid.viewport(), Qt::LeftButton, {}, MouseGrid::At(0, 1));
    EXPECT_EQ(m.grid.GetCurrentCell(), CCellPos());
    EXPECT_TRUE(m.grid.SelectedCells().empty());
    // Commands has already processed events here, so a zero count shows nothing is queued until
    // the release.
    EXPECT_EQ(m.Commands(2724), 0) << "not before the release";
    QTest::mouseRelease(m.grid.viewport(), Qt::LeftButton, {}, MouseGrid::At(0, 1));
    EXPECT_EQ(m.Commands(2724), 1);
}

TEST(GridMouse, ShiftKeepsTheAnchorAndCtrlKeepsTheEarlierSelection)
{
    MouseGrid m;
    m.Click(2, 1);
    // Shift extends from the anchor (2, 1) to (4, 2). Rows 2–4 by columns 1–2 gives 3 x 2 = 6
    // cells.
    m.Click(4, 2, Qt::ShiftModifier);
    EXPECT_EQ(m.grid.GetSelectedSpan(), CCellSpan(2, 1, 4, 2));
    EXPECT_EQ(m.grid.SelectedCells().size(), 6u);

    m.Click(1, 1);
    // The plain click on (1, 1) replaced the six-cell span, and Ctrl adds (5, 2) to it, which
    // leaves exactly 2 selected cells.
    m.Click(5, 2, Qt::ControlModifier);
    EXPECT_EQ(m.grid.GetItemState(1, 1) & GCS_SELECTED, UINT(GCS_SELECTED));
    EXPECT_EQ(m.grid.GetItemState(5, 2) & GCS_SELECTED, UINT(GCS_SELECTED));
    EXPECT_EQ(m.grid.SelectedCells().size(), 2u);
}

TEST(GridMouse, ARightClickGivesTheParentTheChoiceOnceAndLeavesTheKeysWorking)
{
    grid_test::LanguageScope english(0);
    MouseGrid m;
    m.grid.SetEditEnabled(FALSE);
    m.grid.SetSingleRowMode(TRUE);
    m.Click(2, 1);
    // Clearing the messages here means Commands counts only what the right click produces.
    m.host.messages.clear();

    // The press is off the current cell (2, 1). In single-row mode, row 4 becomes selected from
    // column 1 to column 2, the fixed column excluded, and no cell is current.
    m.RightClick(4, 2, ID_GRID_DELETE_PRESET);
    EXPECT_EQ(m.Commands(ID_GRID_DELETE_PRESET), 1);
    EXPECT_EQ(m.grid.GetMenuCell(), CCellPos(4, 2));
    EXPECT_EQ(m.grid.GetCurrentCell(), CCellPos()) << "off the current cell: no current cell";
    EXPECT_EQ(m.grid.GetSelectedSpan(), CCellSpan(4, 1, 4, 2)) << "the pressed row";
    EXPECT_EQ(platform::ui::FindCommand(*m.grid.CellMenu(), ID_GRID_DELETE_PRESET)->text(),
              "Delete Machine Preset(&D)");

    // On the current cell the menu opens too, and afterwards the arrows still move the cell.
    m.Click(2, 1);
    m.host.messages.clear();
    m.RightClick(2, 1, ID_GRID_LOAD_PRESET);
    EXPECT_EQ(m.Commands(ID_GRID_LOAD_PRESET), 1);
    EXPECT_EQ(m.grid.GetMenuCell(), CCellPos(2, 1));
    // The mouse mode is back to idle after the menu, so the Down key moves the current cell from
    // (2, 1) to (3, 1).
    EXPECT_EQ(m.grid.GetMouseMode(), GMM_IDLE);
    QTest::keyClick(&m.grid, Qt::Key_Down);
    EXPECT_EQ(m.grid.GetCurrentCell(), CCellPos(3, 1));

    // This scope nests inside english. Destructors run in reverse order, so chinese restores
    // language 0 and then english restores the language the test started with.
    grid_test::LanguageScope chinese(2);
    // A fresh right click builds the menu again while the new language is set; only the delete
    // item's text is checked.
    m.RightClick(5, 1, ID_GRID_SAVE_PRESET);
    EXPECT_EQ(platform::ui::FindCommand(*m.grid.CellMenu(), ID_GRID_DELETE_PRESET)->text(),
              QString::fromUtf8("刪除 機器預置場景(&D)")) << "the traditional language shows traditional characters";
}

TEST(GridMouse, ADoubleClickWithEditingOffNotifiesTheOwner)
{
    MouseGrid m;
    m.grid.SetEditEnabled(FALSE);
    // The platform's order: press, release, double click, release.
    m.Click(3, 1);
    QTest::mouseDClick(m.grid.viewport(), Qt::LeftButton, {}, MouseGrid::At(3, 1));
    QTest::mouseRelease(m.grid.viewport(), Qt::LeftButton, {}, MouseGrid::At(3, 1));
    // Codes keeps only NM_DBLCLK notices, dropping the GCN_ENTERCELL that the first click
    // produced.
    EXPECT_EQ(m.host.Codes(NM_DBLCLK), (std::vector<Notice>{{NM_DBLCLK, 3, 1}}));
    EXPECT_EQ(m.grid.GetCurrentCell(), CCellPos(3, 1));
}

TEST(GridMouse, DropsAreRefusedWhileDragAndDropIsOff)
{
    MouseGrid m;
    QMimeData text;
    text.setText("x");
    EXPECT_FALSE(m.grid.IsDragDropEnabled());
    // The point (90, 50) lies in column 1 (x 60–119) and row 2 (y 40–59), which is why the cell
    // (2, 1) must still be empty after the drop.
    EXPECT_EQ(m.grid.OnDragEnter(&text, grid::MK_CONTROL, {90, 50}), DROPEFFECT_NONE);
    EXPECT_EQ(m.grid.OnDragOver(&text, 0, {90, 50}), DROPEFFECT_NONE);
    EXPECT_FALSE(m.grid.OnDrop(&text, DROPEFFECT_COPY, {90, 50}));
    EXPECT_EQ(m.grid.GetItemText(2, 1), "");
}

TEST(GridMouse, TheTitleTipAndTheDragImageExist)
{
    MouseGrid m;
    ASSERT_NE(m.grid.TitleTip(), nullptr) << "created with the window";
    m.grid.SetCurrentCell(2, 1);
    CPoint hotSpot;
    // The image is one cell, 60 x 20, and the hot spot is its last pixel, (60 − 1, 20 − 1).
    const QPixmap image = m.grid.MakeDragImage(&hotSpot);
    EXPECT_EQ(image.size(), QSize(60, 20));
    EXPECT_EQ(hotSpot, CPoint(59, 19));
}

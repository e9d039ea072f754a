/*
 * Checks CColorListCtrl on a shown recording page: per-cell and per-row colour records and how
 * they are drawn, what happens to them when rows are deleted, the fixed column dividers, wheel
 * scrolling, and a saved picture. Before each test the fixture builds a two-column, six-row list.
 * CellBack renders the whole list and reads one pixel inside a cell, so every check compares
 * colours as drawn, not as stored.
 */
#include "../ControlTestSupport.h"

#include "controls/lists/ColorListCtrl.h"
#include "platform/ui/QtConvert.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace controls_test;
using platform::ui::ToQColor;

namespace {

struct ColorListFixture : ::testing::Test {
    RecordingPage page;
    CColorListCtrl list{&page};

    void SetUp() override
    {
        page.resize(320, 200);
        list.setGeometry(0, 0, 300, 180);
        list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
        list.InsertColumn(1, "Value", LVCFMT_RIGHT, 80);
        for (int i = 0; i < 6; ++i) {
            list.InsertItem(i, QStringLiteral("Row %1").arg(i));
            list.SetItemText(i, 1, QString::number(i * 10));
        }
        page.show();
    }

    // The background of a cell as drawn, from a pixel beside its text.
    QColor CellBack(int item, int subitem)
    {
        CRect r;
        EXPECT_TRUE(list.GetSubItemRect(item, subitem, LVIR_BOUNDS, r));
        // The sample sits two pixels right of and one pixel below the cell's LVIR_BOUNDS corner.
        return Picture(list).pixelColor(r.left + 2, r.top + 1);
    }
};

} // namespace

TEST_F(ColorListFixture, TheLastColourGivenToACellWins)
{
    // Both calls target the same cell. The size check shows that both records are kept, and the
    // drawn colour shows that the later one is used.
    list.SetItemColor(1, 0, RGB(0, 0, 0), RGB(0xFF, 0, 0));
    list.SetItemColor(1, 0, RGB(0, 0, 0), RGB(0, 0xFF, 0));
    EXPECT_EQ(list.Colors().size(), 2u) << "the earlier record stays";
    EXPECT_EQ(CellBack(1, 0), QColor(0, 0xFF, 0));
    EXPECT_EQ(CellBack(1, 1), ToQColor(list.GetBkColor())) << "the other column keeps the window colour";

    // A row colour covers every column of the row, so both cells of row 2 read back the same navy.
    list.SetRowColor(2, RGB(0xFF, 0xFF, 0xFF), RGB(0, 0, 0x80));
    EXPECT_EQ(CellBack(2, 0), QColor(0, 0, 0x80));
    EXPECT_EQ(CellBack(2, 1), QColor(0, 0, 0x80)) << "every column of the header";

    // Once the records are cleared, the cell falls back to the list's own background colour.
    list.ClearColors();
    EXPECT_EQ(CellBack(1, 0), ToQColor(list.GetBkColor()));
}

TEST_F(ColorListFixture, DeletingARowDropsOnlyItsOwnColours)
{
    list.SetItemColor(2, 0, 0, RGB(0xFF, 0, 0));
    list.SetItemColor(3, 0, 0, RGB(0, 0, 0xFF));
    // Deleting row 2 shifts the texts up by one, but the colour records stay keyed by index: row
    // 2's record goes and row 3's keeps index 3.
    ASSERT_TRUE(list.DeleteItem(2));
    EXPECT_EQ(list.GetItemText(2, 0), "Row 3");
    EXPECT_EQ(CellBack(3, 0), ToQColor(RGB(0, 0, 0xFF))) << "row 3's colour stays with index 3, now \"Row 4\"";
    EXPECT_EQ(CellBack(2, 0), ToQColor(list.GetBkColor())) << "row 2's colour went with it";
    // Index 17 is past the last row, so the delete fails and the one remaining record is
    // untouched.
    EXPECT_FALSE(list.DeleteItem(17));
    EXPECT_EQ(list.Colors().size(), 1u);

    // Removing every row also empties the colour records.
    list.DeleteAllItems();
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_TRUE(list.Colors().empty());
}

TEST_F(ColorListFixture, ColumnDividersCannotBeDragged)
{
    const int divider = 100;
    // The drag grabs the first column's right divider at x 100 and pulls it 40 pixels; this list
    // keeps the width at 100.
    Press(*list.GetHeaderCtrl(), {divider, 5});
    Move(*list.GetHeaderCtrl(), {divider + 40, 5}, Qt::LeftButton);
    Release(*list.GetHeaderCtrl(), {divider + 40, 5});
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemWidth(0), 100);

    // A plain list lets the same drag size the column.
    CListCtrl plain(&page);
    plain.setGeometry(0, 0, 300, 100);
    plain.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    Press(*plain.GetHeaderCtrl(), {divider, 5});
    Move(*plain.GetHeaderCtrl(), {divider + 40, 5}, Qt::LeftButton);
    Release(*plain.GetHeaderCtrl(), {divider + 40, 5});
    // On a plain CListCtrl the same 40-pixel drag widens the column from 100 to 140.
    EXPECT_EQ(plain.GetHeaderCtrl()->GetItemWidth(0), 140);
}

TEST_F(ColorListFixture, TheWheelScrollsThreeRowsANotchAndAddsUpFractions)
{
    // Rows 6 to 39 make the list taller than its 180 pixels, so it has room to scroll.
    for (int i = 6; i < 40; ++i)
        list.InsertItem(i, QStringLiteral("Row %1").arg(i));
    const auto firstRowTop = [&] {
        CRect r;
        list.GetItemRect(0, &r);
        return r.top;
    };
    const int top = firstRowTop();
    const int row = list.GetRowHeight();
    // One notch is 120 units and moves three rows. Eight 15-unit steps add up to another 120,
    // which is three rows more.
    Wheel(list, -120);
    EXPECT_EQ(firstRowTop(), top - 3 * row);
    for (int i = 0; i < 8; ++i)
        Wheel(list, -15); // a touchpad's smooth turn
    EXPECT_EQ(firstRowTop(), top - 6 * row);
    // Turning up 360 units would be nine rows, but the list stops with its first row at the top.
    Wheel(list, 360);
    EXPECT_EQ(firstRowTop(), top) << "not above the first row";
}

TEST_F(ColorListFixture, Screenshot)
{
    // One coloured cell, one coloured row and a second cell put each kind of record into the saved
    // picture.
    list.SetItemColor(0, 1, RGB(0xC0, 0, 0), RGB(0xFF, 0xF0, 0xC0));
    list.SetRowColor(2, RGB(0xFF, 0xFF, 0xFF), RGB(0x2A, 0x6C, 0xD6));
    list.SetItemColor(4, 0, RGB(0, 0x60, 0), RGB(0xE0, 0xFF, 0xE0));
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    EXPECT_TRUE(Picture(list).save(QDir(VRQA_ARTIFACT_DIR).filePath("color_list.png")));
}

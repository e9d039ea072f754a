/*
 * Checks CListCtrlCl, a list with its own painted CHeaderCtrlCl. Each inserted column stores a
 * heading and an alignment code. The tests cover colour lookups for cells, rows and columns; row
 * and header heights; keys and header drags; the owner setters; and pictures in both languages.
 * The fixture builds three columns and five rows of 24 pixels on a shown page. CellBack samples
 * one pixel inside a cell's label rect, so drawn colours can be compared with what the lookups
 * return.
 */
#include "../ControlTestSupport.h"

#include "controls/lists/ListCtrlCl.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SharedDrawing.h"
#include "platform/ui/SysColors.h"
#include "support/WindowPicture.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QPushButton>

using namespace controls_test;
using platform::ui::ToQColor;

namespace {

struct ListFixture : ::testing::Test {
    RecordingPage page;
    CListCtrlCl list{&page, 1601};

    void SetUp() override
    {
        CreateSharedDrawingObjects();
        page.resize(360, 220);
        list.setGeometry(10, 10, 340, 200);
        list.InsertColumn(0, "Source", LVCFMT_LEFT, 120);
        list.InsertColumn(1, "Level", LVCFMT_RIGHT, 100);
        list.InsertColumn(2, "State", LVCFMT_CENTER, 100);
        list.SetRowHeight(24);
        for (int i = 0; i < 5; ++i) {
            list.InsertItem(i, QStringLiteral("Input %1").arg(i + 1));
            list.SetItemText(i, 1, QStringLiteral("%1 dB").arg(-6 * i));
            list.SetItemText(i, 2, i % 2 ? "On" : "OFF");
        }
        page.show();
    }

    QColor CellBack(int item, int column)
    {
        CRect r;
        EXPECT_TRUE(list.GetSubItemRect(item, column, LVIR_LABEL, r));
        return Picture(list).pixelColor(r.left + 1, r.top + 1);
    }
};

} // namespace

TEST_F(ListFixture, ColumnsCarryTheirAlignmentCodes)
{
    // A list with no parent, used only for its header's bookkeeping.
    CListCtrlCl other;
    // Per the expected string, left is stored as 0, right as 2 and centre as 1, and format 5 also
    // gives 1.
    for (int format : {LVCFMT_LEFT, LVCFMT_RIGHT, LVCFMT_CENTER, 5})
        other.InsertColumn(other.Header().GetItemCount(), "h", format, 40);
    EXPECT_EQ(other.Header().m_Format, "0211");
    EXPECT_EQ(list.Header().m_HChar, QStringList({"Source", "Level", "State"}));
    EXPECT_TRUE(list.GetStyle() & LVS_OWNERDRAWFIXED);
    EXPECT_EQ(list.GetHeaderCtrl(), &list.Header()) << "the painted header is the list's header";
    // ClearHeadings empties the stored heading texts, which a later check reads back as an empty
    // list.
    EXPECT_TRUE(list.ClearHeadings());
    EXPECT_TRUE(list.Header().m_HChar.isEmpty());
}

TEST_F(ListFixture, ColourLookupsTakeTheFirstMatchingEntry)
{
    // After a second SetItemBkColor call, the lookup finds a colour only for the later cell.
    list.SetItemBkColor(0, 1, RGB(0xFF, 0, 0));
    list.SetItemBkColor(2, 3, RGB(0, 0xFF, 0));
    EXPECT_FALSE(list.CellBkColour(1, 0)) << "a second cell takes the colour away from the first";
    EXPECT_EQ(list.CellBkColour(3, 2), RGB(0, 0xFF, 0));

    list.SetRowBkColor(4, RGB(0, 0, 0xFF));
    list.SetRowBkColor(4, RGB(0x80, 0x80, 0x80));
    EXPECT_EQ(list.CellBkColour(4, 2), RGB(0, 0, 0xFF)) << "the first entry wins";
    EXPECT_FALSE(list.CellBkColour(4, 3)) << "as many columns as the header has";
    EXPECT_TRUE(list.CellBkColour(9, 0) == std::nullopt);
    // Row 40 is far past the five rows, yet its colour is stored and found.
    list.SetRowBkColor(40, RGB(1, 2, 3));
    EXPECT_EQ(list.CellBkColour(40, 2), RGB(1, 2, 3)) << "rows that do not exist yet too";

    // As with rows, the first column record is the one returned, so column 1 stays yellow.
    list.SetColBkColor(1, RGB(0xEE, 0xEE, 0));
    list.SetColBkColor(1, RGB(0, 0xEE, 0xEE));
    EXPECT_EQ(list.ColumnBkColour(1), RGB(0xEE, 0xEE, 0));

    // The cell wins over its column, the column over the list.
    EXPECT_EQ(CellBack(0, 1), QColor(0xEE, 0xEE, 0));
    EXPECT_EQ(CellBack(3, 2), QColor(0, 0xFF, 0));
    EXPECT_EQ(CellBack(4, 0), QColor(0, 0, 0xFF));
    // Cell 0,0 has no cell, row or column colour, so the list background shows.
    EXPECT_EQ(CellBack(0, 0), ToQColor(list.GetBkColor()));

    // The column text colour stays apart from the cell text colours set after it.
    list.SetColTextColor(0, RGB(0, 0x80, 0));
    list.SetItemTextColor(0, 2, RGB(0xFF, 0, 0xFF));
    list.SetItemTextColor(0, 1, RGB(0xFF, 0, 0));
    EXPECT_FALSE(list.CellTextColour(2, 0));
    EXPECT_EQ(list.ColumnTextColour(0), RGB(0, 0x80, 0));
}

TEST_F(ListFixture, RowHeightHeaderHeightAndKeys)
{
    CRect first;
    CRect second;
    list.GetItemRect(0, &first);
    list.GetItemRect(1, &second);
    // Rows are one row height apart: 24 pixels from the fixture.
    EXPECT_EQ(second.top - first.top, 24);
    list.SetRowHeight(30);
    list.GetItemRect(1, &second);
    EXPECT_EQ(second.top - first.top, 30) << "measured again after the height changed";

    const int plainHeight = list.GetHeaderCtrl()->height();
    // The factor scales the header's current height. A plain 20-pixel header, for instance,
    // becomes int(20 × 1.5) = 30 once a layout runs.
    list.SetHeaderHeight(1.5f);
    list.SetRowHeight(30); // a layout
    EXPECT_EQ(list.GetHeaderCtrl()->height(), int(float(plainHeight) * 1.5f));
    list.GetItemRect(0, &first);
    EXPECT_EQ(first.top, list.GetHeaderCtrl()->height()) << "the rows start under the scaled header";

    // A click 5 pixels below the first row's top selects row 0.
    Click(list, {20, first.top + 5});
    EXPECT_EQ(list.GetSelectedItem(), 0);
    Key(list, Qt::Key_Down);
    Key(list, Qt::Key_End);
    EXPECT_EQ(list.GetSelectedItem(), 0) << "navigation keys are swallowed";
    list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    Key(list, Qt::Key_PageUp);
    EXPECT_EQ(list.GetSelectedItem(), 0) << "Page Up keeps the list's own handling";

    // At x 120 sits the right edge of the first, 120-pixel column.
    const int divider = 120;
    Press(*list.GetHeaderCtrl(), {divider, 5});
    Move(*list.GetHeaderCtrl(), {divider + 30, 5}, Qt::LeftButton);
    Release(*list.GetHeaderCtrl(), {divider + 30, 5});
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemWidth(0), 120) << "column widths cannot be dragged";
}

TEST_F(ListFixture, OwnerSettersAreKept)
{
    list.SetFontHW(14, 6);
    list.SetHeaderFontHW(18, 7);
    // The four arguments land in m_R and the other colour fields, and the last one in m_Gradient.
    list.SetHeaderBkColor(200, 10, 10, 5);
    list.SetHeaderTextColor(RGB(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(list.GetFontHeight(), 14);
    EXPECT_EQ(list.GetFontWidth(), 6);
    EXPECT_EQ(list.Header().m_fontHeight, 18);
    EXPECT_EQ(list.Header().m_fontWidth, 7);
    EXPECT_EQ(list.Header().m_R, 200);
    EXPECT_EQ(list.Header().m_Gradient, 5);
    EXPECT_EQ(list.Header().m_color, RGB(0xFF, 0xFF, 0xFF));
    // A new header starts with font height 15, width 0 and colour 180,179,179, the values the
    // gradient test assumes.
    CHeaderCtrlCl fresh;
    EXPECT_EQ(fresh.m_fontHeight, 15);
    EXPECT_EQ(fresh.m_fontWidth, 0);
    EXPECT_EQ(fresh.m_R, 180);
    EXPECT_EQ(fresh.m_G, 179);
    EXPECT_EQ(fresh.m_B, 179);
}

// Inside a QDialog, Return clicks the default OK button, and Escape rejects and hides the dialog.
// Neither key changes the selection of row 1.
TEST(ListCtrlCl, EnterAndEscapeReachTheDialog)
{
    QDialog dialog;
    CListCtrlCl list(&dialog);
    list.setGeometry(0, 0, 200, 100);
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 120);
    list.InsertItem(0, "a");
    list.InsertItem(1, "b");
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    QPushButton ok("OK", &dialog);
    ok.setGeometry(0, 110, 60, 24);
    ok.setDefault(true);
    int clicks = 0;
    QObject::connect(&ok, &QPushButton::clicked, [&] { ++clicks; });
    // The dialog is shown active and the list focused, so the key events go to the list.
    ShowActive(dialog);
    list.setFocus();

    Key(list, Qt::Key_Return);
    EXPECT_EQ(clicks, 1) << "the default button";
    Key(list, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible()) << "Escape cancels the dialog";
    EXPECT_EQ(list.GetSelectedItem(), 1);
}

// Builds the same list in English and in Chinese under LanguageScope, with a coloured column, a
// coloured row, a cell text colour and a selected row, then saves a picture of the whole page.
TEST(ListCtrlCl, ScreenshotsInBothLanguages)
{
    CreateSharedDrawingObjects();
    struct Texts {
        const char* headings[3];
        const char* source;
        const char* on;
        const char* off;
    };
    // Indexed by the language number: 0 is English, 1 is Chinese.
    const Texts texts[] = {{{"Source", "Level", "State"}, "Input %1", "On", "OFF"},
                           {{"音源", "电平", "状态"}, "输入 %1", "开", "关"}};
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    for (int language : {0, 1}) {
        LanguageScope scope(language);
        const Texts& t = texts[language];
        RecordingPage page;
        page.setWindowTitle("CListCtrlCl");
        page.resize(340, 190);
        CListCtrlCl list(&page);
        list.setGeometry(10, 10, 320, 170);
        list.InsertColumn(0, QString::fromUtf8(t.headings[0]), LVCFMT_LEFT, 120);
        list.InsertColumn(1, QString::fromUtf8(t.headings[1]), LVCFMT_RIGHT, 100);
        list.InsertColumn(2, QString::fromUtf8(t.headings[2]), LVCFMT_CENTER, 100);
        list.SetRowHeight(24);
        for (int i = 0; i < 5; ++i) {
            list.InsertItem(i, QString::fromUtf8(t.source).arg(i + 1));
            list.SetItemText(i, 1, QStringLiteral("%1 dB").arg(-6 * i));
            list.SetItemText(i, 2, QString::fromUtf8(i % 2 ? t.on : t.off));
        }
        list.SetColBkColor(1, RGB(0xE8, 0xF0, 0xFF));
        list.SetRowBkColor(2, RGB(0xFF, 0xF0, 0xC0));
        list.SetItemTextColor(2, 4, RGB(0xC0, 0, 0));
        list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
        page.show();
        const QImage image = testing_support::WindowPicture(page);
        EXPECT_TRUE(image.save(QDir(VRQA_ARTIFACT_DIR).filePath(language ? "list_ctrl_cl_zh.png" : "list_ctrl_cl_en.png")));
    }
}

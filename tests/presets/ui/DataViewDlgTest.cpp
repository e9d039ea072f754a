// The parameter table: its texts by language, the list as it opens (empty, so its commands do nothing), the fill
// routine's cells on a default record tree, the fixed column widths, and its look.
#include "PresetDialogTestSupport.h"
#include "PresetUiTestSupport.h"
#include "DataViewTestSupport.h"

#include "controls/lists/ListCtrl.h"
#include "model/document/SessionState.h"
#include "model/records/KTV_Data.h"
#include "presets/ui/DataViewDlg.h"
#include "presets/ui/PrinterJob.h"
#include "res/ReportDialogTemplates.h"
#include "support/RecordingFileDialog.h"

#include <QTest>
#include <gtest/gtest.h>

using dialog_test::LanguageScope;

namespace {

// Each case builds a fresh dialog under one language, then checks its title, both button texts,
// headings 0, 6 and 7, and a sample of row titles. Rows expected to be blank are checked as well
// as rows with names.
TEST(DataViewDlg, TextsAndRowTitlesFollowTheLanguage)
{
    // The texts one language must give; each pair in rows is an index into m_strRowTitle and the
    // title expected there.
    struct Case {
        int language;
        const char* title;
        const char* print;
        const char* exportText;
        const char* column0;
        std::vector<std::pair<int, const char*>> rows;
    };
    const Case cases[] = {
        {0, "Report", "Print", "Export Excel", "Args",
         {{0, "EQ1 Type"}, {3, "EQ1 Q"}, {4, ""}, {5, "EQ2 Type"}, {153, "EQ31 Q"}, {155, "HPF_Type"},
          {162, ""}, {163, "POL"}, {168, "Mute"}, {170, "Threshold"}, {172, "Release"}, {173, ""}}},
        {1, "参数值显示", "打印", "导出Excel", "参数",
         {{0, "均衡1类型"}, {3, "均衡1Q值"}, {4, ""}, {10, "均衡3类型"}, {13, "均衡3宽度"}, {14, "均衡3Q值"},
          {15, ""}, {16, "均衡4类型"}, {75, ""}, {76, "低切类型"}, {84, "相  位"}, {91, "限幅电平"},
          {94, ""}, {95, ""}, {173, ""}}},
    };
    for (const Case& c : cases) {
        // The language scope is opened before the dialog is built, so the Create in the same pass
        // runs under that language.
        LanguageScope language(c.language);
        CDataViewDlg dlg;
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(dlg.GetDlgItemText(res::kIdDataViewPrint), QString::fromUtf8(c.print));
        EXPECT_EQ(dlg.GetDlgItemText(res::kIdDataViewExport), QString::fromUtf8(c.exportText));
        EXPECT_EQ(dlg.m_strColTitle[0], QString::fromUtf8(c.column0));
        // Headings 6 and 7 are the same in both languages: "CH6" and then an empty heading.
        EXPECT_EQ(dlg.m_strColTitle[6], "CH6");
        EXPECT_EQ(dlg.m_strColTitle[7], "");
        // The language and row index go into any failure message, so a mismatch names its case.
        for (const auto& [row, text] : c.rows)
            EXPECT_EQ(dlg.m_strRowTitle[std::size_t(row)], QString::fromUtf8(text)) << c.language << " row " << row;
    }
}

// Table(false) creates the dialog but skips FillList, so the list has neither rows nor header
// columns.
TEST(DataViewDlg, OpensEmptySoPrintAndExportDoNothing)
{
    data_view_test::Table table(false);
    CDataViewDlg& dlg = table.dlg;
    preset_ui_test::ShowActive(dlg);
    EXPECT_EQ(dlg.List()->GetItemCount(), 0);
    EXPECT_EQ(dlg.List()->GetHeaderCtrl()->GetItemCount(), 0);

    // The recording file dialog and a counting print runner that declines catch any attempt by
    // either command to go on.
    testing_support::RecordingFileDialog files;
    int dialogs = 0;
    // SetPrintDialogRunner returns the runner it replaces, and it is put back below so later tests
    // print through it again.
    const PrintDialogRunner previous = SetPrintDialogRunner([&](QPrinter&, UINT&, UINT&) { return ++dialogs, false; });
    const int mode = g_nEditMode;
    // The export tests show a filled list does export in edit mode 1, so here only the empty list
    // can keep the commands from acting.
    g_nEditMode = 1;
    dialog_test::Click(dlg.GetDlgItem(res::kIdDataViewPrint));
    dialog_test::Click(dlg.GetDlgItem(res::kIdDataViewExport));
    g_nEditMode = mode;
    SetPrintDialogRunner(previous);
    // Neither the print dialog runner nor the file dialog was reached.
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(files.Requests().empty());
}

TEST(DataViewDlg, FillListPutsEachRecordsTextsInItsColumn)
{
    // The default Table fills the list: 174 rows, one per row title 0-173, and 10 columns, the
    // argument column plus nine channels.
    data_view_test::Table table;
    CDataViewDlg& dlg = table.dlg;
    CListCtrl& list = *dlg.List();
    ASSERT_EQ(list.GetItemCount(), 174);
    ASSERT_EQ(list.GetHeaderCtrl()->GetItemCount(), 10);

    struct Cell {
        int row;
        int column;
        const char* text;
    };
    // Columns: 1 the microphone, 2-5 the music inputs, 6 the effect, 7-9 outputs 1-3. Bands take six rows.
    const Cell cells[] = {
        {0, 0, "EQ1 Type"}, {66, 0, "EQ14 Gain"},
        {0, 1, "Lo_Shf"}, {3, 1, "6dB/Oct"}, {4, 1, ""},           // a shelf band shows its slope only
        {0, 2, "PEQ"}, {2, 2, "20Hz"}, {3, 2, "0.57Oct"}, {4, 2, "2.515"}, {5, 2, ""},
        {8, 6, "1000Hz"}, {18, 6, ""},                              // the effect has three bands
        {36, 5, "PEQ"}, {42, 5, ""}, {42, 1, "PEQ"},                // music seven, microphone nine
        {30, 8, "PEQ"}, {36, 8, ""},                                // outputs 1 and 2: six bands
        {58, 1, "Bessel"}, {62, 1, "Bessel"}, {58, 2, ""},          // music inputs have no crossover
        {59, 6, "20Hz"}, {60, 6, ""}, {63, 6, "20000Hz"}, {64, 6, ""},
        {60, 7, "12dB/Oct"}, {62, 7, ""},                           // only output 6 shows its low pass
        {66, 7, "Pol+"}, {67, 8, "0.0ms"}, {68, 9, "0.0dB"}, {70, 8, "0%"}, {71, 8, "1%"}, {73, 9, "On"},
        {77, 7, "14ms"}, {74, 1, " OFF "}, {79, 3, "-80.0dBu"}, {84, 6, "R_80%"}, {89, 6, "1.8s"},
    };
    // The row and column go into any failure message.
    for (const Cell& c : cells)
        EXPECT_EQ(list.GetItemText(c.row, c.column), QString::fromUtf8(c.text)) << c.row << ", " << c.column;
}

// Presses on the divider after column 0, drags 40 pixels right and releases; column 0 must still
// be 110 wide.
TEST(DataViewDlg, ColumnDividersDoNotMove)
{
    data_view_test::Table table;
    CDataViewDlg& dlg = table.dlg;
    preset_ui_test::ShowActive(dlg);
    CHeaderCtrl* header = dlg.List()->GetHeaderCtrl();
    // With the header unscrolled and column 0 starting at x 0, its right divider lies at its
    // width.
    const int divider = header->GetItemWidth(0);
    const QPoint from(divider, header->height() / 2);
    QTest::mousePress(header, Qt::LeftButton, Qt::NoModifier, from);
    // The move event is built by hand so it carries the left button as held, which the header
    // treats as a drag rather than a hover.
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(40, 0)), header->mapToGlobal(QPointF(from + QPoint(40, 0))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(header, &move);
    QTest::mouseRelease(header, Qt::LeftButton, Qt::NoModifier, from + QPoint(40, 0));
    // 110 is the width column 0 is expected to keep, however far the drag went.
    EXPECT_EQ(header->GetItemWidth(0), 110);
}

// For English and Chinese, saves a picture of the filled table, then checks that the last column
// starts out of view and comes into view after scrolling.
TEST(DataViewDlg, ScreenshotsOfTheFilledTable)
{
    for (int lang : {0, 1}) {
        LanguageScope language(lang);
        data_view_test::Table table;
        CDataViewDlg& dlg = table.dlg;
        preset_ui_test::ShowActive(dlg);
        // The suffix keeps the two languages' pictures apart.
        const QString suffix = lang == 0 ? "en" : "zh";
        const QImage shot = dialog_test::SaveShot(dlg, QString("data_view_%1.png").arg(suffix));
        EXPECT_FALSE(shot.isNull());

        // The columns past the list's right edge are reached by scrolling sideways.
        CListCtrl& list = *dlg.List();
        CRect last;
        // LVIR_BOUNDS gives the cell's rectangle in list coordinates, so a right edge past the
        // list's width means column 9 is cut off.
        ASSERT_TRUE(list.GetSubItemRect(0, 9, LVIR_BOUNDS, last));
        ASSERT_GT(last.right, list.width());
        // Thirty Right presses must be enough to bring column 9 fully inside; the check after the
        // loop fails if they are not.
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(&list, Qt::Key_Right);
        ASSERT_TRUE(list.GetSubItemRect(0, 9, LVIR_BOUNDS, last));
        EXPECT_LE(last.right, list.width());
        EXPECT_FALSE(dialog_test::SaveShot(dlg, QString("data_view_scrolled_%1.png").arg(suffix)).isNull());
    }
}

} // namespace

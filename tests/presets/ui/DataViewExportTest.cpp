// The parameter table's export: the filled list becomes sheet "RZ470" of a workbook at the file the user picks,
// headings first, every cell as the list shows it; the cases that must write nothing write nothing.
#include "PresetDialogTestSupport.h"
#include "PresetUiTestSupport.h"
#include "DataViewTestSupport.h"
#include "XlsxReader.h"

#include "controls/lists/ListCtrl.h"
#include "model/document/SessionState.h"
#include "model/records/KTV_Data.h"
#include "presets/ui/DataViewDlg.h"
#include "res/ReportDialogTemplates.h"
#include "support/RecordingFileDialog.h"
#include "support/RecordingMessageBox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using dialog_test::LanguageScope;

namespace {

// Sets the global g_nEditMode for the scope's lifetime and restores the value it found, even when
// an assertion leaves the test early.
class EditModeScope {
public:
    explicit EditModeScope(int mode) : m_saved(g_nEditMode) { g_nEditMode = mode; }
    ~EditModeScope() { g_nEditMode = m_saved; }

private:
    int m_saved;
};

// Returns the full path of every regular file under the folder, subfolders included, so a test can
// prove that the expected workbook is the only file written.
QStringList FilesIn(const QString& folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    return files;
}

// The list as a table of texts: headings, then every row.
std::vector<QStringList> ListTexts(const CListCtrl& list)
{
    // Row 0 holds the headings, so list item r is at index r + 1, as in the sheet. With 174 items
    // and 10 columns this gives 175 lists of 10 texts.
    std::vector<QStringList> rows(1);
    const int columns = list.GetHeaderCtrl()->GetItemCount();
    for (int i = 0; i < columns; ++i)
        rows[0] << list.GetHeaderCtrl()->GetItemText(i);
    for (int item = 0; item < list.GetItemCount(); ++item) {
        QStringList row;
        for (int i = 0; i < columns; ++i)
            row << list.GetItemText(item, i);
        rows.push_back(row);
    }
    return rows;
}

// Runs for both languages in edit mode 2, with the start folder inside a temporary folder and one
// cell changed to text with apostrophes, to see that quoting survives the workbook.
TEST(DataViewExport, WritesTheListAsSheetRZ470)
{
    for (int lang : {0, 1}) {
        LanguageScope language(lang);
        EditModeScope mode(2);
        QTemporaryDir folder;
        data_view_test::Table table(true, folder.path());
        CDataViewDlg& dlg = table.dlg;
        // List item 1, column 2, becomes sheet row 2, column 2, because sheet row 0 holds the
        // headings; see the last check below.
        dlg.List()->SetItemText(1, 2, QStringLiteral("it's 'quoted'"));
        preset_ui_test::ShowActive(dlg);

        testing_support::RecordingFileDialog files;
        testing_support::RecordingMessageBox boxes;
        // The answer has no extension and its folders do not exist, so the export must create
        // new/deeper and add ".xlsx".
        files.answer = folder.path() + "/new/deeper/Table"; // folders made, extension added
        dialog_test::Click(dlg.GetDlgItem(res::kIdDataViewExport));
        // Any message box texts are joined into the failure message.
        EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('|').toStdString();

        ASSERT_EQ(files.Requests().size(), 1u);
        const platform::FileDialogRequest request = files.Requests()[0];
        EXPECT_FALSE(request.open);
        // The proposed name is the start folder plus "/MusicFile/RZ470".
        EXPECT_EQ(request.fileName, folder.path() + "/MusicFile/RZ470");
        EXPECT_EQ(request.filter, "Excel(*.xlsx)|*.xlsx||");
        EXPECT_EQ(request.title, QString::fromUtf8(lang == 0 ? "Load" : "导出"));

        const QString written = folder.path() + "/new/deeper/Table.xlsx";
        // The workbook must be the only file anywhere in the temporary folder.
        EXPECT_EQ(FilesIn(folder.path()), QStringList{written}) << "no partial file stays beside it";
        const std::optional<xlsx_test::Sheet> sheet = xlsx_test::ReadFirstSheet(written);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->name, "RZ470");
        const std::vector<QStringList> expected = ListTexts(*dlg.List());
        // The reader may return fewer rows than the list; the loop below still compares every list
        // row through Cell.
        EXPECT_LE(sheet->rows.size(), expected.size());
        // Column 0's heading depends on the language, then come CH1 to CH6, and the three output
        // columns have empty headings.
        const QStringList headings{lang == 0 ? "Args" : "参数", "CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "", "", ""};
        for (int column = 0; column < headings.size(); ++column)
            EXPECT_EQ(sheet->Cell(0, column), headings[column]);
        for (std::size_t row = 0; row < expected.size(); ++row)
            for (int column = 0; column < expected[row].size(); ++column)
                EXPECT_EQ(sheet->Cell(row, column), expected[row][column]) << row << ", " << column;
        EXPECT_EQ(sheet->Cell(2, 2), "it's 'quoted'");
    }
}

// In edit mode 1 a file with non-workbook bytes already sits at the chosen path; a direct export
// must replace it with a readable workbook.
TEST(DataViewExport, ReplacesAnEarlierFileOnlyWhenComplete)
{
    EditModeScope mode(1);
    QTemporaryDir folder;
    const QString path = folder.path() + "/RZ470.xlsx";
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier");
    old.close();

    data_view_test::Table table;
    CDataViewDlg& dlg = table.dlg;
    testing_support::RecordingFileDialog files;
    files.answer = path;
    // Called directly rather than through the button; the file answer already ends in ".xlsx".
    dlg.ExportListToExcel(dlg.List(), "RZ470");
    const std::optional<xlsx_test::Sheet> sheet = xlsx_test::ReadFirstSheet(path);
    ASSERT_TRUE(sheet);
    // Sheet row 173 holds list row 172, one down for the heading row, and row 174 lies past the
    // list's last item.
    EXPECT_EQ(sheet->Cell(173, 0), "Release");
    EXPECT_EQ(sheet->Cell(174, 0), "");

    // A workbook that cannot be written is reported and leaves nothing behind: its folder is a file, or its name
    // is taken by a folder.
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.xlsx"));
    // The first answer puts the workbook under the existing workbook file; the second gets ".xlsx"
    // added and becomes the folder taken.xlsx.
    for (const QString& answer : {path + "/inside", folder.path() + "/taken"}) {
        testing_support::RecordingMessageBox boxes;
        files.answer = answer;
        dlg.ExportListToExcel(dlg.List(), "RZ470");
        // Each failure must give exactly one message box, naming the full path with ".xlsx" and
        // using the error icon, found by masking the type with MB_ICONMASK.
        ASSERT_EQ(boxes.Requests().size(), 1u) << answer.toStdString();
        EXPECT_TRUE(boxes.Requests()[0].text.contains(answer + ".xlsx")) << boxes.Requests()[0].text.toStdString();
        EXPECT_EQ(boxes.Requests()[0].type & platform::MB_ICONMASK, platform::MB_ICONERROR);
        // FilesIn lists files only, so the taken.xlsx folder does not appear; the first workbook
        // stays the only file and still reads.
        EXPECT_EQ(FilesIn(folder.path()), QStringList{path}) << answer.toStdString();
        EXPECT_TRUE(QFileInfo(folder.path() + "/taken.xlsx").isDir());
        EXPECT_TRUE(xlsx_test::ReadFirstSheet(path));
    }
}

// Edit modes 0 and 3 and an empty list never ask for a file; a cancel asks once. None of the cases
// may leave any file.
TEST(DataViewExport, WritesNothingWhenItMust)
{
    struct Case {
        const char* what;
        int editMode;
        bool fill;
        bool cancel;
        bool asksForFile;
    };
    const Case cases[] = {
        {"edit mode 0", 0, true, false, false},
        {"edit mode 3", 3, true, false, false},
        {"empty list", 1, false, false, false},
        {"cancelled", 1, true, true, true},
    };
    for (const Case& c : cases) {
        EditModeScope mode(c.editMode);
        QTemporaryDir folder;
        data_view_test::Table table(c.fill);
        CDataViewDlg& dlg = table.dlg;
        preset_ui_test::ShowActive(dlg);
        testing_support::RecordingFileDialog files;
        // In the cancelled case no answer is set, and the case counts that as the user cancelling.
        if (!c.cancel)
            files.answer = folder.path() + "/x.xlsx";
        dialog_test::Click(dlg.GetDlgItem(res::kIdDataViewExport));
        EXPECT_EQ(files.Requests().size(), c.asksForFile ? 1u : 0u) << c.what;
        // Not only x.xlsx: no file of any name may appear in the folder.
        EXPECT_TRUE(FilesIn(folder.path()).isEmpty()) << c.what;
    }
}

} // namespace

// Printing to PDF (page count, the repeated fixed row, the footer, a row taller than a page) and the text files.
#include "GridTestSupport.h"

#include "grid/GridDC.h"
#include "grid/PrintInfo.h"
#include "platform/AppTitle.h"
#include "support/FinishesUnaided.h"
#include "support/NamedPipe.h"
#include "support/RecordingMessageBox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Starts the program, waits up to 60 seconds and returns only its standard output decoded as
// UTF-8. The exit code and standard error are not looked at, so a tool that fails shows up as an
// empty string, which the later text checks then reject.
QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Each call builds a fresh high-resolution printer that writes a PDF file. ComputedPages and Print
// both use it, so the computed page count and the printed pages come from the same page setup.
std::unique_ptr<QPrinter> PdfPrinter(const QString& path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

// The page count BeginPrinting computes for the grid on such a printer.
UINT ComputedPages(CGridCtrl& grid, const QString& path)
{
    auto printer = PdfPrinter(path);
    QPainter painter(printer.get());
    // The rectangle covers the whole device in device pixels, and BeginPrinting divides this area
    // into pages.
    grid::GridDC dc(painter, CRect(0, 0, painter.device()->width(), painter.device()->height()), true);
    CPrintInfo info;
    grid.BeginPrinting(&dc, &info);
    grid.EndPrinting(&dc, &info);
    // Aborting drops the print job, so the probe only yields m_nMaxPage and prints no pages to its
    // file.
    printer->abort();
    return info.m_nMaxPage;
}

// A grid of two rows and two columns, one of each fixed, in a host titled "Preset bank"; the
// footer is expected to show that title.
struct PrintedGrid {
    PrintedGrid()
    {
        host.setWindowTitle("Preset bank");
        grid_test::Place(grid, host, CRect(0, 0, 300, 200));
        grid.SetItemText(0, 0, "No.");
        grid.SetItemText(0, 1, "Heading");
        // Every row is 20 pixels high, so FillPages can divide the print page height into whole
        // rows.
        for (int row = 0; row < grid.GetNumRows(); ++row)
            grid.SetRowHeight(row, 20);
        grid.SetColWidth(0, 60);
        grid.SetColWidth(1, 300);
    }
    // Rows enough for pages full pages and a part of one more.
    void FillPages(int pages)
    {
        const QString probe = dir.filePath("probe.pdf");
        // The probe print runs BeginPrinting first so that GetPrintPageHeight has a value for this
        // printer. For example, a page height of 1000 gives 50 rows per page, and FillPages(3)
        // then makes 1 + 100 + 25 = 126 rows: the fixed row, two full pages and half of a third.
        ComputedPages(grid, probe);
        const int perPage = grid.GetPrintPageHeight() / 20;
        grid.SetNumRows(1 + perPage * (pages - 1) + perPage / 2);
        for (int row = 1; row < grid.GetNumRows(); ++row) {
            grid.SetRowHeight(row, 20);
            grid.SetItemText(row, 0, QString::number(row));
            grid.SetItemText(row, 1, QString("Row %1").arg(row));
        }
    }
    QString Print()
    {
        const QString pdf = dir.filePath("grid.pdf");
        // The chooser is static, so it is set back to nullptr after printing. While it is set,
        // PrintGrid gets the PDF printer from it instead of asking the user.
        CGridCtrl::SetPrinterChooser([pdf](QWidget*) { return PdfPrinter(pdf); });
        grid.PrintGrid();
        CGridCtrl::SetPrinterChooser(nullptr);
        return pdf;
    }

    QTemporaryDir dir;
    // host is declared before grid, so it is built first and destroyed after it.
    grid_test::GridHost host;
    CGridCtrl grid{2, 2, 1, 1};
};

} // namespace

TEST(GridPrint, AThreePageGridPrintsItsComputedPagesWithTheFixedRowAndFooterOnEach)
{
    PrintedGrid p;
    p.FillPages(3);
    // The count comes from a separate probe file, and the printed PDF's page count must match it.
    const UINT computed = ComputedPages(p.grid, p.dir.filePath("count.pdf"));
    EXPECT_EQ(computed, 3u);
    const QString pdf = p.Print();
    const QString info = RunTool("pdfinfo", {pdf});
    // pdfinfo writes a "Pages:" line, and the capture is its number.
    const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    EXPECT_EQ(pages.captured(1).toUInt(), computed);

    const QString page2 = RunTool("pdftotext", {"-f", "2", "-l", "2", "-layout", pdf, "-"});
    EXPECT_TRUE(page2.contains("Heading")) << "the fixed row is repeated";
    EXPECT_TRUE(page2.contains("Page 2 of 3"));
    EXPECT_TRUE(page2.contains(g_strAppTitle));
    EXPECT_TRUE(page2.contains("Preset bank")) << "the nearest titled ancestor";
    // The word boundaries keep "Row 10" to "Row 19" from matching, so only row 1 itself is tested.
    EXPECT_FALSE(page2.contains(QRegularExpression("\\bRow 1\\b"))) << "page 1's rows stay on page 1";

    QDir().mkpath(VRQA_ARTIFACT_DIR);
    // With -singlefile, pdftoppm writes the given name plus ".png" with no page number, which is
    // the name checked below. The picture is left for a person to look at.
    RunTool("pdftoppm", {"-f", "2", "-l", "2", "-r", "72", "-png", "-singlefile", pdf,
                     QString(VRQA_ARTIFACT_DIR) + "/grid_print_page2"});
    EXPECT_TRUE(QFile::exists(QString(VRQA_ARTIFACT_DIR) + "/grid_print_page2.png"));
}

TEST(GridPrint, ARowTallerThanAPageGetsAPageOfItsOwnAndPrintsCut)
{
    PrintedGrid p;
    p.FillPages(1);
    // last is the old row count, so it indexes the first of the two rows added.
    const int last = p.grid.GetNumRows();
    p.grid.SetNumRows(last + 2);
    // At 200 pixels more than a page, the row fits on no page. It gets page 2 to itself, and the
    // "After" row goes to page 3.
    p.grid.SetRowHeight(last, p.grid.GetPrintPageHeight() + 200);
    p.grid.SetItemText(last, 1, "Tall row");
    p.grid.SetRowHeight(last + 1, 20);
    p.grid.SetItemText(last + 1, 1, "After");
    EXPECT_EQ(ComputedPages(p.grid, p.dir.filePath("count.pdf")), 3u);
    const QString pdf = p.Print();
    EXPECT_TRUE(RunTool("pdftotext", {"-f", "2", "-l", "2", pdf, "-"}).contains("Tall row"));
    EXPECT_TRUE(RunTool("pdftotext", {"-f", "3", "-l", "3", pdf, "-"}).contains("After"));
}

TEST(GridPrint, NothingToPrintGivesNoPage)
{
    PrintedGrid p;
    // Only the fixed row is left, so there are no rows to print.
    p.grid.SetNumRows(1);
    EXPECT_EQ(ComputedPages(p.grid, p.dir.filePath("count.pdf")), 0u) << "only fixed rows";
}

TEST(GridText, SaveAndLoadRoundTripAwkwardTexts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.csv");
    CGridCtrl grid(3, 3, 1, 0);
    // The texts cover a comma, embedded quotes, non-ASCII text, a 2000-character cell, an empty
    // cell, a line break, and leading and trailing spaces.
    const QString texts[3][3] = {
        {"H1", "H,2", "H\"3\""},
        {QString::fromUtf8("中文"), QString(2000, QChar('x')), ""},
        {"a\nb", " spaced ", "last"},
    };
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            grid.SetItemText(row, col, texts[row][col]);
    ASSERT_TRUE(grid.SaveText(path));

    // A default grid has no rows or columns, and LoadText sizes it from the file.
    CGridCtrl loaded;
    ASSERT_TRUE(loaded.LoadText(path));
    ASSERT_EQ(loaded.GetNumRows(), 3) << "the headings are written once";
    ASSERT_EQ(loaded.GetNumCols(), 3);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(loaded.GetItemText(row, col), texts[row][col]) << row << "," << col;
    EXPECT_EQ(loaded.GetItemFormat(1, 1), UINT(DT_CENTER | DT_VCENTER | DT_SINGLELINE));
    EXPECT_EQ(loaded.GetColWidth(1), loaded.MeasureCell(1, 1).cx) << "columns fitted to their texts";

    QFile plain(dir.filePath("plain.csv"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("A,B\n1,2\n");
    plain.close();
    // Loading into the grid that already holds the first file replaces its size, from 3 rows to 2.
    ASSERT_TRUE(loaded.LoadText(plain.fileName()));
    EXPECT_EQ(loaded.GetNumRows(), 2);
    EXPECT_EQ(loaded.GetItemText(1, 1), "2");
    EXPECT_FALSE(loaded.LoadText(dir.filePath("missing.csv")));
}

TEST(GridText, APipeOrAFolderIsRefusedAtOnceAndTheGridKeepsItsCells)
{
    QTemporaryDir dir;
    testing_support::NamedPipe pipe(dir, "pipe.csv");
    ASSERT_TRUE(pipe.Made());
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.csv"));
    testing_support::RecordingMessageBox boxes;
    CGridCtrl grid(2, 2, 1, 0);
    grid.SetItemText(1, 1, "kept");
    for (const QString& path : {pipe.Path(), dir.filePath("folder.csv")}) {
        SCOPED_TRACE(path.toStdString());
        // loaded starts as TRUE, so a load that never assigns it still fails the check below.
        BOOL loaded = TRUE;
        // Releasing the pipe is passed as the second callable. The check requires the load to end
        // without that help.
        EXPECT_TRUE(testing_support::FinishesUnaided([&] { loaded = grid.LoadText(path); }, [&] { pipe.Release(); }))
            << "the load waited on the file";
        EXPECT_FALSE(loaded);
        ASSERT_FALSE(boxes.Requests().empty());
        // Each refusal shows a message box whose text begins with the path followed by ": ".
        EXPECT_TRUE(boxes.Requests().back().text.startsWith(path + ": ")) << boxes.Requests().back().text.toStdString();
        EXPECT_EQ(grid.GetItemText(1, 1), "kept");
    }
}

// Printing: the layout arithmetic, the page loop's range and direction, and the filled parameter table printed to a
// PDF file, read back with the poppler tools.
#include "DataViewTestSupport.h"
#include "PresetDialogTestSupport.h"
#include "PresetUiTestSupport.h"

#include "controls/lists/ListCtrl.h"
#include "presets/ui/ListCtrlPrint.h"
#include "presets/ui/ListPrintLayout.h"
#include "res/ReportDialogTemplates.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Prints to a PDF file in place of the print dialog, with the range given.
class PdfPrinting {
public:
    // Installs a print dialog runner that sends the job to a PDF at the given path and 300 dpi,
    // records the page width, and accepts. A nonzero from replaces the job's first and last page;
    // 0 leaves the job's range.
    PdfPrinting(QString path, UINT from = 0, UINT to = 0)
    {
        // The runner captures this to write pageWidth, so the object must outlive every print run
        // it serves; the destructor restores the earlier runner.
        m_previous = SetPrintDialogRunner([this, path, from, to](QPrinter& printer, UINT& first, UINT& last) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setResolution(kDpi);
            // Read after setResolution, so the width is in 300 dpi device units.
            pageWidth = printer.width();
            if (from != 0) {
                first = from;
                last = to;
            }
            return true;
        });
    }
    ~PdfPrinting() { SetPrintDialogRunner(m_previous); }

    static constexpr int kDpi = 300;
    int pageWidth = 0; // the printer's, in its units

private:
    PrintDialogRunner m_previous;
};

// Runs the program, waits up to 60 seconds and returns only its standard output; if the program
// cannot run, nothing is read and the result is empty.
QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Takes the number after "Pages:" in pdfinfo's output; with no match, as for a missing file, it
// gives -1.
int PdfPages(const QString& pdf)
{
    const QRegularExpressionMatch match =
        QRegularExpression(R"(Pages:\s+(\d+))").match(RunTool("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

TEST(ListPrintLayout, ColumnsRowsAndPages)
{
    // The widths total 370; 110/370 of 2126 is 632.05, giving 632, and 200/370 of 2126 is 1149.2,
    // giving 1149. A zero total or no columns gives no edges.
    const std::optional<std::vector<int>> edges = list_print::ScaledColumnEdges({110, 90, 90, 80}, 2126);
    ASSERT_TRUE(edges);
    EXPECT_EQ(*edges, (std::vector<int>{0, 632, 1149, 1666, 2126})) << "the last edge is exactly the span";
    EXPECT_FALSE(list_print::ScaledColumnEdges({0, 0}, 2126));
    EXPECT_FALSE(list_print::ScaledColumnEdges({}, 2126));

    struct Case {
        int height, rowHeight;
        std::optional<int> lines;
    };
    // 1100 with rows of 99 gives 10 lines but 1099 gives 9; 199 leaves no line, 200 leaves one,
    // and a zero row height gives none.
    for (const Case& c : {Case{1100, 99, 10}, Case{1099, 99, 9}, Case{199, 99, std::nullopt}, Case{200, 99, 1},
                          Case{100, 0, std::nullopt}})
        EXPECT_EQ(list_print::LinesPerPage(c.height, c.rowHeight), c.lines) << c.height << "/" << c.rowHeight;

    struct Pages {
        int items, lines, pages;
    };
    // Every case matches items / lines + 1 in integer division, so 20 items at 10 lines still take
    // 3 pages.
    for (const Pages& c : {Pages{20, 10, 3}, Pages{19, 10, 2}, Pages{174, 60, 3}, Pages{1, 10, 1}})
        EXPECT_EQ(list_print::PageCount(c.items, c.lines), c.pages) << c.items << "/" << c.lines;
}

// Records the pages it is asked to print; onPage runs as each is printed.
class PageRecorder final : public CPrinterJob {
public:
    // A maxPage of 0 leaves the job's page count untouched.
    explicit PageRecorder(UINT maxPage) : m_nMax(maxPage) {}
    void OnBeginPrinting(QPrinter*, CPrintJobInfo* info) override
    {
        if (m_nMax != 0)
            info->m_nMaxPage = m_nMax;
    }
    // Each page draws its own number so the PDF has content, then calls onPage so a test can act
    // in the middle of the run.
    void OnPrint(QPainter* dc, CPrintJobInfo* info) override
    {
        pages.push_back(int(info->m_nCurPage));
        dc->drawText(100, 100, QString::number(info->m_nCurPage));
        if (onPage)
            onPage(int(info->m_nCurPage));
    }
    std::vector<int> pages;
    std::function<void(int page)> onPage;

private:
    UINT m_nMax;
};

// 0 to 0 takes the job's whole range, 3 to 1 prints backwards, 2 to 9 stops at the job's last
// page, and no page count gives page 1 alone. The PDF must hold as many pages as were recorded.
TEST(PrinterJob, PrintsTheRangeInItsDirection)
{
    struct Case {
        UINT from, to, max;
        std::vector<int> pages;
    };
    const Case cases[] = {
        {0, 0, 3, {1, 2, 3}},
        {3, 1, 3, {3, 2, 1}},
        {2, 9, 3, {2, 3}},
        {0, 0, 0, {1}}, // no page count: page 1 only
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        const QString pdf = folder.path() + "/pages.pdf";
        PdfPrinting printing(pdf, c.from, c.to);
        PageRecorder job(c.max);
        job.OnFilePrint();
        EXPECT_EQ(job.pages, c.pages) << c.from << "-" << c.to;
        EXPECT_EQ(PdfPages(pdf), int(c.pages.size()));
    }
}

// No runner replaces the dialog here, so the real print dialog opens. Because OnFilePrint blocks
// in its modal loop, a timer keeps looking for the dialog, checks that printing a selection is not
// offered, and presses Escape.
TEST(PrinterJob, ThePrintDialogCancelledPrintsNothing)
{
    PageRecorder job(3);
    bool shown = false;
    // The lambda reschedules itself through this std::function, which lives until the test ends.
    std::function<void()> cancel = [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, cancel);
            return;
        }
        shown = true;
        EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintSelection));
        QTest::keyClick(dialog, Qt::Key_Escape);
    };
    // Queued with 0 ms so it first runs inside the event loop that OnFilePrint enters.
    QTimer::singleShot(0, cancel);
    job.OnFilePrint();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(job.pages.empty());
}

// Lets the print run see a request to quit, then keeps it from the application, which would otherwise end every
// later modal loop of the test program.
class SwallowQuit final : public QObject {
public:
    SwallowQuit() { qApp->installEventFilter(this); }
    ~SwallowQuit() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a Quit aimed at the application is stopped here; every other event passes on.
        return watched == qApp && event->type() == QEvent::Quit;
    }
};

// During page 1 a timer event, and in the second pass a Quit, are posted. The timer must run after
// page 1 and before page 2; a Quit must stop the run after page 1 and leave no PDF.
TEST(PrinterJob, LetsEventsThroughBetweenPagesAndAbortsOnQuit)
{
    SwallowQuit swallow; // installed first, so the run's own filter sees the quit before it
    for (const bool quit : {false, true}) {
        QTemporaryDir folder;
        const QString pdf = folder.path() + "/pages.pdf";
        PdfPrinting printing(pdf);
        PageRecorder job(3);
        int pagesBeforeEvent = -1;
        // With receiver as the timer's context, the timer is dropped if the receiver is destroyed
        // before it fires.
        QObject receiver;
        job.onPage = [&](int page) {
            if (page != 1)
                return;
            QTimer::singleShot(0, &receiver, [&] { pagesBeforeEvent = int(job.pages.size()); });
            if (quit)
                QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
        };
        job.OnFilePrint();
        EXPECT_EQ(pagesBeforeEvent, 1) << "quit " << quit;
        EXPECT_EQ(job.pages, (quit ? std::vector<int>{1} : std::vector<int>{1, 2, 3}));
        EXPECT_EQ(QFile::exists(pdf), !quit) << "an aborted document is not left behind";
    }
}

// Zero-width columns, or a top margin of 280 that leaves no room for a row, must both end the job
// before any PDF file exists.
TEST(ListCtrlPrint, PrintsNothingWithoutRoomForARowOrWidthForAColumn)
{
    struct Case {
        const char* what;
        int columnWidth;
        int topMargin;
    };
    const Case cases[] = {
        {"columns without width", 0, 10},
        {"margins leaving no row", 80, 280},
    };
    for (const Case& c : cases) {
        CListCtrl list;
        list.InsertColumn(0, "A", LVCFMT_LEFT, c.columnWidth);
        list.InsertColumn(1, "B", LVCFMT_LEFT, c.columnWidth);
        list.InsertItem(0, "row");
        QTemporaryDir folder;
        const QString pdf = folder.path() + "/nothing.pdf";
        PdfPrinting printing(pdf);
        CListCtrlPrint job;
        job.m_pList = &list;
        job.m_rcMargins.top = c.topMargin;
        job.OnFilePrint();
        EXPECT_FALSE(QFile::exists(pdf)) << c.what;
    }
}

TEST(ListCtrlPrint, PrintsTheFilledTableOnTheComputedPages)
{
    QTemporaryDir folder;
    // Both runs below print the same filled 174-row table.
    data_view_test::Table table;
    preset_ui_test::ShowActive(table.dlg);

    // The dialog's Print command, as the user gives it.
    const QString clicked = folder.path() + "/clicked.pdf";
    {
        PdfPrinting printing(clicked);
        dialog_test::Click(table.dlg.GetDlgItem(res::kIdDataViewPrint));
    }
    // The same job run directly tells how many rows it put on a page.
    const QString direct = folder.path() + "/direct.pdf";
    CListCtrlPrint job;
    // The header has two CRLF-separated lines; the page format's two %d take the current page and
    // the total.
    job.m_strHeader = "This is the report of the file\r\nMultiline!\r\n";
    job.m_strPageFmt = "Page %d of %d";
    job.m_pList = table.dlg.List();
    int pageWidth = 0;
    {
        PdfPrinting printing(direct);
        job.OnFilePrint();
        pageWidth = printing.pageWidth;
    }
    ASSERT_GT(job.m_nLinesPerPage, 10);
    // The same rule as PageCount: 174 items / lines per page + 1.
    const int pages = 174 / job.m_nLinesPerPage + 1;
    EXPECT_EQ(PdfPages(clicked), pages);
    EXPECT_EQ(PdfPages(direct), pages);
    EXPECT_TRUE(RunTool("pdfinfo", {clicked}).contains(QRegularExpression(R"(Title:\s+senza nome)")))
        << "the document keeps the job's default name";
    // 10 mm at 300 dpi is 118.1, which becomes 118, so the last column edge must be the page width
    // less 236.
    const int printerMargin = int(10 * PdfPrinting::kDpi / 25.4);
    EXPECT_EQ(job.m_pColPos.back(), pageWidth - 2 * printerMargin) << "the columns span the width between the margins";

    // With -layout, page 1's text must include the page line, both header lines, a heading, a row
    // title, a cell and the footer text.
    const QString text = RunTool("pdftotext", {"-f", "1", "-l", "1", "-layout", clicked, "-"});
    for (const QString& expected : {QString("Page 1 of %1").arg(pages), QString("This is the report of the file"),
                                    QString("Multiline!"), QString("Args"), QString("CH6"), QString("EQ1 Type"),
                                    QString("Lo_Shf"), QString("Just a huar for the footers")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    // The last page must read "Page N of N".
    EXPECT_TRUE(RunTool("pdftotext", {"-f", QString::number(pages), "-l", QString::number(pages), clicked, "-"})
                    .contains(QString("Page %1 of %1").arg(pages)));

    // Page 1 as a picture: ink inside the 10 mm margins only.
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    const QString png = QString(VRQA_ARTIFACT_DIR) + "/data_view_print_page1";
    // With -singlefile, pdftoppm writes to the given name plus ".png".
    RunTool("pdftoppm", {"-f", "1", "-l", "1", "-r", "72", "-png", "-singlefile", clicked, png});
    const QImage page(png + ".png");
    ASSERT_FALSE(page.isNull());
    const int margin = 72 * 10 / 254; // 10 mm at 72 dpi, less a point for rounding
    int inkInside = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            // A pixel counts as ink when its gray level is below 200 of 255.
            const bool ink = qGray(page.pixel(x, y)) < 200;
            const bool inside = x >= margin && y >= margin && x < page.width() - margin && y < page.height() - margin;
            if (ink && !inside)
                FAIL() << "ink at " << x << ", " << y << " outside the margins";
            inkInside += ink && inside;
        }
    // More than 1000 ink pixels inside the margins shows that the page is not blank.
    EXPECT_GT(inkInside, 1000);
}

} // namespace

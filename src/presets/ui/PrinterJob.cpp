/*
 * Runs a print job on Qt. OnFilePrint gets printer and range from OnPreparePrinting, by default
 * through the replaceable dialog, and lets OnBeginPrinting lay out. It then begins the painter and
 * walks the pages through OnPrepareDC and OnPrint, checking PrintAbortProc after each page. Once
 * OnBeginPrinting has run, OnEndPrinting follows on every path. During the loop g_pQuitWatcher
 * points at this run's QuitWatcher, and a failed run discards the document.
 */
#include "presets/ui/PrinterJob.h"

#include "platform/HandOver.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <utility>

bool g_bUserAbort = false;

namespace {

PrintDialogRunner& DialogRunner()
{
    static PrintDialogRunner runner;
    return runner;
}

bool RunPlatformPrintDialog(QPrinter& printer, UINT& from, UINT& to)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // Printing a selection is not offered, and the dialog's bounds are the job's page range.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setMinMax(int(from), int(to));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Only an explicit page range overwrites from and to; printing all pages keeps the whole range
    // that was offered.
    if (printer.printRange() == QPrinter::PageRange) {
        from = UINT(printer.fromPage());
        to = UINT(printer.toPage());
    }
    return true;
}

// Notices a request to quit while a run keeps the event loop busy.
class QuitWatcher final : public QObject {
public:
    QuitWatcher() { qApp->installEventFilter(this); }
    ~QuitWatcher() override { qApp->removeEventFilter(this); }
    bool quitting = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Workers queue calls on the application object too: their events are read only after the hand-over.
        platform::HandOverFence::SyncOnReceive();
        if (watched == qApp && event->type() == QEvent::Quit)
            quitting = true;
        return false;
    }
};

QuitWatcher* g_pQuitWatcher = nullptr;

// Aborts a started document. Where the printer cannot (Qt's PDF and CUPS printers end it all the same), a
// document printed to a file is removed rather than left cut short.
void Discard(QPrinter& printer, QPainter& painter)
{
    if (printer.abort())
        return;
    painter.end();
    if (!printer.outputFileName().isEmpty())
        QFile::remove(printer.outputFileName());
}

} // namespace

PrintDialogRunner SetPrintDialogRunner(PrintDialogRunner runner)
{
    return std::exchange(DialogRunner(), std::move(runner));
}

bool PrintAbortProc()
{
    // Events are pumped only while no abort is pending. The result is false once an abort was set,
    // the application is closing down, or the innermost run's watcher saw a Quit event.
    if (!g_bUserAbort)
        QCoreApplication::processEvents();
    const bool quitting = QCoreApplication::closingDown() || (g_pQuitWatcher && g_pQuitWatcher->quitting);
    return !g_bUserAbort && !quitting;
}

void CPrinterJob::OnPrint(QPainter*, CPrintJobInfo*) {}
void CPrinterJob::OnEndPrinting(QPainter*, CPrintJobInfo*) {}
void CPrinterJob::OnBeginPrinting(QPrinter*, CPrintJobInfo*) {}

bool CPrinterJob::OnPreparePrinting(CPrintJobInfo* pInfo, bool bPrintPreview)
{
    // In preview no dialog runs and preparation always succeeds.
    return bPrintPreview || DoPreparePrinting(pInfo);
}

bool CPrinterJob::DoPreparePrinting(CPrintJobInfo* pInfo)
{
    // A maximum below the minimum is raised to it; for example, min 1 and max 0 become 1 and 1,
    // and the dialog is offered min to max.
    pInfo->m_nMaxPage = std::max(pInfo->m_nMaxPage, pInfo->m_nMinPage);
    pInfo->m_nFromPage = pInfo->m_nMinPage;
    pInfo->m_nToPage = pInfo->m_nMaxPage;
    const PrintDialogRunner& runner = DialogRunner();
    return runner ? runner(*pInfo->m_pPrinter, pInfo->m_nFromPage, pInfo->m_nToPage)
                  : RunPlatformPrintDialog(*pInfo->m_pPrinter, pInfo->m_nFromPage, pInfo->m_nToPage);
}

void CPrinterJob::OnPrepareDC(QPainter*, CPrintJobInfo* pInfo)
{
    pInfo->m_bContinuePrinting = pInfo->m_nMaxPage != CPrintJobInfo::kNoMaxPage || pInfo->m_nCurPage == 1;
}

void CPrinterJob::OnFilePrint()
{
    QPrinter printer(QPrinter::HighResolution);
    CPrintJobInfo info;
    info.m_pPrinter = &printer;
    // The maximum starts unknown; a derived OnPreparePrinting or OnBeginPrinting may set a real
    // one.
    info.m_nMaxPage = CPrintJobInfo::kNoMaxPage;
    if (!OnPreparePrinting(&info))
        return;
    printer.setDocName(m_strTitle);

    // Qt's printers cannot withdraw a document once it began, so the layout comes first.
    const CRect printable(0, 0, printer.width(), printer.height());
    info.m_rectDraw = printable;
    OnBeginPrinting(&printer, &info);
    QPainter painter;
    // A maximum below the minimum, or a painter that fails to begin, ends the job through
    // OnEndPrinting without printing a page.
    if (info.m_nMaxPage < info.m_nMinPage || !painter.begin(&printer)) {
        OnEndPrinting(&painter, &info);
        return;
    }

    QuitWatcher watcher;
    QuitWatcher* const outerRun = std::exchange(g_pQuitWatcher, &watcher); // a run started between our pages
    const UINT from = std::clamp(info.m_nFromPage, info.m_nMinPage, info.m_nMaxPage);
    const UINT to = std::clamp(info.m_nToPage, info.m_nMinPage, info.m_nMaxPage);
    // A backwards range prints downward: from 5 and to 2 give step -1 and end 1, printing pages 5,
    // 4, 3, 2. With an unknown maximum, end is kNoMaxPage itself and OnPrepareDC stops the loop
    // after page 1.
    const int step = to >= from ? 1 : -1;
    const UINT end = to == CPrintJobInfo::kNoMaxPage ? CPrintJobInfo::kNoMaxPage : UINT(int(to) + step);
    bool error = false;
    bool firstPage = true;
    for (info.m_nCurPage = from; info.m_nCurPage != end; info.m_nCurPage = UINT(int(info.m_nCurPage) + step)) {
        // Asked before newPage, so stopping adds no blank page, and asked again after newPage for
        // the page itself.
        OnPrepareDC(&painter, &info);
        if (!info.m_bContinuePrinting)
            break;
        // Each page starts from the full printable area, whatever the previous OnPrint left in the
        // rectangle.
        info.m_rectDraw = printable;
        if (!firstPage && !printer.newPage()) {
            error = true;
            break;
        }
        firstPage = false;
        OnPrepareDC(&painter, &info);
        // save and restore keep one page's painter state from carrying into the next page.
        painter.save();
        OnPrint(&painter, &info);
        painter.restore();
        if (!PrintAbortProc()) {
            error = true;
            break;
        }
    }
    // Restored before the painter ends, so an enclosing run sees its own watcher again.
    g_pQuitWatcher = outerRun;
    if (error)
        Discard(printer, painter);
    else
        painter.end();
    OnEndPrinting(&painter, &info);
}

#pragma once
// A print job without a document: asks the print dialog for a printer and a page range, then runs the page loop
// through the operations a derived job fills in. The print dialog is a seam, so a caller can print to a PDF file
// without a dialog.
#include "grid/PrintInfo.h"

#include <QString>

#include <functional>

class QPainter;
class QPrinter;

// What the print run passes its steps: the grid's print state with the range the user asked for.
struct CPrintJobInfo : CPrintInfo {
    static constexpr UINT kNoMaxPage = 0xFFFF;
    QPrinter* m_pPrinter = nullptr;
    UINT m_nFromPage = 1;
    UINT m_nToPage = kNoMaxPage;
    bool m_bContinuePrinting = true;
};

// The print dialog: sets up printer and, when the user chose pages, from and to (offered as the whole range);
// false when cancelled.
using PrintDialogRunner = std::function<bool(QPrinter& printer, UINT& from, UINT& to)>;
// Installs runner (empty: the platform's print dialog) and returns the one it replaced.
PrintDialogRunner SetPrintDialogRunner(PrintDialogRunner runner);

// Set by nobody; kept so a cancel control could stop a run between pages.
extern bool g_bUserAbort;
// Between pages: lets waiting events through; false once the application was asked to quit.
bool PrintAbortProc();

class CPrinterJob {
public:
    CPrinterJob() = default;
    virtual ~CPrinterJob() = default;
    CPrinterJob(const CPrinterJob&) = delete;
    CPrinterJob& operator=(const CPrinterJob&) = delete;

    // The whole run: dialog, document, the pages of the range in its direction.
    virtual void OnFilePrint();
    virtual void OnPrint(QPainter* pDC, CPrintJobInfo* pInfo);
    virtual void OnEndPrinting(QPainter* pDC, CPrintJobInfo* pInfo);
    // Lays the pages out on the printer before the document starts: a maximum page below the minimum prints
    // nothing at all.
    virtual void OnBeginPrinting(QPrinter* pDC, CPrintJobInfo* pInfo);
    virtual bool OnPreparePrinting(CPrintJobInfo* pInfo, bool bPrintPreview = false);

    // Runs the print dialog on the info's printer; true when the user confirmed.
    bool DoPreparePrinting(CPrintJobInfo* pInfo);
    // Without a maximum page only page 1 goes on; with one every page does.
    void OnPrepareDC(QPainter* pDC, CPrintJobInfo* pInfo);

    QString m_strTitle = QStringLiteral("senza nome");
};

// Printing: the print run, the page layout in logical units scaled onto the paper, the rows of each page with the
// fixed rows repeated, the header and the footer.
#include "grid/GridCtrl.h"

#include "grid/GridDC.h"
#include "grid/PrintInfo.h"
#include "platform/AppTitle.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/SysColors.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <ctime>

using grid::GridDC;
using platform::ui::MulDiv;

namespace {

// The probe text as the printing code has always measured it (53 characters, its width divided by 52).
const QString kProbe = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ");

// Returns null when the dialog is cancelled. The dialog offers only all pages: no file, selection,
// range or current-page options.
std::unique_ptr<QPrinter> AskForPrinter(QWidget* parent)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

CGridCtrl::PrinterChooser& Chooser()
{
    // A function-local static shared by every grid, so SetPrinterChooser changes the chooser for
    // all grids in the process.
    static CGridCtrl::PrinterChooser chooser = AskForPrinter;
    return chooser;
}

// The search starts at the parent, so the grid's own title is never used; a chain with no titles
// gives an empty string.
QString NearestTitle(const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (!w->windowTitle().isEmpty())
            return w->windowTitle();
    return {};
}

QFont Bolder(const QFont& font)
{
    QFont bold = font;
    bold.setWeight(QFont::Bold);
    return bold;
}

} // namespace

void CGridCtrl::SetPrinterChooser(PrinterChooser chooser)
{
    // An empty chooser restores the dialog.
    Chooser() = chooser ? std::move(chooser) : PrinterChooser(AskForPrinter);
}

void CGridCtrl::PrintGrid()
{
    std::unique_ptr<QPrinter> printer = Chooser()(this);
    if (!printer)
        return;
    printer->setDocName(g_strAppTitle);
    QPainter painter;
    // If the painter cannot begin on the printer, nothing is printed and BeginPrinting never runs.
    bool goOn = painter.begin(printer.get());
    if (!goOn)
        return;
    CPrintInfo info;
    info.m_rectDraw = CRect(0, 0, painter.device()->width(), painter.device()->height());
    GridDC dc(painter, info.m_rectDraw, true);
    BeginPrinting(&dc, &info);
    // Each page after the first needs newPage. A failure there stops the loop, and the job is
    // aborted after EndPrinting.
    for (UINT page = info.m_nMinPage; page <= info.m_nMaxPage && goOn; ++page) {
        if (page > info.m_nMinPage)
            goOn = printer->newPage();
        if (!goOn)
            break;
        info.m_nCurPage = page;
        PrintPage(&dc, &info);
    }
    EndPrinting(&dc, &info);
    if (!goOn)
        printer->abort();
    painter.end();
}

void CGridCtrl::BeginPrinting(GridDC* pDC, CPrintInfo* pInfo)
{
    if (!pDC || !pInfo)
        return;
    QPaintDevice* device = pDC->Painter().device();
    // Nothing to print, or no paper to print on (a width of 0 would divide by zero).
    if (m_nRowCount <= m_nFixedRowCount || !device || device->width() <= 0) {
        pInfo->m_nMaxPage = 0;
        return;
    }
    LOGFONT lf;
    lf.lfHeight = -9;
    lf.lfWeight = platform::ui::FW_NORMAL;
    lf.lfFaceName = QStringLiteral("Times New Roman");
    m_fontPrint = platform::ui::FontFromLogFont(lf);
    pDC->SaveDC();
    pDC->SelectFont(m_fontPrint);
    // The average character width and the line height become the units for the margins. The page
    // is widened by 8 character widths, 4 on each side, matching the -4*cx window origin in
    // PrintPage.
    m_sizePrintChar = pDC->GetTextExtent(kProbe);
    m_sizePrintChar.cx /= 52;
    m_sizePrintPaper = CSize(device->width(), device->height());
    const int pageWidth = GetTotalWidth() + 8 * m_sizePrintChar.cx;
    // The page height follows the paper's aspect ratio. A total width of 920 with cx 10 gives 1000
    // logical units, so 4800×6600 paper yields a 1000×1375 page.
    m_sizePrintPage = CSize(pageWidth, MulDiv(pageWidth, m_sizePrintPaper.cy, m_sizePrintPaper.cx));
    // Body rows get what remains after the fixed rows and 6 line heights for the header and
    // footer. With fixed rows of 20 and cy 15: 1375-20-90 = 1265.
    m_nPrintPageHeight = m_sizePrintPage.cy - GetFixedRowsHeight() - 6 * m_sizePrintChar.cy;

    int pages = 1;
    int sum = 0;
    // Rows fill a page until their sum exceeds the space, and the row that overflows starts the
    // next page. With space 100 and five 40-high rows, the sums run 40, 80, then 120 > 100, giving
    // 3 pages.
    for (int row = m_nFixedRowCount; row < m_nRowCount; ++row) {
        sum += GetRowHeight(row);
        if (sum > m_nPrintPageHeight) {
            ++pages;
            sum = GetRowHeight(row);
        }
    }
    pInfo->m_nMaxPage = UINT(pages);
    pInfo->m_nCurPage = 1;
    pDC->RestoreDC();
}

void CGridCtrl::SetPrintWindow(GridDC* pDC, int originX, int originY)
{
    QPainter& painter = pDC->Painter();
    // The logical page, starting at the given origin, is mapped onto the whole paper. Every unit
    // is scaled by the paper width over the page width.
    painter.setWindow(originX, originY, m_sizePrintPage.cx, m_sizePrintPage.cy);
    painter.setViewport(0, 0, m_sizePrintPaper.cx, m_sizePrintPaper.cy);
}

void CGridCtrl::PrintGridLines(GridDC* pDC, int row, int col, const CRect& rect, bool firstRow, bool firstCol)
{
    // Except at the first row or column, k and f start a line one unit back over the previous
    // cell's edge so that neighbouring lines join.
    const int k = firstCol ? 0 : 1;
    const int f = firstRow ? 0 : 1;
    if (m_nLineMode == 3 || m_nLineMode == 1) {
        pDC->MoveTo(rect.left - k, rect.bottom);
        pDC->LineTo(rect.right, rect.bottom);
        // Row 0 and column 0 also get their outer top and left edges.
        if (row == 0) {
            pDC->MoveTo(rect.left - k, rect.top);
            pDC->LineTo(rect.right, rect.top);
        }
    }
    if (m_nLineMode == 3 || m_nLineMode == 2) {
        pDC->MoveTo(rect.right, rect.top - f);
        pDC->LineTo(rect.right, rect.bottom);
        if (col == 0) {
            pDC->MoveTo(rect.left, rect.top - f);
            pDC->LineTo(rect.left, rect.bottom);
        }
    }
}

void CGridCtrl::PrintPage(GridDC* pDC, CPrintInfo* pInfo)
{
    if (!pDC || !pInfo)
        return;
    const int cx = m_sizePrintChar.cx;
    const int cy = m_sizePrintChar.cy;
    pDC->SaveDC();
    pDC->SelectFont(m_fontPrint);
    pDC->SelectPen(platform::ui::kStockBlack);
    // An x origin of -4*cx puts logical x=0 four character widths in from the paper's left edge.
    SetPrintWindow(pDC, -4 * cx, 0);

    // The header band is two lines high and spans the page width less both side margins.
    pInfo->m_rectDraw = CRect(0, 0, m_sizePrintPage.cx - 8 * cx, 2 * cy);
    PrintPageHeader(pDC, pInfo);
    // A y origin of -3*cy puts the fixed rows three lines down, below the header band.
    int originY = -3 * cy;
    SetPrintWindow(pDC, -4 * cx, originY);
    pInfo->m_rectDraw.bottom = GetFixedRowsHeight();
    PrintFixedRows(pDC, pInfo);
    // Shifting the origin by the fixed rows' height makes y=0 the top of the first body row.
    originY -= GetFixedRowsHeight();
    SetPrintWindow(pDC, -4 * cx, originY);

    // The first row of this page, by the same breaks as the page count.
    int first = m_nFixedRowCount;
    int sum = 0;
    // This replays the counting from BeginPrinting up to the current page. For page 1 the loop
    // does not run, and first stays at the first non-fixed row.
    for (UINT page = 1; first < m_nRowCount && page < pInfo->m_nCurPage; ++first) {
        sum += GetRowHeight(first);
        if (sum > m_nPrintPageHeight) {
            if (++page == pInfo->m_nCurPage)
                break;
            sum = GetRowHeight(first);
        }
    }
    // A page past the last row gets the header and fixed rows but no body and no footer.
    if (first >= m_nRowCount) {
        pDC->RestoreDC();
        return;
    }

    int bottom = -1;
    for (int row = first; row < m_nRowCount; ++row) {
        const int top = bottom + 1;
        bottom = top + GetRowHeight(row) - 1;
        const bool firstOnPage = row == first;
        // A row taller than a page has a page of its own and is cut at the page end.
        if (bottom > m_nPrintPageHeight && !firstOnPage)
            break;
        QPainter& painter = pDC->Painter();
        painter.save();
        // A row taller than the body space is clipped at the body's height, so it does not run
        // into the footer.
        if (bottom > m_nPrintPageHeight)
            painter.setClipRect(QRect(-4 * cx, top, m_sizePrintPage.cx, m_nPrintPageHeight - top + 1));
        int right = -1;
        for (int col = 0; col < m_nColCount; ++col) {
            const int left = right + 1;
            right = left + GetColWidth(col) - 1;
            const CRect rect(left, top, right, bottom);
            // On a printing DC, DrawCell shows neither focus nor selection.
            DrawCell(*pDC, row, col, rect, FALSE);
            PrintGridLines(pDC, row, col, rect, firstOnPage, col == 0);
        }
        painter.restore();
        if (bottom > m_nPrintPageHeight)
            break;
    }

    pInfo->m_rectDraw.bottom = 2 * cy;
    // This origin puts logical y=0 two lines above the page bottom, so the footer band ends at the
    // bottom of the page.
    SetPrintWindow(pDC, -4 * cx, 2 * cy - m_sizePrintPage.cy);
    PrintPageFooter(pDC, pInfo);
    SetPrintWindow(pDC, 0, 0);
    pDC->RestoreDC();
}

void CGridCtrl::EndPrinting(GridDC*, CPrintInfo*)
{
    // Only the font is reset; the m_sizePrint values stay until the next BeginPrinting.
    m_fontPrint = QFont();
}

void CGridCtrl::PrintFixedRows(GridDC* pDC, CPrintInfo*)
{
    pDC->SaveDC();
    pDC->SelectFont(m_fontPrint);
    int bottom = -1;
    for (int row = 0; row < m_nFixedRowCount; ++row) {
        const int top = bottom + 1;
        bottom = top + GetRowHeight(row) - 1;
        int right = -1;
        for (int col = 0; col < m_nColCount; ++col) {
            const int left = right + 1;
            right = left + GetColWidth(col) - 1;
            const CRect rect(left, top, right, bottom);
            // On a printing DC, DrawFixedCell skips its background fill.
            DrawFixedCell(*pDC, row, col, rect, FALSE);
            pDC->SelectPen(platform::ui::kStockBlack);
            PrintGridLines(pDC, row, col, rect, row == 0, col == 0);
        }
    }
    pDC->RestoreDC();
}

void CGridCtrl::PrintPageHeader(GridDC* pDC, CPrintInfo* pInfo)
{
    const CRect& r = pInfo->m_rectDraw;
    pDC->SaveDC();
    pDC->SelectFont(Bolder(m_fontPrint));
    pDC->SetTextColor(platform::ui::kStockBlack);
    // Both titles share the band: the application title on the right, the nearest window title
    // centred.
    pDC->DrawText(g_strAppTitle, r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    pDC->DrawText(NearestTitle(this), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    pDC->RestoreDC();
    // The rule under the header is drawn after RestoreDC, in black, along the band's bottom edge.
    pDC->SelectPen(platform::ui::kStockBlack);
    pDC->MoveTo(r.left, r.bottom);
    pDC->LineTo(r.right, r.bottom);
}

void CGridCtrl::PrintPageFooter(GridDC* pDC, CPrintInfo* pInfo)
{
    CRect r = pInfo->m_rectDraw;
    pDC->MoveTo(r.left, r.top);
    pDC->LineTo(r.right, r.top);
    pDC->SaveDC();
    pDC->SelectFont(Bolder(m_fontPrint));
    pDC->SetTextColor(platform::ui::kStockBlack);
    // The text moves half a line down, away from the rule drawn along the band's top.
    r.OffsetRect(0, m_sizePrintChar.cy / 2);
    const UINT flags = DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX;
    pDC->DrawText(QStringLiteral("Page %1 of %2").arg(pInfo->m_nCurPage).arg(pInfo->m_nMaxPage), r, DT_LEFT | flags);
    char stamp[128] = {};
    const std::time_t now = std::time(nullptr);
    // %c formats the current local date and time in the form of the current C locale, which
    // fromLocal8Bit then decodes.
    std::strftime(stamp, sizeof stamp, "%c", std::localtime(&now));
    pDC->DrawText(QString::fromLocal8Bit(stamp), r, DT_RIGHT | flags);
    pDC->RestoreDC();
}

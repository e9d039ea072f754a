/*
 * Prints a CListCtrl as a paged table. OnPreparePrinting records the item count and each column's
 * width, format and title. OnBeginPrinting then builds printer fonts and measures line sizes. It
 * runs the header, list-header and footer routines with a null painter, only to measure, and turns
 * the widths into scaled column edges, rows per page and a page count. OnPrint draws, for each
 * page, the header, the column titles, that page's rows and the footer pinned to the page bottom.
 * The routines shrink the given rectangle by the space they take, whether drawing or not, so
 * measuring and drawing share one layout; the calls must run in the order prepare, begin, print.
 */
#include "presets/ui/ListCtrlPrint.h"

#include "controls/common/DrawText.h"
#include "controls/lists/ListCtrl.h"
#include "platform/ui/QtConvert.h"
#include "presets/ui/ListPrintLayout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

// Building the font for the device gives metrics in the printer's units rather than the screen's.
QFont PointFont(const QString& face, int points, QPaintDevice* device)
{
    QFont font(face);
    font.setPointSize(points);
    return QFont(font, device);
}

// The platform's line breaks are pairs; Qt wants single ones.
QString Lines(const QString& text)
{
    QString lines = text;
    return lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// The fonts are made for the printer, so their metrics are the printer's.
QSize Measure(const QFont& font, int width, const QString& text, int flags)
{
    // The width bounds wrapping, and the zero height lets the text grow downward as far as it
    // needs.
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 0), flags | Qt::TextWordWrap, text).size();
}

// Only the justify bits count; any other format prints left-aligned.
int AlignmentOf(int format)
{
    switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_CENTER: return Qt::AlignHCenter;
    case LVCFMT_RIGHT: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

} // namespace

bool CListCtrlPrint::OnPreparePrinting(CPrintJobInfo* pInfo, bool bPrintPreview)
{
    // The first page is set before the checks, so even a refused job has it.
    pInfo->m_nMinPage = 1;
    if (!m_pList || m_pList->GetItemCount() == 0)
        return false;
    m_nItems = m_pList->GetItemCount();
    CHeaderCtrl* header = m_pList->GetHeaderCtrl();
    m_nCols = header ? header->GetItemCount() : 0;
    if (m_nCols == 0)
        return false;
    // m_pColPos keeps one more entry than there are columns: [0] stays 0 and [i+1] holds column
    // i's width, so widths 110 and 90 give {0, 110, 90}. A column whose GetColumn fails keeps
    // width 0 and an empty title.
    m_pColPos.assign(std::size_t(m_nCols) + 1, 0);
    m_pColFmt.assign(std::size_t(m_nCols), 0);
    m_pColTitle.assign(std::size_t(m_nCols), QString());
    for (int i = 0; i < m_nCols; ++i) {
        LVCOLUMN column;
        if (!m_pList->GetColumn(i, &column))
            continue;
        m_pColPos[std::size_t(i) + 1] = column.cx;
        m_pColFmt[std::size_t(i)] = column.fmt;
        m_pColTitle[std::size_t(i)] = header->GetItemText(i).left(128);
    }
    return CPrinterJob::OnPreparePrinting(pInfo, bPrintPreview);
}

void CListCtrlPrint::OnBeginPrinting(QPrinter* pDC, CPrintJobInfo* pInfo)
{
    QPaintDevice* device = pDC;
    m_fontBody = PointFont(m_strBodyFont, m_nBodyPt, device);
    m_fontHeader = PointFont(m_strHeaderFont, m_nHeaderPt, device);
    m_fontFooter = PointFont(m_strFooterFont, m_nFooterPt, device);
    const auto extentOfX = [device](const QFont& font) {
        const QFontMetrics metrics(font, device);
        return QSize(metrics.horizontalAdvance(QLatin1Char('X')), metrics.height());
    };
    // Body and header lines get 4 extra units of height; footer lines get none.
    m_szBody = extentOfX(m_fontBody) + QSize(0, 4);
    m_szHeader = extentOfX(m_fontHeader) + QSize(0, 4);
    m_szFooter = extentOfX(m_fontFooter);

    CRect rc = pInfo->m_rectDraw;
    ApplyMargins(*device, rc);
    // The widths are m_pColPos from index 1; they are replaced by the returned edges only when
    // both results below exist.
    const std::vector<int> widths(m_pColPos.begin() + 1, m_pColPos.end());
    const std::optional<std::vector<int>> edges = list_print::ScaledColumnEdges(widths, rc.Width());
    // With a null painter these only measure, but they still move rc's top and bottom, so rc is
    // the body area before lines per page are counted.
    PrintListHeader(nullptr, rc);
    PrintHeader(nullptr, rc, 0, 0);
    const QSize hook = PrintFooterHook(nullptr, rc);
    const QSize footer = PrintFooter(nullptr, rc);
    // The footer height is kept for OnPrint, which places the footer from the page bottom.
    m_nFooterHeight = footer.height() + hook.height() + 2;
    const std::optional<int> lines = list_print::LinesPerPage(rc.Height(), m_szBody.height());
    // A zero page count means no page is printed.
    if (!edges || !lines) { // no room for a row or no width to share: nothing to print
        pInfo->m_nMaxPage = 0;
        return;
    }
    m_pColPos = *edges;
    m_nLinesPerPage = *lines;
    pInfo->m_nMaxPage = UINT(list_print::PageCount(m_nItems, m_nLinesPerPage));
}

void CListCtrlPrint::OnEndPrinting(QPainter*, CPrintJobInfo*) {}

void CListCtrlPrint::OnPrint(QPainter* pDC, CPrintJobInfo* pInfo)
{
    QPainter& dc = *pDC;
    // The rectangle is rebuilt from m_rectDraw for every page, because the routines below change
    // their copy.
    CRect rc = pInfo->m_rectDraw;
    ApplyMargins(*dc.device(), rc);
    dc.setBackgroundMode(Qt::TransparentMode);
    dc.setPen(Qt::black);
    PrintHeader(&dc, rc, int(pInfo->m_nCurPage), int(pInfo->m_nMaxPage));
    PrintListHeader(&dc, rc);

    dc.setFont(m_fontBody);
    // Page p starts at row (p − 1) × lines per page; with 40 lines, page 2 holds rows 40 to 79.
    // Rows past the last item print as empty cells, so the last page's grid is full.
    const int first = (int(pInfo->m_nCurPage) - 1) * m_nLinesPerPage;
    int y = rc.top;
    for (int row = first; row < first + m_nLinesPerPage; ++row) {
        for (int j = 0; j < m_nCols; ++j) {
            const QString text = row < m_nItems ? m_pList->GetItemText(row, j) : QString();
            PrintCell(dc, rc.left + m_pColPos[std::size_t(j)], rc.left + m_pColPos[std::size_t(j) + 1], y, text, j);
        }
        // Cells draw only their left and top edges, so each row is closed by a line at the right
        // edge; y then moves down one body line plus 1.
        const int right = rc.left + m_pColPos[std::size_t(m_nCols)];
        dc.drawLine(right, y, right, y + m_szBody.height());
        y += m_szBody.height() + 1;
    }
    // This line closes the bottom of the last row.
    dc.drawLine(rc.left, y, rc.right, y);

    CRect footer = rc;
    CRect page = pInfo->m_rectDraw;
    ApplyMargins(*dc.device(), page);
    // The footer sits at the page bottom inside the margins, m_nFooterHeight high, wherever the
    // rows ended.
    footer.bottom = page.bottom;
    footer.top = page.bottom - m_nFooterHeight;
    PrintFooterHook(&dc, footer);
    PrintFooter(&dc, footer);
}

void CListCtrlPrint::PrintCell(QPainter& dc, int left, int right, int top, const QString& text, int column)
{
    // The text is inset one unit from the right and bottom edges and never wraps; an empty cell
    // draws only its edges.
    const int bottom = top + m_szBody.height();
    if (!text.isEmpty())
        dc.drawText(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)),
                    AlignmentOf(m_pColFmt[std::size_t(column)]) | Qt::AlignVCenter | Qt::TextSingleLine, text);
    dc.drawLine(left, bottom, left, top);
    dc.drawLine(left, top, right, top);
}

QSize CListCtrlPrint::PrintHeader(QPainter* dc, CRect& rc, int nPage, int nPages)
{
    if (dc)
        dc->setFont(m_fontHeader);
    int textRight = rc.right;
    QSize pageSize;
    if (!m_strPageFmt.isEmpty()) {
        // m_strPageFmt is a printf format taking page and page count: "Page %d of %d" with 2 and 5
        // gives "Page 2 of 5".
        const QString text = QString::asprintf(m_strPageFmt.toUtf8().constData(), nPage, nPages);
        pageSize = Measure(m_fontHeader, rc.Width(), text, Qt::AlignRight);
        const QRect box(rc.right - pageSize.width(), rc.top, pageSize.width(), pageSize.height());
        if (dc)
            dc->drawText(box, Qt::AlignRight | Qt::TextWordWrap, text);
        // The header text gets only the width left of the page number.
        textRight = box.left();
    }
    QSize headerSize;
    if (!m_strHeader.isEmpty()) {
        const QString text = Lines(m_strHeader);
        headerSize = Measure(m_fontHeader, textRight - rc.left, text, Qt::AlignLeft);
        if (dc)
            dc->drawText(QRect(rc.left, rc.top, textRight - rc.left, headerSize.height()),
                         Qt::AlignLeft | Qt::TextWordWrap, text);
    }
    // The header takes the taller of the two blocks, and rc.top moves down by that much.
    const QSize taken(rc.Width(), std::max(pageSize.height(), headerSize.height()));
    rc.top += taken.height();
    return taken;
}

QSize CListCtrlPrint::PrintFooter(QPainter* dc, CRect& rc)
{
    if (m_strFooter.isEmpty())
        return {};
    const QString text = Lines(m_strFooter);
    const QSize size = Measure(m_fontFooter, rc.Width(), text, Qt::AlignLeft);
    if (dc) {
        dc->setFont(m_fontFooter);
        dc->drawText(QRect(rc.left, rc.top, rc.Width(), size.height()), Qt::AlignLeft | Qt::TextWordWrap, text);
    }
    // The footer is drawn at rc's top, but the space is taken from rc's bottom.
    rc.bottom -= size.height();
    return size;
}

// The hook takes no room and draws nothing here, so only the footer text counts toward the footer
// height.
QSize CListCtrlPrint::PrintFooterHook(QPainter*, CRect&)
{
    return {0, 0};
}

QSize CListCtrlPrint::PrintListHeader(QPainter* dc, CRect& rc)
{
    // Titles use the body font and line height; rc.top moves one line down even when only
    // measuring.
    const int height = m_szBody.height();
    if (dc) {
        dc->setFont(m_fontBody);
        dc->drawRect(QRect(rc.left, rc.top, rc.Width(), height));
        for (int j = 0; j < m_nCols; ++j) {
            const int left = rc.left + m_pColPos[std::size_t(j)];
            const int right = rc.left + m_pColPos[std::size_t(j) + 1];
            dc->drawRect(QRect(left, rc.top, right - left, height));
            PrintCell(*dc, left, right, rc.top, m_pColTitle[std::size_t(j)], j);
        }
    }
    rc.top += height;
    return {rc.Width(), height};
}

void CListCtrlPrint::ApplyMargins(const QPaintDevice& device, CRect& rc) const
{
    // Margins are millimetres turned into device units by logical DPI: 10 mm at 600 dpi gives
    // int(6000 / 25.4) = 236.
    const auto x = [&device](int mm) { return int(mm * device.logicalDpiX() / 25.4); };
    const auto y = [&device](int mm) { return int(mm * device.logicalDpiY() / 25.4); };
    rc.left += x(m_rcMargins.left);
    rc.top += y(m_rcMargins.top);
    rc.right -= x(m_rcMargins.right);
    rc.bottom -= y(m_rcMargins.bottom);
}

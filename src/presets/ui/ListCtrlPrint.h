#pragma once
// Prints a report list as a ruled table scaled to the page width: a header with free text and the page number, the
// column headings on every page, the rows, and a footer. The list is read when the run starts and for every cell
// as pages print; it must not change during the run.
#include "platform/Rect.h"
#include "presets/ui/PrinterJob.h"

#include <QFont>
#include <QSize>
#include <QString>

#include <vector>

class CListCtrl;

class CListCtrlPrint final : public CPrinterJob {
public:
    CListCtrlPrint() = default;

    void OnPrint(QPainter* pDC, CPrintJobInfo* pInfo) override;
    void OnEndPrinting(QPainter* pDC, CPrintJobInfo* pInfo) override;
    void OnBeginPrinting(QPrinter* pDC, CPrintJobInfo* pInfo) override;
    bool OnPreparePrinting(CPrintJobInfo* pInfo, bool bPrintPreview = false) override;

    CRect m_rcMargins{10, 10, 10, 10}; // millimetres: left, top, right, bottom
    CListCtrl* m_pList = nullptr;
    QString m_strHeader;
    QString m_strFooter;
    QString m_strPageFmt; // "%d" the page, then "%d" the page count
    QString m_strHeaderFont = QStringLiteral("Arial");
    QString m_strFooterFont = QStringLiteral("Times New Roman");
    QString m_strBodyFont = QStringLiteral("Arial");
    int m_nHeaderPt = 12;
    int m_nFooterPt = 6;
    int m_nBodyPt = 8;

    int m_nLinesPerPage = 1;
    int m_nCols = 0;
    int m_nItems = 0;
    std::vector<int> m_pColPos; // left edge of each column, the total width last; printer units once the run began
    std::vector<int> m_pColFmt;
    std::vector<QString> m_pColTitle;

private:
    // Each returns the size it took and moves an edge of rc past it; without a painter they only measure.
    QSize PrintHeader(QPainter* dc, CRect& rc, int nPage, int nPages);
    QSize PrintFooter(QPainter* dc, CRect& rc);
    QSize PrintFooterHook(QPainter* dc, CRect& rc);
    QSize PrintListHeader(QPainter* dc, CRect& rc);
    void ApplyMargins(const QPaintDevice& device, CRect& rc) const;
    void PrintCell(QPainter& dc, int left, int right, int top, const QString& text, int column);

    QFont m_fontBody, m_fontHeader, m_fontFooter;
    QSize m_szBody, m_szHeader, m_szFooter;
    int m_nFooterHeight = 0;
};

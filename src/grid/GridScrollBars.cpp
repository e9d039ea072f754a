// The scroll bars: their page sizes and limits, and the positions they hold.
#include "grid/GridCtrl.h"

#include <QScrollBar>

void CGridCtrl::UpdateScrollBars()
{
    if (!m_bRedrawOn || !HasWindow() || m_bUpdatingBars)
        return;
    // A bar that appears or goes away resizes the client while the bars are set: follow it until it settles.
    m_bUpdatingBars = true;
    for (int pass = 0; pass < 3; ++pass) {
        const CRect before = GetClientRect();
        ApplyScrollBars();
        if (GetClientRect() == before)
            break;
    }
    m_bUpdatingBars = false;
}

void CGridCtrl::ApplyScrollBars()
{
    const CRect client = GetClientRect();
    const int fixedWidth = GetFixedColsWidth();
    const int fixedHeight = GetFixedRowsHeight();
    const int pageWidth = client.Width() - fixedWidth;
    const int pageHeight = client.Height() - fixedHeight;
    if (pageWidth <= 0 || pageHeight <= 0)
        return;
    const int virtualWidth = GetTotalWidth() - fixedWidth;
    const int virtualHeight = GetTotalHeight() - fixedHeight;
    if (!IsValidSpan(GetFullyVisibleScrollSpan()))
        return;

    m_nVScrollLimit = pageHeight < virtualHeight ? virtualHeight - 1 : 0;
    m_nHScrollLimit = pageWidth < virtualWidth ? virtualWidth - 1 : 0;
    // A bar's highest position is its limit less the page plus one, as the platform's bars clamp it.
    const auto apply = [](QScrollBar* bar, int page, int limit) {
        bar->setPageStep(page);
        bar->setRange(0, limit > 0 ? limit - page + 1 : 0);
    };
    apply(verticalScrollBar(), pageHeight, m_nVScrollLimit);
    apply(horizontalScrollBar(), pageWidth, m_nHScrollLimit);
}

int CGridCtrl::GetScrollPosition(int nBar, BOOL bTrack) const
{
    const QScrollBar* bar = nBar == SB_VERT ? verticalScrollBar() : horizontalScrollBar();
    if (!bar)
        return 0;
    return bTrack ? bar->sliderPosition() : bar->value();
}

void CGridCtrl::SetScrollPosition(int nBar, int nPos, BOOL)
{
    if (QScrollBar* bar = nBar == SB_VERT ? verticalScrollBar() : horizontalScrollBar())
        bar->setValue(nPos);
}

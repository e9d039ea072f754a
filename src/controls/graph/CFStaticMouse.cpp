// The graph under the pointer: hovering picks a band, the left button grabs its handle or a bandwidth marker, and
// moves hand the pointer to the band's drag routines, which apply the limits and mark the band for sending.
#include "controls/graph/CFStatic.h"

#include "model/document/SessionState.h"
#include "model/filters/KTVEQ.h"
#include "model/image/QueueLock.h"

#include <QMouseEvent>

#include <mutex>

namespace {

CPoint PointOf(const QMouseEvent& event)
{
    const QPoint p = event.position().toPoint();
    return {p.x(), p.y()};
}

bool IsCrossover(const CFilter& band)
{
    // High-pass and low-pass bands take their own tracking path and get the horizontal cursor.
    return band.GetType() == CFilter::kHighPass || band.GetType() == CFilter::kLowPass;
}

// A drag edits the record that the I/O worker's change pump reads, so it holds the queue lock as every record
// edit does; the redraw that follows runs outside it.
template <class Edit>
int Locked(Edit edit)
{
    std::scoped_lock lock(g_csQueue);
    return edit();
}

void ClearHandleFlags(CFilter& band)
{
    band.m_bHandleHot = band.m_bBwLeftHot = band.m_bBwRightHot = 0;
    band.m_bHandleGrabbed = band.m_bBwLeftGrabbed = band.m_bBwRightGrabbed = 0;
}

} // namespace

bool CFStatic::EditsRecord() const
{
    return m_nMode >= kModeEffect && m_nMode <= kModeOutput;
}

void CFStatic::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        CControlWnd::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // BeginDrag grabs only what an earlier move marked hot, so a press with no move over a handle
    // grabs nothing.
    if (EditsRecord())
        BeginDrag(PointOf(*event));
    // Cleared while the button is down, so the notice timer reports no release until the button
    // comes up.
    m_bReleased = FALSE;
    UpdateCursor();
}

void CFStatic::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        CControlWnd::mouseReleaseEvent(event);
        return;
    }
    m_bReleased = TRUE;
    m_bReleaseReported = FALSE;
    // EndDrag works on the selected band, which a crossover track may have cleared.
    if (EditsRecord() && m_pSelBand)
        EndDrag();
    UpdateCursor();
}

void CFStatic::mouseMoveEvent(QMouseEvent* event)
{
    CControlWnd::mouseMoveEvent(event);
    if (EditsRecord() && (g_nEditMode == 1 || g_nEditMode == 2))
        TrackPointer(PointOf(*event));
    UpdateCursor();
}

void CFStatic::BeginDrag(CPoint p)
{
    if (!m_bHover || !m_pSelBand)
        return;
    CFilter& band = *m_pSelBand;
    // The handle wins over the markers, and markers can be grabbed only on a peaking band.
    if (band.m_bHandleHot) {
        band.m_bHandleGrabbed = 1;
        band.BeginHandleDrag(p);
    } else if (band.GetType() == CFilter::kPeq) {
        if (band.m_bBwLeftHot) {
            band.m_bBwLeftGrabbed = 1;
            band.BeginBwMarkerDrag(p.x);
        } else if (band.m_bBwRightHot) {
            band.m_bBwRightGrabbed = 1;
            band.BeginBwMarkerDrag(p.x);
        }
    }
}

void CFStatic::EndDrag()
{
    CFilter& band = *m_pSelBand;
    // Releasing the handle clears every flag; releasing a marker clears only that marker's flags.
    if (band.m_bHandleHot) {
        ClearHandleFlags(band);
        m_bHover = FALSE;
        return;
    }
    if (band.m_bBwLeftHot) {
        band.m_bBwLeftGrabbed = band.m_bBwLeftHot = 0;
        m_bHover = FALSE;
    }
    if (band.m_bBwRightHot) {
        band.m_bBwRightHot = band.m_bBwRightGrabbed = 0;
        m_bHover = FALSE;
    }
}

void CFStatic::TrackPointer(CPoint p)
{
    if (!m_pShownEQ)
        return;
    BOOL hover = FALSE;
    bool search = true;
    if (m_pSelBand) {
        CFilter& band = *m_pSelBand;
        // A crossover band never falls back to picking; for any other band, picking runs only when
        // TrackSelectedBand returns false.
        if (IsCrossover(band)) {
            m_bHover = TrackCrossover(band, p);
            return;
        }
        search = !TrackSelectedBand(band, p, hover);
    }
    if (search)
        PickBand(p, hover);
    // Hover starts false on every move, so it ends up set only where some path found a part under
    // the pointer.
    m_bHover = hover;
}

// The selected band's handle and markers; false when the pointer is on none of them and no drag holds it.
bool CFStatic::TrackSelectedBand(CFilter& band, CPoint p, BOOL& hover)
{
    // The handle is tried first, then the left and right markers; a grabbed part keeps dragging
    // even when the pointer has run outside its rectangle.
    const bool inHandle = band.m_rcHandle.PtInRect(p);
    if (!inHandle && band.m_bHandleGrabbed) {
        // The handle follows a pointer that ran ahead of it; the plot is redrawn once either way.
        if (!Change(Locked([&] { return band.DragBandHandle(p); })))
            Refresh(-1);
        return true;
    }
    if (inHandle) {
        band.m_bHandleHot = 1;
        band.m_bBwLeftHot = band.m_bBwRightHot = 0;
        if (band.m_bHandleGrabbed)
            Change(Locked([&] { return band.DragBandHandle(p); }));
        hover = TRUE;
        return true;
    }
    // A compact label has no markers, so with the pointer off its handle the search goes on to
    // picking.
    if (band.IsCompactLabel())
        return false;
    const bool inLeft = band.m_rcBwLeft.PtInRect(p);
    if (!inLeft && band.m_bBwLeftGrabbed) {
        Change(Locked([&] { return band.DragBwMarker(p); }));
        return true;
    }
    if (inLeft) {
        // Entering one marker disarms the handle and the other marker, so one part at a time is
        // hot here.
        band.m_bHandleHot = band.m_bBwRightHot = band.m_bBwRightGrabbed = 0;
        band.m_bBwLeftHot = 1;
        if (band.m_bBwLeftGrabbed)
            Change(Locked([&] { return band.DragBwMarker(p); }));
        hover = TRUE;
        return true;
    }
    const bool inRight = band.m_rcBwRight.PtInRect(p);
    if (!inRight && band.m_bBwRightGrabbed) {
        Change(Locked([&] { return band.DragBwMarker(p); }));
        return true;
    }
    if (inRight) {
        band.m_bHandleHot = band.m_bBwLeftHot = band.m_bBwLeftGrabbed = 0;
        band.m_bBwRightHot = 1;
        if (band.m_bBwRightGrabbed)
            Change(Locked([&] { return band.DragBwMarker(p); }));
        hover = TRUE;
        return true;
    }
    return false;
}

BOOL CFStatic::TrackCrossover(CFilter& band, CPoint p)
{
    const bool inHandle = band.m_rcHandle.PtInRect(p);
    if (!band.m_bHandleGrabbed) {
        // A crossover half is only selected while the pointer rests on it.
        if (!inHandle)
            m_pSelBand = nullptr;
        return inHandle;
    }
    const CFilter* partner = CrossoverPartner(band);
    // The partner's frequency bounds the drag; with no partner the band's own frequency is passed.
    const int partnerHz = partner ? partner->GetFreq() : band.GetFreq();
    if (!Change(Locked([&] { return band.DragCrossover(p, partnerHz); })) && !inHandle)
        Refresh(-1);
    return TRUE;
}

void CFStatic::PickBand(CPoint p, BOOL& hover)
{
    const int size = m_pShownEQ->GetSize();
    // Music picks among the first 15 bands, so a set of 20 offers indices 0 to 14. The first
    // handle hit in index order wins.
    const int n = m_nMode == kModeMusic ? std::min(size, kMusicPickCount) : size;
    for (int i = 0; i < n; ++i) {
        CFilter* band = m_pShownEQ->GetAt(i);
        if (!band->m_rcHandle.PtInRect(p))
            continue;
        m_pSelBand = band;
        band->m_bHandleHot = 1;
        hover = TRUE;
        m_nReportedBand = i;
        Refresh(-1);
        return;
    }
}

bool CFStatic::Change(int result)
{
    // Every result is kept, changed or not; only a change flags the next tick and redraws.
    m_bLastDragResult = result;
    if (!result)
        return false;
    m_bChanged = TRUE;
    Refresh(-1);
    return true;
}

CFilter* CFStatic::CrossoverPartner(const CFilter& band) const
{
    const int size = m_pShownEQ->GetSize();
    if (size < 2)
        return nullptr;
    // A high-pass pairs with the last band and a low-pass with the one before it: in a set of 10,
    // that is index 9 and index 8.
    return m_pShownEQ->GetAt(band.GetType() == CFilter::kHighPass ? size - 1 : size - 2);
}

void CFStatic::UpdateCursor()
{
    // Markers and crossovers get the horizontal cursor, a compact label the vertical one, any
    // other hover the four-way one, and no hover the arrow.
    if (m_pSelBand && m_bHover) {
        const CFilter& band = *m_pSelBand;
        if (band.m_bBwLeftHot || band.m_bBwRightHot || IsCrossover(band)) {
            setCursor(m_curWestEast);
            return;
        }
        if (band.IsCompactLabel()) {
            setCursor(m_curNorthSouth);
            return;
        }
    }
    setCursor(m_bHover ? m_curAll : QCursor(Qt::ArrowCursor));
}

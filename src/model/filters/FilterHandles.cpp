// Where a filter is drawn on the response graph, and how pointer drags on the graph change it.
#include "model/filters/FilterHandles.h"

#include "model/filters/Filter.h"
#include "model/filters/FilterSlider.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kShelfCornerHz = 2000;
constexpr int kMinHz = 20;
constexpr int kMaxHz = 40000;
constexpr double kMinDragBw = 0.05;
constexpr double kMaxDragBw = 3.0;

// A bandwidth code from a device or a file can put a marker's frequency far beyond the graph, to infinity or to
// no number at all (0 Hz times an infinite factor): such a marker stays far off the graph instead of overflowing
// the conversion to an int.
double MarkerHz(double hz)
{
    constexpr double kFarHz = 1e9;
    if (std::isnan(hz))
        return 0.0;
    return std::clamp(hz, -kFarHz, kFarHz);
}

} // namespace

void CFilter::SetCurveRect(const CRect& rc)
{
    m_nWidth = rc.Width();
    m_nHeight = rc.Height();
    PlaceHandle();
    const int zeroY = GainToPos(0, m_nHeight) + kPlotTop;
    m_ptCurve.front() = {kPlotLeft, zeroY};
    m_ptCurve.back() = {m_nWidth + kPlotLeft, zeroY};
    for (int i = 0; i < kDisplayFreqCount; ++i)
        m_ptCurve[std::size_t(i + 1)].x = FreqToPos(g_dDisplayFreq[std::size_t(i)], m_nWidth) + kPlotLeft;
    UpdateResponse();
}

void CFilter::PlaceBandHandle()
{
    int x = FreqToPos(m_nFreq, m_nWidth) - 8;
    int y = GainToPos(ShownGain(), m_nHeight) - 8;
    if (x < -8)
        x = -8;
    if (y < -8)
        y = -8;
    if (y <= 0)
        y = 0;
    if (x <= 0 && m_nItem >= 9)
        x = 0;
    int right = x + kHandleSize;
    int bottom = y + kHandleSize;
    if (right > m_nWidth) {
        right = m_nWidth;
        x = m_nWidth - kHandleSize;
    }
    if (bottom > m_nHeight) {
        bottom = m_nHeight;
        y = m_nHeight - kHandleSize;
    }
    m_rcHandle = CRect(x, y, right, bottom);
    m_rcHandle.OffsetRect(kPlotLeft, kPlotTop);

    const CRect& h = m_rcHandle;
    const int plotRight = m_nWidth + kPlotLeft;
    if (m_nType == kPeq || m_nType == kLowShelf || m_nType == kHighShelf) {
        CRect& l = m_rcLabel;
        l.top = h.top + 25;
        if (m_nType != kPeq) {
            if (h.right + 110 > plotRight) {
                l.right = plotRight;
                l.left = plotRight - 116;
            } else {
                l.left = h.left;
                l.right = h.right + 90;
            }
        } else {
            // Compact (graphic-EQ) labels show the gain only and are narrower.
            const int reach = m_bCompactLabel ? 20 : 80;
            const int leftReach = m_bCompactLabel ? 20 : 60;
            const int width = m_bCompactLabel ? 50 : 160;
            const int leftEdgeRight = m_bCompactLabel ? 86 : 176;
            const int margin = m_bCompactLabel ? 25 : 80;
            if (h.right + reach > plotRight) {
                l.right = plotRight;
                l.left = plotRight - width;
            } else if (h.left - leftReach < kPlotLeft) {
                l.left = kPlotLeft;
                l.right = leftEdgeRight;
            } else {
                l.left = h.left - margin;
                l.right = h.right + margin;
            }
        }
        l.bottom = h.bottom + 25;
        if (h.bottom >= m_nHeight - 15) {
            l.top = h.top - 25;
            l.bottom = h.bottom - 25;
        }
    }
    PlaceBwMarkers();
}

void CFilter::PlaceBwMarkers()
{
    const CPoint c = m_rcHandle.CenterPoint();
    const int cy = m_dGain >= 0 ? c.y + 10 : c.y - 10;
    const double half = std::pow(2.0, m_dBw / 2);
    const int upper = int(MarkerHz(m_nFreq * half));
    const int xu = FreqToPos(upper, m_nWidth) + 50;
    m_rcBwRight = CRect(xu - kMarkerHalf, cy - kMarkerHalf, xu + kMarkerHalf, cy + kMarkerHalf);
    const double lower = MarkerHz(m_nFreq / half);
    const int xl = FreqToPos(lower, m_nWidth) + 30;
    m_rcBwLeft = CRect(xl - kMarkerHalf, cy - kMarkerHalf, xl + kMarkerHalf, cy + kMarkerHalf);
}

void CFilter::PlaceCrossoverHandle()
{
    int x = FreqToPos(m_nFreq, m_nWidth) - 8;
    const int y = GainToPos(m_nType == kHighPass ? -7.0 : -10.0, m_nHeight);
    if (x <= -6)
        x = -6;
    int right = x + kHandleSize;
    const int bottom = y + kHandleSize;
    if (right > m_nWidth + 8) {
        right = m_nWidth + 8;
        x = right - kHandleSize;
    }
    m_rcHandle = CRect(x, y, right, bottom);
    m_rcHandle.OffsetRect(kPlotLeft, kPlotTop);

    const CRect& h = m_rcHandle;
    const int plotRight = m_nWidth + kPlotLeft;
    m_rcLabel.top = h.top - 15;
    if (h.right + 50 > plotRight) {
        m_rcLabel.right = plotRight;
        m_rcLabel.left = plotRight - 66;
    } else {
        m_rcLabel.left = h.left;
        m_rcLabel.right = h.right + 50;
    }
    m_rcLabel.bottom = h.bottom + (m_nType == kHighPass ? 25 : 20);
}

void CFilter::BeginHandleDrag(CPoint pt)
{
    m_ptAnchor = pt - m_rcHandle.CenterPoint();
}

void CFilter::BeginBwMarkerDrag(int x)
{
    // Kept for the graph's sake only: the marker drag itself follows the pointer, not the grab point.
    m_nBwGrabOffset = m_bBwLeftGrabbed ? m_rcBwLeft.right - x : x - m_rcBwRight.left;
}

int CFilter::DragBandHandle(CPoint pt)
{
    if (!m_bBand)
        return 0;
    const CPoint p = pt - m_ptAnchor;
    int x = p.x - kPlotLeft;
    int y = p.y - kPlotTop;
    const int xLimit = int(m_nWidth / 0.912);
    if (x <= 0)
        x = 0;
    if (x >= m_nWidth / 0.912)
        x = xLimit;
    if (y <= 0)
        y = 0;
    if (y >= m_nHeight)
        y = m_nHeight;

    const int oldFreq = m_nFreq;
    const int oldGainIndex = GetGainIndex();
    if (!m_bCompactLabel)
        m_nFreq = PosToFreq(x, m_nWidth);
    m_dGain = std::clamp(PosToGain(y, m_nHeight), -kDragGainLimit, kDragGainLimit);
    if (m_dGain == 0.0) {
        m_bOff = 1;
    } else {
        m_bOff = 0;
        m_bBypass = 0;
    }
    // Pressing against the plot top always counts, so the graph keeps reporting while the pointer is held there.
    const int changed = m_nFreq != oldFreq || GetGainIndex() != oldGainIndex || y <= 0;
    if (changed)
        SetFreq(m_nFreq, TRUE);
    if ((m_nType == kLowShelf && m_nFreq > kShelfCornerHz) || (m_nType == kHighShelf && m_nFreq < kShelfCornerHz))
        SetFreq(kShelfCornerHz, TRUE);

    const int gainIndex = GetGainIndex();
    m_dGain = gainIndex * 0.1 - 20;
    if (m_pSlider)
        m_pSlider->SetPos(gainIndex);
    PlaceBandHandle();
    UpdateResponse();
    return changed;
}

int CFilter::DragBwMarker(CPoint pt)
{
    if (!m_bBwLeftGrabbed && !m_bBwRightGrabbed)
        return 1;
    const double fm = PosToFreq(pt.x - kPlotLeft, m_nWidth);
    const double ratio = m_bBwLeftGrabbed ? m_nFreq / fm : fm / m_nFreq;
    double bw = 2 * CalcLog10(ratio) / CalcLog10(2);
    if (bw > kMaxDragBw)
        bw = kMaxDragBw;
    // Written so that a marker dragged across the centre, or a band at 0 Hz (NaN), lands on the minimum.
    if (!(bw >= kMinDragBw))
        bw = kMinDragBw;
    m_dBw = bw;
    SetBwIndex(GetBwIndex());
    return 1;
}

int CFilter::CrossoverTargetFreq(int f, int otherHz) const
{
    if (m_nType == kLowPass)
        return std::max(f, otherHz);
    switch (m_nDragKind) {
    case kDragKindWidthLimited:
        return std::min({f, otherHz, kMaxHz});
    case kDragKindNoLeftReset:
        return std::min(f, otherHz);
    case kDragKindTweeter:
        // A tweeter's high-pass may be parked at the axis end even above its low-pass.
        if (f > otherHz)
            return f == kMaxHz ? kMaxHz : otherHz;
        return f;
    default:
        return std::min(f, otherHz);
    }
}

int CFilter::DragCrossover(CPoint pt, int otherHz)
{
    if (m_nType != kHighPass && m_nType != kLowPass)
        return 0;
    const bool highPass = m_nType == kHighPass;
    const int kind = highPass ? m_nDragKind : 0;
    const bool widthLimited =
        kind == kDragKindWidthLimited || kind == kDragKindNoLeftReset || kind == kDragKindTweeter;

    const CPoint p = pt - m_ptAnchor;
    int x = p.x - kPlotLeft;
    if (x <= 0) {
        x = 0;
        if (highPass && kind != kDragKindNoLeftReset && kind != kDragKindTweeter) {
            SetFreq(kMinHz, TRUE);
            return 1;
        }
    }
    int f = 0;
    if (widthLimited) {
        if (x >= m_nWidth)
            x = m_nWidth;
        // The axis ends a little short of 40000 Hz at the plot's right edge; the edge itself stands for
        // 40000 Hz so that the 40000 Hz rules of these kinds can be reached.
        f = m_nWidth > 0 && x >= m_nWidth ? kMaxHz : std::clamp(PosToFreq(x, m_nWidth), kMinHz, kMaxHz);
    } else {
        if (x >= m_nWidth / 0.912)
            x = int(m_nWidth / 0.912);
        f = PosToFreq(x, m_nWidth);
    }
    if (f == m_nFreq)
        return 0;
    SetFreq(CrossoverTargetFreq(f, otherHz), TRUE);
    return 1;
}

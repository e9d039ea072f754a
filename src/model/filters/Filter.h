#pragma once
// One filter of a channel's equaliser: a parametric band, a low or high shelf, or one half of the crossover.
// It keeps the user's parameters, the frequency last handed to the device (which moves at most one octave per
// send while connected), a pending-send flag, its response at the display frequencies and its handle geometry on
// the response graph.
#include "model/filters/FilterResponse.h"
#include "platform/Rect.h"
#include "platform/WinTypes.h"

#include <QString>

#include <array>
#include <atomic>

class ArchiveTable;
class CArchive;
class FilterSlider;

class CFilter {
public:
    enum Type { kPeq = 0, kLowShelf = 1, kHighShelf = 2, kHighPass = 3, kLowPass = 4 };
    static constexpr int kSchema = 1;
    static constexpr int kSlopeOff = 8;
    static constexpr int kPolylinePoints = kDisplayFreqCount + 2;

    CFilter();
    CFilter(const CFilter&) = delete;
    CFilter& operator=(const CFilter&) = delete;

    // Graph geometry in the graph's client coordinates; the response graph hit-tests and draws these.
    CPoint m_ptAnchor;
    CRect m_rcHandle;
    CRect m_rcBwLeft;
    CRect m_rcBwRight;
    CRect m_rcLabel;
    std::array<CPoint, kPolylinePoints> m_ptCurve{};
    // Hover and grab flags: written by the response graph only.
    int m_bHandleHot = 0;
    int m_bBwLeftHot = 0;
    int m_bBwRightHot = 0;
    int m_bHandleGrabbed = 0;
    int m_bBwLeftGrabbed = 0;
    int m_bBwRightGrabbed = 0;

    // Setters that move the filter recompute geometry and response; "user" setters stamp the pending flag with
    // g_bRecordChanges.
    void SetFreq(int hz, BOOL bUser);
    void SetSentFreq(int hz);
    void SetGainIndex(int i);
    void SetBwIndex(int i);
    void SetSlope(int slope, BOOL bUser);
    void SetFamily(int family, BOOL bUser);
    void SetType(int type);
    void SetBandOff(BOOL bOff);
    void SetBypass(BOOL bOn);
    void ResetBand(int hz);
    void SetCompactLabel(BOOL bCompact);
    void SetIsBand(BOOL bBand) { m_bBand = bBand; }
    void SetLimitedSlope(BOOL bLimited) { m_bLimitedSlope = bLimited; }
    void SetItemIndex(int item) { m_nItem = item; }
    void SetDragKind(int kind) { m_nDragKind = kind; }
    void SetSlider(FilterSlider* slider) { m_pSlider = slider; }
    void StepSentFreq(int nPendingWhenDone);
    void CopyFrom(const CFilter* src);

    // Band kinds of the band-type chooser: 0 PEQ, 1/2 low shelf 6/12 dB/Oct, 3/4 high shelf 6/12 dB/Oct.
    void SetBandKind(int kind);
    int GetBandKind() const;
    void SetLowShelf(int slope);
    void SetHighShelf(int slope);
    void SetBw(double octaves);
    void SetGain(double db);

    int GetType() const { return m_nType; }
    int GetFreq() const { return m_nFreq; }
    int GetFreqHz() const { return m_nFreq; }
    int GetSentFreq() const { return m_nSentFreq; }
    int GetFamily() const { return m_nFamily; }
    int GetSlope() const { return m_nSlope; }
    int GetDragKind() const { return m_nDragKind; }
    double GetGain() const { return m_dGain; }
    double GetBw() const { return m_dBw; }
    BOOL IsPending() const { return m_bPending; }
    BOOL IsOff() const { return m_bOff; }
    BOOL IsBypass() const { return m_bBypass; }
    BOOL IsBand() const { return m_bBand; }
    BOOL IsLimitedSlope() const { return m_bLimitedSlope; }
    int GetItemIndex() const { return m_nItem; }
    BOOL IsCompactLabel() const { return m_bCompactLabel; }
    int GetGainIndex() const;
    int GetBwIndex() const;
    BOOL IsFlat() const { return m_bBypass ? m_bBypass : m_bOff; }
    BYTE GetSlopeByte() const { return BYTE(m_nSlope); }
    BYTE GetTypeByte() const { return BYTE(m_nType); }
    BYTE GetFamilyByte() const { return BYTE(m_nFamily); }
    BYTE GetItemByte() const { return BYTE(m_nItem); }
    int GetPlotWidth() const { return m_nWidth; }
    int GetPlotHeight() const { return m_nHeight; }
    const response::Curve& GetResponse() const { return m_dResponse; }

    QString GetFreqText() const;
    QString GetGainText() const;
    QString GetBwText() const;
    QString GetQText() const;
    QString GetFamilyText() const;
    QString GetShelfSlopeText() const;
    QString GetSlopeText() const;
    QString GetTypeText() const;
    // Builds the handle label, keeps it for the graph and returns it.
    QString GetLabelText();

    // Response (FilterResponse): the curve for the filter's type, then the polyline's y values.
    void UpdateResponse();
    void CalcPeakResponse();
    void CalcShelfResponse();
    void CalcHighPassResponse();
    void CalcLowPassResponse();

    // Handles and dragging (FilterHandles).
    void SetCurveRect(const CRect& rc);
    void PlaceBandHandle();
    void PlaceCrossoverHandle();
    void PlaceBwMarkers();
    void BeginHandleDrag(CPoint pt);
    void BeginBwMarkerDrag(int x);
    int DragBandHandle(CPoint pt);
    int DragBwMarker(CPoint pt);
    int DragCrossover(CPoint pt, int otherHz);

    // Stores or loads the ten parameters in a fixed order; a load that runs out of bytes changes nothing.
    void Serialize(CArchive& ar);
    // The ten parameters as part of a larger table, settled once the whole table has loaded.
    void AddToArchive(ArchiveTable& table);

private:
    void PlaceHandle();
    void MarkPending();
    double ShownGain() const { return IsFlat() ? 0.0 : m_dGain; }
    QString GainLabel() const;
    // Q of the bandwidth; a bandwidth beyond the table reads its nearest end.
    double TableQ() const;
    // The frequency a crossover drag sets for the pointer's frequency f, against the partner half.
    int CrossoverTargetFreq(int f, int otherHz) const;

    response::Curve m_dResponse{};
    FilterSlider* m_pSlider = nullptr;
    int m_nType = kPeq;
    int m_nFreq = 1000;
    int m_nSentFreq = 20;
    int m_nDragKind = 0;
    double m_dGain = 0.0;
    int m_bOff = 1;
    int m_bBypass = 0;
    int m_bSavedBypass = 0;
    double m_dBw = 0.57;
    int m_nFamily = 0;
    int m_nSlope = 2;
    int m_nItem = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_bBand = 1;
    // Set by the editing thread, read and cleared by the change pump on the I/O thread.
    std::atomic<int> m_bPending{0};
    int m_bLimitedSlope = 0;
    int m_bCompactLabel = 0;
    int m_nBwGrabOffset = 0;
    QString m_strLabel;
};

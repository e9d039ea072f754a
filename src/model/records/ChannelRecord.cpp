/*
 * Holds the code every channel record shares. It packs a crossover's two filter halves into one
 * image item and loads them back. It also steps the halves' octave walks, runs bypass, label and
 * flatness checks over a band set, places response-curve points and formats values.
 */
#include "model/records/ChannelRecord.h"

#include "model/filters/FilterHandles.h"
#include "model/image/ByteOrder.h"
#include "model/image/PresetImage.h"
#include "model/text/FixedText.h"

#include <QtGlobal>

void WriteCrossoverItem(BYTE* item, const CFilter& hpf, const CFilter& lpf)
{
    // The sent frequency goes into the item, not the target, so the image matches what the walk
    // has reached so far.
    SetU16(item + kXoverHpfFreq, std::uint16_t(hpf.GetSentFreq()));
    item[kXoverHpfFamily] = hpf.GetFamilyByte();
    item[kXoverHpfSlope] = hpf.GetSlopeByte();
    SetU16(item + kXoverLpfFreq, std::uint16_t(lpf.GetSentFreq()));
    item[kXoverLpfFamily] = lpf.GetFamilyByte();
    item[kXoverLpfSlope] = lpf.GetSlopeByte();
}

void LoadCrossoverItem(const BYTE* item, CFilter& hpf, CFilter& lpf)
{
    // One two-row table lets a single loop load both halves with the same steps in the same order.
    const struct {
        CFilter& half;
        int freq, family, slope;
    } halves[] = {{hpf, kXoverHpfFreq, kXoverHpfFamily, kXoverHpfSlope},
                  {lpf, kXoverLpfFreq, kXoverLpfFamily, kXoverLpfSlope}};
    for (const auto& h : halves) {
        // FALSE is passed to each setter so the load raises no change marks.
        h.half.SetFreq(GetU16(item + h.freq), FALSE);
        h.half.SetFamily(item[h.family], FALSE);
        h.half.SetSlope(item[h.slope], FALSE);
        h.half.StepSentFreq(0);
    }
}

BOOL StepCrossoverHalves(CFilter& hpf, CFilter& lpf)
{
    // Each pending state is read before its half steps, and both halves step on every call. The
    // result is TRUE even when this step ends a walk.
    const BOOL hpfPending = hpf.IsPending();
    if (hpfPending)
        hpf.StepSentFreq(0);
    const BOOL lpfPending = lpf.IsPending();
    if (lpfPending)
        lpf.StepSentFreq(0);
    // The || comes after both steps, so neither step is skipped.
    return hpfPending || lpfPending;
}

// count must not exceed eq.GetSize(); GetAt is not range-checked here.
void StepSentFreqAll(const CKTVEQ& eq, int count, int nPendingWhenDone)
{
    for (int i = 0; i < count; ++i)
        eq.GetAt(i)->StepSentFreq(nPendingWhenDone);
}

void SetBypassAll(const CKTVEQ& eq, int count, BOOL bOn)
{
    for (int i = 0; i < count; ++i)
        eq.GetAt(i)->SetBypass(bOn);
}

void SetCompactLabelAll(const CKTVEQ& eq, int count, BOOL bCompact)
{
    for (int i = 0; i < count; ++i)
        eq.GetAt(i)->SetCompactLabel(bCompact);
}

BOOL IsFlatAll(const CKTVEQ& eq, int count)
{
    for (int i = 0; i < count; ++i)
        if (!eq.GetAt(i)->IsFlat())
            return FALSE;
    return TRUE;
}

// Needs a set of at least two filters. The type asserts only check in debug builds.
CFilter* CrossoverHpf(const CKTVEQ& eq)
{
    CFilter* f = eq.GetAt(eq.GetSize() - 2);
    Q_ASSERT(f->GetType() == CFilter::kHighPass);
    return f;
}

CFilter* CrossoverLpf(const CKTVEQ& eq)
{
    CFilter* f = eq.GetAt(eq.GetSize() - 1);
    Q_ASSERT(f->GetType() == CFilter::kLowPass);
    return f;
}

void PlaceCurvePoints(CurvePoints& pts, CurvePointsF& ptsF, int width, int height)
{
    for (std::size_t i = 0; i < pts.size(); ++i)
        pts[i] = {FreqToPos(g_dDisplayFreq[i], width) + kPlotLeft, height / 2};
    SetCurveXF(ptsF, width);
}

void SetCurveXF(CurvePointsF& ptsF, int width)
{
    // Only x changes; each point keeps its y.
    for (std::size_t i = 0; i < ptsF.size(); ++i)
        ptsF[i].setX(FreqToPosF(g_dDisplayFreq[i], width) + kPlotLeft);
}

QString OnOffText(int on)
{
    // Any nonzero value reads "On".
    return on ? QStringLiteral("On") : QStringLiteral("OFF");
}

QString GateThresholdText(int threshold)
{
    // Example: 100 gives -20.0dBu and 1 gives -119.0dBu.
    return threshold == 0 ? QStringLiteral("OFF") : FixedText(threshold - 120.0, 1) + QStringLiteral("dBu");
}

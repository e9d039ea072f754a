/*
 * Builds the filter list of one channel record and keeps its plot points in step. A builder runs
 * first: AppendBands adds one band per table frequency, with the table index as item index, then
 * AppendCrossover adds the high-pass and low-pass halves. SetCurveRect must run before the curve
 * updates, since it sets the plot size they scale by and the x values of m_ptSum. The updates then
 * add up every filter's dB curve. GetBandItem and SetBandItem translate a band to and from the
 * 8-byte item layout.
 */
#include "model/filters/KTVEQ.h"

#include "model/document/ArchiveFields.h"
#include "model/filters/FilterHandles.h"
#include "model/image/ByteOrder.h"
#include "model/image/ImageRanges.h"

#include <algorithm>

namespace {

constexpr int kFlatGainCode = 600;
constexpr int kBessel = 2;
constexpr int kOutputLpfDragKind = 12;
constexpr int kEffectDragKind = 8;
constexpr int kMusicFirstIsoBand = 15;

} // namespace

CFilter* CKTVEQ::AppendFilter()
{
    m_filters.push_back(std::make_unique<CFilter>());
    return m_filters.back().get();
}

template <class Table>
void CKTVEQ::AppendBands(const Table& freqs, int first, int nLast)
{
    // The last index is cut to the table: e.g. nLast 40 on the 31-entry ISO table stops at 30.
    const int last = std::min(nLast, int(freqs.size()) - 1);
    for (int i = first; i <= last; ++i) {
        CFilter* band = AppendFilter();
        band->SetFreq(freqs[std::size_t(i)], TRUE);
        // The item index is the table index, not the position in the set, so the music record's
        // ISO bands start at item 15.
        band->SetItemIndex(i);
    }
}

void CKTVEQ::AppendCrossover(const CrossoverSetup& setup)
{
    // High-pass first, then low-pass: the layout with the high-pass at size - 2 and the low-pass
    // at size - 1 depends on this order.
    const std::pair<int, int> halves[] = {{CFilter::kHighPass, setup.hpfHz}, {CFilter::kLowPass, setup.lpfHz}};
    for (auto [type, hz] : halves) {
        CFilter* half = AppendFilter();
        half->SetType(type);
        half->SetIsBand(FALSE);
        half->SetFreq(hz, TRUE);
        half->SetItemIndex(setup.item);
        half->SetFamily(setup.family, TRUE);
        half->SetSlope(setup.slope, TRUE);
        half->SetLimitedSlope(setup.limited);
        half->SetDragKind(type == CFilter::kHighPass ? setup.hpfKind : setup.lpfKind);
    }
}

void CKTVEQ::BuildMic(int nLast, int nXoverItem, int nLpfHz)
{
    AppendBands(g_nEqFreq15, 0, nLast);
    // GetSize() - 1 is taken before the crossover is appended, so it names the last band. The
    // first and last bands become shelves with slope 0.
    const std::pair<int, int> shelves[] = {{0, CFilter::kLowShelf}, {GetSize() - 1, CFilter::kHighShelf}};
    for (auto [index, type] : shelves) {
        GetAt(index)->SetSlope(0, TRUE);
        GetAt(index)->SetType(type);
    }
    // High-pass at 20 Hz, Bessel family, slope 0, limited slope, and drag kind 0 for both halves.
    AppendCrossover({nXoverItem, 20, nLpfHz, kBessel, 0, TRUE, 0, 0});
}

void CKTVEQ::BuildMusic(int nLast, int nXoverItem, int nLpfHz)
{
    // Bands 0..14 come from the 15-band table; with nLast 30 the ISO table then adds items 15..30,
    // 31 bands in all.
    AppendBands(g_nEqFreq15, 0, std::min(nLast, kMusicFirstIsoBand - 1));
    AppendBands(g_nIsoFreq, kMusicFirstIsoBand, nLast);
    AppendCrossover({nXoverItem, 20, nLpfHz, kBessel, 0, TRUE, 0, 0});
}

void CKTVEQ::BuildEffect(int nLast, int nXoverItem, int nLpfHz)
{
    AppendBands(g_nEffectBandFreq, 0, nLast);
    // The same crossover as the microphone record, except for slope 2 and kEffectDragKind on both
    // halves.
    AppendCrossover({nXoverItem, 20, nLpfHz, kBessel, 2, TRUE, kEffectDragKind, kEffectDragKind});
}

void CKTVEQ::BuildOutput(int nLast, int nXoverItem, int nHpfKind, int nHpfHz, int nLpfHz)
{
    AppendBands(g_nIsoFreq, 0, nLast);
    // Family 0, slope 2, not limited; the high-pass drag kind comes from the caller and the
    // low-pass gets kOutputLpfDragKind.
    AppendCrossover({nXoverItem, nHpfHz, nLpfHz, 0, 2, FALSE, nHpfKind, kOutputLpfDragKind});
}

const BYTE* CKTVEQ::GetBandItem(int i)
{
    const CFilter* f = GetAt(i);
    // Item layout: bytes 0-1 sent frequency, 2-3 gain code, 4-5 bandwidth index, 6 slope byte, 7
    // type byte. A flat band sends kFlatGainCode in place of its offset gain index.
    SetU16(m_abItem + 2, std::uint16_t(f->IsFlat() ? kFlatGainCode : f->GetGainIndex() + kBandGainCodeOffset));
    SetU16(m_abItem + 0, std::uint16_t(f->GetSentFreq()));
    SetU16(m_abItem + 4, std::uint16_t(f->GetBwIndex()));
    m_abItem[6] = f->GetSlopeByte();
    m_abItem[7] = f->GetTypeByte();
    // Returns the member buffer, so the next call overwrites the previous item.
    return m_abItem;
}

void CKTVEQ::SetBandItem(const BYTE* item, int i)
{
    CFilter* f = GetAt(i);
    // Reads the layout GetBandItem writes and removes the same gain offset.
    f->SetGainIndex(GetU16(item + 2) - kBandGainCodeOffset);
    f->SetBwIndex(GetU16(item + 4));
    f->SetSlope(item[6], TRUE);
    f->SetType(item[7]);
    f->SetFreq(GetU16(item + 0), FALSE);
    f->StepSentFreq(0);
}

void CKTVEQ::SetCurveRect(const CRect& rc)
{
    m_nPlotHeight = rc.Height();
    m_nPlotWidth = rc.Width();
    // x is fixed here from the plot width plus kPlotLeft; y holds half the height until a curve
    // update replaces it.
    for (int i = 0; i < kDisplayFreqCount; ++i)
        m_ptSum[std::size_t(i)] = {FreqToPos(g_dDisplayFreq[std::size_t(i)], m_nPlotWidth) + kPlotLeft,
                                   m_nPlotHeight / 2};
    for (const auto& f : m_filters)
        f->SetCurveRect(rc);
}

void CKTVEQ::SumResponses(response::Curve& sum) const
{
    // Starts from 0 dB and adds each filter's dB curve; adding dB is the same as multiplying the
    // magnitudes of filters in series.
    sum.fill(0.0);
    for (const auto& f : m_filters) {
        const response::Curve& r = f->GetResponse();
        for (std::size_t i = 0; i < sum.size(); ++i)
            sum[i] += r[i];
    }
}

void CKTVEQ::UpdateSumCurve()
{
    response::Curve sum;
    SumResponses(sum);
    for (std::size_t i = 0; i < sum.size(); ++i) {
        // Example: with height 200, a 0 dB sum gives GainToPos 100, plus kPlotTop 10, so y = 110.
        m_ptSum[i].y = GainToPos(sum[i], m_nPlotHeight) + kPlotTop;
        m_ptSumF[i].setY(GainToPosF(sum[i], m_nPlotHeight) + kPlotTop);
    }
}

void CKTVEQ::UpdateSumCurveF()
{
    response::Curve sum;
    SumResponses(sum);
    // Refreshes only the float points and leaves m_ptSum as it was.
    for (std::size_t i = 0; i < sum.size(); ++i)
        m_ptSumF[i].setY(GainToPosF(sum[i], m_nPlotHeight) + kPlotTop);
}

void CKTVEQ::UpdateBandCurve(int i)
{
    const response::Curve& r = GetAt(i)->GetResponse();
    // Overwrites the shared m_ptSum y values with one filter's curve; the sum curve is not shown
    // again until UpdateSumCurve runs.
    for (std::size_t k = 0; k < r.size(); ++k)
        m_ptSum[k].y = GainToPos(r[k], m_nPlotHeight) + kPlotTop;
}

void CKTVEQ::CopyFrom(const CKTVEQ* src)
{
    // Copies only the common prefix; elements past the shorter set stay unchanged.
    const int n = std::min(GetSize(), src->GetSize());
    for (int i = 0; i < n; ++i)
        GetAt(i)->CopyFrom(src->GetAt(i));
}

void CKTVEQ::AddToArchive(ArchiveTable& table)
{
    for (const auto& f : m_filters) {
        f->AddToArchive(table);
        // The crossover halves keep their roles whatever a file says: the records reach them by position.
        if (!f->IsBand())
            table.AfterLoad([half = f.get(), type = f->GetType()] {
                if (half->GetType() != type)
                    half->SetType(type);
            });
    }
}

void CKTVEQ::Serialize(CArchive& ar)
{
    SerializeWhole(ar, *this);
}

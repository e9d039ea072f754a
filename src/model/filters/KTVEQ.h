#pragma once
// The equaliser of one channel record: n bands followed by the crossover's high-pass (size - 2) and low-pass
// (size - 1), with the channel's summed response curve. The set owns its filters and never changes its layout
// after its builder ran.
#include "model/filters/Filter.h"
#include "platform/Rect.h"
#include "platform/WinTypes.h"

#include <QPointF>

#include <array>
#include <memory>
#include <vector>

class ArchiveTable;
class CArchive;

class CKTVEQ {
public:
    static constexpr int kSchema = 1;
    static constexpr int kItemSize = 8;

    CKTVEQ() = default;
    CKTVEQ(const CKTVEQ&) = delete;
    CKTVEQ& operator=(const CKTVEQ&) = delete;

    // Builders: bands 0..nLast from the record kind's frequency table, then the crossover halves, both carrying
    // item index nXoverItem.
    void BuildMic(int nLast, int nXoverItem, int nLpfHz);
    void BuildMusic(int nLast, int nXoverItem, int nLpfHz);
    void BuildEffect(int nLast, int nXoverItem, int nLpfHz);
    void BuildOutput(int nLast, int nXoverItem, int nHpfKind, int nHpfHz, int nLpfHz);

    int GetSize() const { return int(m_filters.size()); }
    CFilter* GetAt(int i) const { return m_filters[std::size_t(i)].get(); }

    // The 8-byte band item of element i; valid until the next call.
    const BYTE* GetBandItem(int i);
    // Loads element i from a band item; it ends with frequency = sent frequency and not pending.
    void SetBandItem(const BYTE* item, int i);

    void SetCurveRect(const CRect& rc);
    void UpdateSumCurve();
    void UpdateSumCurveF();
    void UpdateBandCurve(int i);
    // Copies every filter from the element of the same index; a shorter source copies what it has.
    void CopyFrom(const CKTVEQ* src);
    // Each filter in index order, with no count: loading needs a set built with the same layout. A load that
    // runs short changes no filter.
    void Serialize(CArchive& ar);
    // The filters as part of a record's table, loaded with the record's own fields all or none.
    void AddToArchive(ArchiveTable& table);

    std::array<CPoint, kDisplayFreqCount> m_ptSum{};
    // Only the y values are written here; the records keep their own x values.
    std::array<QPointF, kDisplayFreqCount> m_ptSumF{};
    int m_nPlotHeight = 0;
    int m_nPlotWidth = 0;
    // Never written by the set; the microphone record reads it back.
    int m_nMicReadBack = 0;
    BYTE m_abItem[kItemSize] = {};

private:
    struct CrossoverSetup {
        int item;
        int hpfHz;
        int lpfHz;
        int family;
        int slope;
        BOOL limited;
        int hpfKind;
        int lpfKind;
    };
    template <class Table>
    void AppendBands(const Table& freqs, int first, int nLast);
    CFilter* AppendFilter();
    void AppendCrossover(const CrossoverSetup& setup);
    void SumResponses(response::Curve& sum) const;

    std::vector<std::unique_ptr<CFilter>> m_filters;
};

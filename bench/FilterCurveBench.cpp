// The curve work of an EQ graph: one step of a band drag, and recomputing every output's curves (as after a
// preset load).
#include "model/filters/KTVEQ.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

constexpr int kOutputs = 12;
const CRect kPlot(0, 0, 900, 300);

// An output band set in which no filter is flat, so every response is computed from its sections.
std::unique_ptr<CKTVEQ> MakeBusyOutput(int channel)
{
    auto eq = std::make_unique<CKTVEQ>();
    eq->BuildOutput(30, 32, 9, 20, 20000);
    for (int i = 0; i < 31; ++i)
        eq->GetAt(i)->SetGainIndex(i % 2 ? 150 + channel : 260 - channel);
    CFilter* hpf = eq->GetAt(31);
    hpf->SetFreq(80 + channel, FALSE);
    hpf->SetSlope(3, FALSE);
    CFilter* lpf = eq->GetAt(32);
    lpf->SetFreq(16000 - channel, FALSE);
    lpf->SetFamily(1, FALSE);
    lpf->SetSlope(7, FALSE);
    eq->SetCurveRect(kPlot);
    return eq;
}

void BM_BandDragStep(benchmark::State& state)
{
    auto eq = MakeBusyOutput(0);
    CFilter* band = eq->GetAt(17);
    band->BeginHandleDrag(band->m_rcHandle.CenterPoint());
    const CPoint a = band->m_rcHandle.CenterPoint();
    const CPoint points[] = {a + CPoint(30, -40), a + CPoint(-30, 40)};
    int step = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(band->DragBandHandle(points[step++ & 1]));
        eq->UpdateSumCurve();
        benchmark::DoNotOptimize(eq->m_ptSum.data());
    }
}
BENCHMARK(BM_BandDragStep)->Unit(benchmark::kMicrosecond);

void BM_RecomputeTwelveOutputs(benchmark::State& state)
{
    std::array<std::unique_ptr<CKTVEQ>, kOutputs> outputs;
    for (int ch = 0; ch < kOutputs; ++ch)
        outputs[std::size_t(ch)] = MakeBusyOutput(ch);
    for (auto _ : state) {
        for (auto& eq : outputs) {
            for (int i = 0; i < eq->GetSize(); ++i)
                eq->GetAt(i)->UpdateResponse();
            eq->UpdateSumCurve();
            benchmark::DoNotOptimize(eq->m_ptSum.data());
        }
    }
}
BENCHMARK(BM_RecomputeTwelveOutputs)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

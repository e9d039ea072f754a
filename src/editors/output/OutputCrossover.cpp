// The crossover of the current output: high-pass and low-pass frequencies, families and slopes. Each change goes
// to the current output and to the same half of every output of its link group; a tweeter's high-pass never goes
// below 20 Hz and the high-pass never above the low-pass.
#include "editors/output/OutputDlg.h"

#include "controls/edits/HeldValue.h"
#include "editors/view/MainView.h"
#include "model/filters/ValueTables.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_OutData.h"
#include "model/records/ViewState.h"
#include "model/speakers/OutputSpeakerPresets.h"
#include "model/speakers/SpeakerType.h"

#include <mutex>

namespace {

constexpr int kLowestTweeterHpf = 20;

CFilter& HalfOf(CKTV_OutData& out, bool hpf)
{
    return hpf ? *out.GetHPF() : *out.GetLPF();
}

} // namespace

BOOL COutputDlg::SpinTakes(CNumSpin& spin, int value)
{
    if (spin.SetPos(value))
        return TRUE;
    if (m_pView)
        m_pView->NotifyParamEdited();
    return FALSE;
}

void COutputDlg::WriteCrossover(bool hpf, const std::function<void(CFilter&)>& write)
{
    std::scoped_lock lock(g_csQueue);
    write(HalfOf(*CurrentOutput(), hpf));
    for (CKTV_OutData* out : LinkedOutputs())
        write(HalfOf(*out, hpf));
}

void COutputDlg::CrossoverEdited(bool hpf)
{
    m_graph.Refresh(hpf ? kHpfIndex : kLpfIndex);
    HighlightBandLabel(-1, FALSE);
    MarkCurrentOutputEdited();
}

// A new frequency kept inside the other half; spin (null for the hidden ISO list) shows the corrected value.
BOOL COutputDlg::SetCrossoverFreq(bool hpf, int v, CNumSpin* spin)
{
    CKTV_OutData& out = *CurrentOutput();
    if (v == HalfOf(out, hpf).GetFreq())
        return TRUE;
    const int bound = HalfOf(out, !hpf).GetFreq();
    if (hpf ? v > bound : v < bound) {
        v = bound;
        if (spin && !SpinTakes(*spin, v))
            return FALSE;
    }
    WriteCrossover(hpf, [v](CFilter& f) { f.SetFreq(v, TRUE); });
    UpdateFaderThumbs();
    return TRUE;
}

void COutputDlg::OnCrossoverFreqChanged(bool hpf)
{
    if (m_bUpdating)
        return;
    CNumSpin& spin = hpf ? m_spinHpfFreq : m_spinLpfFreq;
    const std::optional<int> user = ReadUserValue(spin, HalfOf(*CurrentOutput(), hpf).GetFreq());
    if (!user) {
        CrossoverEdited(hpf); // a click selects the half and writes nothing
        return;
    }
    int v = *user;
    if (hpf && IsTweeterCode(SpeakerCodeOfOutput(g_nCurOutCh)) && v < kLowestTweeterHpf) {
        v = kLowestTweeterHpf;
        if (!SpinTakes(spin, v))
            return;
    }
    if (SetCrossoverFreq(hpf, v, &spin))
        CrossoverEdited(hpf);
}

// A family or slope list of either half.
void COutputDlg::OnCrossoverListSelected(bool hpf, bool slope, int sel)
{
    if (m_bUpdating)
        return;
    const CFilter& current = HalfOf(*CurrentOutput(), hpf);
    if (sel >= 0 && sel != (slope ? current.GetSlope() : current.GetFamily()))
        WriteCrossover(hpf, [&](CFilter& f) { slope ? f.SetSlope(sel, TRUE) : f.SetFamily(sel, TRUE); });
    m_graph.Refresh(hpf ? kHpfIndex : kLpfIndex);
    MarkCurrentOutputEdited();
}

// The hidden ISO list of the high-pass: the tweeter rule and the cap, the edit left as it was.
void COutputDlg::OnHpfIsoSelected(int sel)
{
    if (m_bUpdating)
        return;
    if (sel < 0 || sel >= int(std::size(g_nIsoFreq)))
        return;
    int v = g_nIsoFreq[std::size_t(sel)];
    if (IsTweeterCode(SpeakerCodeOfOutput(g_nCurOutCh)) && v < kLowestTweeterHpf)
        v = kLowestTweeterHpf;
    SetCrossoverFreq(true, v, nullptr);
    m_graph.Refresh(kHpfIndex);
    MarkCurrentOutputEdited();
}

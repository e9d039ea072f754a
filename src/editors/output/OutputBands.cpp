// Editing one band: its frequency, Q and gain edits (one routine through the binding table), its fader and its
// bypass button. Each change goes to the band of the current output and to the same band of every output linked
// with it, under the queue lock, which is never held across a question.
#include "editors/output/OutputDlg.h"

#include "controls/edits/HeldValue.h"
#include "editors/view/MainView.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroupSlots.h"
#include "model/records/LinkGroups.h"
#include "model/records/ViewState.h"

#include <mutex>

std::vector<CKTV_OutData*> COutputDlg::LinkedOutputs() const
{
    std::vector<CKTV_OutData*> linked;
    for (int j : LinkPartners(g_nCurOutCh))
        if (m_outputs[std::size_t(j)])
            linked.push_back(m_outputs[std::size_t(j)]);
    return linked;
}

CFilter& COutputDlg::CurrentBand(int band) const
{
    return *CurrentOutput()->GetFilter(band);
}

void COutputDlg::MarkCurrentOutputEdited()
{
    if (m_pView)
        m_pView->LinkGroupSlots().m_bOutModified[g_nCurOutCh] = 1;
}

// The band is selected in the graph, its number drawn red, the field's edit highlighted, the output edited.
void COutputDlg::MarkBandEdited(int band, BandField field)
{
    m_graph.Refresh(band);
    HighlightBandLabel(band, TRUE);
    HighlightEdit(band, field, TRUE);
    MarkCurrentOutputEdited();
}

void COutputDlg::OnBandValueChanged(const BandFieldBinding& binding, int band)
{
    if (m_bUpdating)
        return;
    EqBandColumn& controls = m_bands[std::size_t(band)];
    // A click into the edit selects the band; only a value the user gave is written.
    const std::optional<int> v = ReadUserValue(controls.*binding.spin, binding.read(CurrentBand(band)));
    if (v && binding.field == BandField::Gain) {
        controls.fader.SetPos(*v);
        WriteBandGain(band, *v);
    } else if (v && *v != binding.read(CurrentBand(band))) {
        std::scoped_lock lock(g_csQueue);
        binding.write(CurrentBand(band), *v);
        for (CKTV_OutData* out : LinkedOutputs())
            binding.write(*out->GetFilter(band), *v);
    }
    MarkBandEdited(band, binding.field);
}

// A new gain index on the band and its link group; a gain of 0.0 dB leaves the band flat.
void COutputDlg::WriteBandGain(int band, int gainIndex)
{
    CFilter& filter = CurrentBand(band);
    if (gainIndex == filter.GetGainIndex())
        return;
    BOOL flat = FALSE;
    {
        std::scoped_lock lock(g_csQueue);
        filter.SetGainIndex(gainIndex);
        flat = filter.IsFlat();
        for (CKTV_OutData* out : LinkedOutputs())
            out->GetFilter(band)->SetGainIndex(gainIndex);
    }
    ShowBandBypass(flat, band);
    UpdateAllBypassButton();
}

void COutputDlg::OnBandFader(int band, int thumb, bool released)
{
    if (m_bUpdating)
        return;
    EqBandColumn& controls = m_bands[std::size_t(band)];
    const int v = 320 - thumb;
    if (!controls.gainSpin.SetPos(v)) {
        if (m_pView)
            m_pView->NotifyParamEdited();
        return;
    }
    // A click on the thumb reports the position it shows, which may be the record's gain held to the range.
    if (!ShowsHeldRecord(controls.gainSpin, v, CurrentBand(band).GetGainIndex()))
        WriteBandGain(band, v);
    MarkBandEdited(band, BandField::Gain);
    if (released && m_pHiEdit)
        m_pHiEdit->setFocus(Qt::OtherFocusReason);
}

void COutputDlg::OnBandBypass(int band)
{
    if (m_bUpdating)
        return;
    EqBandColumn& controls = m_bands[std::size_t(band)];
    CFilter& filter = CurrentBand(band);
    const BOOL off = !controls.bypass.GetCheck();
    BOOL flat = FALSE;
    {
        std::scoped_lock lock(g_csQueue);
        filter.SetBandOff(off); // changes nothing on a band at exactly 0.0 dB
        flat = filter.IsFlat();
    }
    if (flat) {
        ShowBandBypass(TRUE, band);
    } else {
        // Switched on: the edit and fader show the gain the band kept.
        if (!controls.gainSpin.SetPos(filter.GetGainIndex())) {
            if (m_pView)
                m_pView->NotifyParamEdited();
            return;
        }
        controls.fader.SetPos(filter.GetGainIndex());
        controls.bypass.SetCheck(FALSE);
    }
    {
        std::scoped_lock lock(g_csQueue);
        for (CKTV_OutData* out : LinkedOutputs())
            out->GetFilter(band)->SetBandOff(flat);
    }
    UpdateAllBypassButton();
    MarkBandEdited(band, BandField::Gain);
    if (m_pHiEdit)
        m_pHiEdit->setFocus(Qt::OtherFocusReason);
}

// Frequency, bandwidth and gain of the current output's band onto the same band of its link group.
void COutputDlg::LinkBand(int band)
{
    {
        std::scoped_lock lock(g_csQueue);
        const CFilter& source = CurrentBand(band);
        for (CKTV_OutData* out : LinkedOutputs()) {
            CFilter& target = *out->GetFilter(band);
            target.SetFreq(source.GetFreq(), TRUE);
            target.SetBwIndex(source.GetBwIndex());
            target.SetGainIndex(source.GetGainIndex());
        }
    }
    m_graph.Refresh(-1);
}

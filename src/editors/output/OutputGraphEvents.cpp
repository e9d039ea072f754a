// What the response graph reports: a band or a crossover half dragged (the graph has already changed the current
// output's record), and a request to focus a band's edit.
#include "editors/output/OutputDlg.h"

#include "editors/view/MainView.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_OutData.h"

#include <mutex>

// The edit takes the focus when the graph asks for it once, after a release.
void COutputDlg::TakeFocusWhenGraphAsks(CNumEdit& edit)
{
    if (!m_graph.m_bReleased)
        return;
    // The release flag is cleared as it is used, so a later notice with no new release leaves the
    // focus where it is.
    m_graph.m_bReleased = FALSE;
    edit.setFocus(Qt::OtherFocusReason);
}

void COutputDlg::OnCurveBandChanged(int band)
{
    // Indices 31 and 32 name the crossover halves, so they take the crossover path before the band
    // range check, which would drop them.
    if (band == kHpfIndex || band == kLpfIndex) {
        OnCrossoverDragged(band);
        return;
    }
    if (band < 0 || band >= kBandCount)
        return;
    EqBandColumn& controls = m_bands[std::size_t(band)];
    const CFilter& filter = CurrentBand(band);
    // Each field's spin loads the value the graph already wrote into the record. The first refused
    // value tells the view and stops, so the fader, bypass look, link group and edited marks stay
    // untouched for this notice.
    for (const BandFieldBinding& f : kBandFields)
        if (!(controls.*f.spin).SetPos(f.read(filter))) {
            if (m_pView)
                m_pView->NotifyParamEdited();
            return;
        }
    controls.fader.SetPos(filter.GetGainIndex());
    ShowBandBypass(filter.IsFlat(), band);
    // The linked outputs take the band only after this page's controls show the record's values.
    LinkBand(band);
    UpdateAllBypassButton();
    HighlightBandLabel(band, TRUE);
    HighlightEdit(band, BandField::Gain, TRUE);
    TakeFocusWhenGraphAsks(controls.gain);
    MarkCurrentOutputEdited();
}

void COutputDlg::OnCrossoverDragged(int index)
{
    const bool hpf = index == kHpfIndex;
    CKTV_OutData& out = *CurrentOutput();
    CFilter& filter = hpf ? *out.GetHPF() : *out.GetLPF();
    HighlightBandLabel(-1, FALSE);
    // The spin takes the dragged frequency first; if it refuses it, the linked outputs keep their
    // old crossover frequency.
    if (!(hpf ? m_spinHpfFreq : m_spinLpfFreq).SetPos(filter.GetFreq())) {
        if (m_pView)
            m_pView->NotifyParamEdited();
        return;
    }
    {
        std::scoped_lock lock(g_csQueue);
        // Only the linked outputs are written here, under the queue lock; the current output's
        // filter already holds the frequency from the graph.
        for (CKTV_OutData* linked : LinkedOutputs())
            (hpf ? linked->GetHPF() : linked->GetLPF())->SetFreq(filter.GetFreq(), TRUE);
    }
    UpdateFaderThumbs();
    m_graph.Refresh(index);
    CNumEdit& edit = hpf ? m_editHpfFreq : m_editLpfFreq;
    // The crossover edit replaces the highlighted edit and becomes m_pHiEdit, so the next
    // HighlightEdit or ClearBandFocus clears its highlight too.
    if (m_pHiEdit)
        m_pHiEdit->SetHighlight(FALSE);
    edit.SetHighlight(TRUE);
    m_pHiEdit = &edit;
    TakeFocusWhenGraphAsks(edit);
}

void COutputDlg::OnCurveBandFocus(int band)
{
    // For a crossover half the band label is cleared and its frequency edit takes the focus, with
    // no highlight set.
    if (band == kHpfIndex || band == kLpfIndex) {
        HighlightBandLabel(-1, FALSE);
        (band == kHpfIndex ? m_editHpfFreq : m_editLpfFreq).setFocus(Qt::OtherFocusReason);
        return;
    }
    if (band < 0 || band >= kBandCount)
        return;
    HighlightBandLabel(band, TRUE);
    HighlightEdit(band, BandField::Gain, TRUE);
    m_bands[std::size_t(band)].gain.setFocus(Qt::OtherFocusReason);
}

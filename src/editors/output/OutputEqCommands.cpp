// The page-wide EQ commands: all-bypass with its question and undo, the P.EQ / G.EQ switch, and the reset of
// every band. Each asks first and takes the queue lock only around its record writes and sends.
#include "editors/output/OutputDlg.h"

#include "controls/eq/EqQuestions.h"
#include "editors/output/RefreshLoader.h"
#include "editors/view/MainView.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"
#include "model/records/ViewState.h"

#include <mutex>

void COutputDlg::OnAllBypass()
{
    CKTV_OutData& out = *CurrentOutput();
    ClearBandFocus();
    const BOOL target = !m_btnAllBypass.GetCheck();
    {
        std::scoped_lock lock(g_csQueue);
        out.SetAllBypass(target);
    }
    if (!target && out.IsAllBypassed()) {
        // Every filter is flat on its own: there is nothing to restore, so the output stays all-bypassed.
        std::scoped_lock lock(g_csQueue);
        out.SetAllBypass(TRUE);
        m_btnAllBypass.SetCheck(TRUE);
        return;
    }
    const BOOL state = out.IsAllBypassed();
    if (!AskAllBypass(state)) {
        std::scoped_lock lock(g_csQueue);
        out.SetAllBypass(!state);
        m_btnAllBypass.SetCheck(!state);
        return;
    }
    // A refused gain must not stop the restore half-way: the output would be restored in memory but shown, linked
    // and held by the device as bypassed. The rest load clamped, the restore completes and the view hears of it.
    RefreshLoader loader;
    for (int b = 0; b < kBandCount; ++b) {
        EqBandColumn& band = m_bands[std::size_t(b)];
        const CFilter& filter = *out.GetFilter(b);
        if (!state) {
            loader.Load(band.gainSpin, filter.GetGainIndex());
            band.fader.SetPos(band.gainSpin.GetPos());
        }
        ShowBandBypass(filter.IsFlat(), b);
    }
    {
        std::scoped_lock lock(g_csQueue);
        if (m_pView)
            m_pView->SendOutputChannelNoLock(g_nCurOutCh);
        LinkAllBypass(state);
    }
    m_btnAllBypass.SetCheck(state);
    m_graph.m_pSelBand = nullptr;
    m_graph.Refresh(-1);
    MarkCurrentOutputEdited();
    if (loader.Refused() && m_pView)
        m_pView->NotifyParamEdited();
}

// Every output of the current one's link group takes the state and is sent whole, the current one included.
void COutputDlg::LinkAllBypass(BOOL state)
{
    std::scoped_lock lock(g_csQueue);
    for (CKTV_OutData* out : LinkedOutputs())
        out->SetAllBypass(state);
    if (!m_pView)
        return;
    for (int j = 0; j < kOutputCount; ++j)
        if (g_LinkGroupTable[j] == g_LinkGroupTable[g_nCurOutCh])
            m_pView->SendOutputChannel(j);
}

void COutputDlg::OnEqMode()
{
    const BOOL mode = !m_btnEqMode.GetCheck();
    if (!AskEqModeSwitch(mode))
        return;
    m_btnEqMode.SetCheck(mode);
    m_nEqMode = mode;
    ApplyEqModeLook(mode);
    {
        // The mode byte of the current output only; its link group is reset with it below.
        std::scoped_lock lock(g_csQueue);
        CurrentOutput()->SetEQMode(BYTE(mode));
    }
    UpdateFaderThumbs();
    if (m_pView)
        m_pView->ResetOutputEQFrequencies();
    m_graph.Refresh(-1);
}

void COutputDlg::OnResetEQ()
{
    if (!AskResetEq())
        return;
    if (m_pView)
        m_pView->ResetOutputEQFrequencies();
    m_graph.Refresh(-1);
}

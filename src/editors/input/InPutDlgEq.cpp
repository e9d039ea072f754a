// Editing the equaliser of the current music input: the band columns' edits, faders and bypass buttons, and the
// whole-EQ buttons (bypass all, reset, EQ mode). Record writes take the queue lock, which is never held across a
// question.
#include "editors/input/InPutDlg.h"

#include "controls/edits/HeldValue.h"
#include "controls/eq/EqQuestions.h"
#include "editors/view/MainView.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/ViewState.h"

#include <mutex>

namespace {

constexpr int kThumbToGain = 320; // the fader's thumb position is 320 - gain index

} // namespace

void CInPutDlg::MarkBandEdited(int band, BandField field)
{
    m_graph.Refresh(band);
    HighlightBandLabel(band, TRUE);
    HighlightBandEdit(band, field, TRUE);
}

void CInPutDlg::OnBandValueChanged(const BandFieldBinding& binding, int band)
{
    CFilter* filter = Band(band);
    if (m_bUpdating || !filter)
        return;
    EqBandColumn& column = m_bands[std::size_t(band)];
    int stored = 0;
    {
        std::scoped_lock lock(g_csQueue);
        stored = binding.read(*filter);
    }
    // A click into the edit selects the band; only a value the user gave is written.
    const std::optional<int> v = ReadUserValue(column.*binding.spin, stored);
    if (v && binding.field == BandField::Gain) {
        column.fader.SetPos(*v);
        WriteBandGain(band, *v);
    } else if (v) {
        std::scoped_lock lock(g_csQueue);
        if (*v != binding.read(*filter))
            binding.write(*filter, *v);
    }
    MarkBandEdited(band, binding.field);
}

void CInPutDlg::WriteBandGain(int band, int gainIndex)
{
    CFilter& filter = *Band(band);
    BOOL flat = FALSE;
    {
        std::scoped_lock lock(g_csQueue);
        if (gainIndex == filter.GetGainIndex())
            return;
        filter.SetGainIndex(gainIndex);
        flat = filter.IsFlat();
    }
    ShowBandBypass(flat, band);
    UpdateBypassAllButton();
}

void CInPutDlg::OnFaderChanged(int band, int thumb, bool moved)
{
    EqBandColumn& column = m_bands[std::size_t(band)];
    // A disabled fader still tells of gaining the focus.
    if (m_bUpdating || !Band(band) || !column.fader.IsEnabled())
        return;
    const int v = kThumbToGain - thumb;
    int stored = 0;
    {
        std::scoped_lock lock(g_csQueue);
        stored = Band(band)->GetGainIndex();
    }
    // A click on the thumb reports the gain shown, which may be the record's held to the range.
    if (v != stored && !ShowsHeldRecord(column.gainSpin, v, stored)) {
        m_bUpdating = true;
        column.gainSpin.SetPos(v);
        m_bUpdating = false;
        WriteBandGain(band, v);
    }
    MarkBandEdited(band, BandField::Gain);
    if (moved && m_pHiEdit)
        m_pHiEdit->setFocus(Qt::OtherFocusReason);
}

void CInPutDlg::OnBandBypass(int band)
{
    CFilter* filter = Band(band);
    if (m_bUpdating || !filter)
        return;
    EqBandColumn& column = m_bands[std::size_t(band)];
    const BOOL off = !column.bypass.GetCheck();
    BOOL flat = FALSE;
    int gain = 0;
    {
        std::scoped_lock lock(g_csQueue);
        filter->SetBandOff(off);
        flat = filter->IsFlat();
        gain = filter->GetGainIndex();
    }
    if (flat) {
        ShowBandBypass(TRUE, band);
    } else {
        // Switched on: the edit and fader show the gain the band kept.
        m_bUpdating = true;
        column.gainSpin.SetPos(gain);
        column.fader.SetPos(gain);
        m_bUpdating = false;
        column.bypass.SetCheck(FALSE);
    }
    UpdateBypassAllButton();
    MarkBandEdited(band, BandField::Gain);
    column.gain.setFocus(Qt::OtherFocusReason);
}

void CInPutDlg::OnBypassAll()
{
    CMusic_InData* music = CurrentMusic();
    if (!music)
        return;
    HighlightBandLabel(-1, FALSE);
    HighlightBandEdit(-1, BandField::Gain, FALSE);
    m_graph.m_pSelBand = nullptr;
    m_graph.Refresh(-1);
    const BOOL wish = !m_btnBypassAll.GetCheck();
    BOOL state = FALSE;
    {
        std::scoped_lock lock(g_csQueue);
        music->SetAllBypass(wish);
        if (!wish && music->IsAllBypassed()) {
            // Every band is at 0 dB on its own: nothing to restore, the input stays all-bypassed.
            music->SetAllBypass(TRUE);
            state = TRUE;
        } else {
            state = music->IsAllBypassed();
        }
    }
    if (!wish && state) {
        m_btnBypassAll.SetCheck(TRUE);
        return;
    }
    if (!AskAllBypass(state)) {
        {
            std::scoped_lock lock(g_csQueue);
            music->SetAllBypass(!state);
        }
        m_btnBypassAll.SetCheck(!state);
        return;
    }
    m_bUpdating = true;
    for (int b = 0; b < kBandCount; ++b) {
        EqBandColumn& column = m_bands[std::size_t(b)];
        int gain = 0;
        BOOL flat = FALSE;
        {
            std::scoped_lock lock(g_csQueue);
            gain = music->GetFilter(b)->GetGainIndex();
            flat = music->GetFilter(b)->IsFlat();
        }
        if (!state) {
            column.gainSpin.SetPos(gain);
            column.fader.SetPos(gain);
        }
        ShowBandBypass(flat, b);
    }
    m_bUpdating = false;
    if (m_pView)
        m_pView->SendMusicInput(g_nInputChannel);
    m_bAllBypassed = state;
    m_btnBypassAll.SetCheck(state);
    m_graph.Refresh(-1);
}

void CInPutDlg::OnResetEq()
{
    if (!CurrentMusic() || !AskResetEq())
        return;
    if (m_pView)
        m_pView->ResetInputEQFrequencies(g_nInputChannel);
    // The columns show the reset bands, so that a click into an edit cannot write an old value back.
    RefreshFromRecord();
}

void CInPutDlg::OnEqMode()
{
    CMusic_InData* music = CurrentMusic();
    if (!music)
        return;
    const BOOL mode = !m_btnEqMode.GetCheck();
    if (!AskEqModeSwitch(mode))
        return;
    m_btnEqMode.SetCheck(mode);
    m_nEqMode = mode;
    LayoutForEqMode(mode);
    {
        std::scoped_lock lock(g_csQueue);
        music->SetEQMode(mode);
    }
    if (m_pView)
        m_pView->ResetInputEQFrequencies(g_nInputChannel);
    m_graph.Refresh(-1);
    RefreshFromRecord();
}

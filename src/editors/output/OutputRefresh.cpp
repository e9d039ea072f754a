// Loading the page from the current output's record. Every value goes through its hidden spin, which asks about
// a value outside its range: after the first refusal the rest is loaded clamped into range without asking again,
// so no control is left showing the previous output, and the view hears of the refusal once.
#include "editors/output/OutputDlg.h"

#include "editors/output/DelayUnit.h"
#include "editors/output/RefreshLoader.h"
#include "editors/view/MainView.h"
#include "model/records/KTV_OutData.h"
#include "model/records/ViewState.h"

#include <QLabel>

#include <algorithm>

namespace {

// A list shows the record's index clamped into its items.
void SelectClamped(CComBoxBtn& list, int index)
{
    list.SetCurSel(std::clamp(index, 0, std::max(0, list.ItemCount() - 1)));
}

class UpdateGuard {
public:
    explicit UpdateGuard(bool& flag) : m_flag(flag), m_previous(flag) { flag = true; }
    ~UpdateGuard() { m_flag = m_previous; }

private:
    bool& m_flag;
    bool m_previous;
};

} // namespace

CKTV_OutData* COutputDlg::CurrentOutput() const
{
    return m_outputs[std::size_t(std::clamp(g_nCurOutCh, 0, kOutputCount - 1))];
}

BOOL COutputDlg::RefreshAll()
{
    if (!LoadChannel())
        return FALSE;
    ShowAllSpeakerButtons();
    return TRUE;
}

BOOL COutputDlg::LoadChannel()
{
    CKTV_OutData* out = CurrentOutput();
    if (!out)
        return FALSE;
    UpdateGuard guard(m_bUpdating);
    RefreshLoader loader;
    LoadBands(loader);
    FillHpfSlopeList();
    LoadCrossoverControls(loader);
    HighlightBandLabel(-1, FALSE);
    HighlightEdit(-1, BandField::Freq, FALSE);
    LoadLevelAndDelay(loader);

    m_graph.SelectOutputChannel(g_nCurOutCh);
    SetInputIndicator(g_nInputChannel);
    if (auto* caption = qobject_cast<QLabel*>(GetDlgItem(2883)))
        caption->setText(QStringLiteral("CH%1").arg(g_nCurOutCh + 1));
    if (loader.Refused()) {
        if (m_pView)
            m_pView->NotifyParamEdited();
        return FALSE;
    }
    return TRUE;
}

void COutputDlg::RefreshBands()
{
    if (!CurrentOutput())
        return;
    UpdateGuard guard(m_bUpdating);
    RefreshLoader loader;
    LoadBands(loader);
    HighlightBandLabel(-1, FALSE);
    HighlightEdit(-1, BandField::Freq, FALSE);
    if (loader.Refused() && m_pView)
        m_pView->NotifyParamEdited();
}

// The mode buttons and the 31 bands; each band's filter is told its fader, so that graph drags move it.
void COutputDlg::LoadBands(RefreshLoader& loader)
{
    CKTV_OutData& out = *CurrentOutput();
    m_btnAllBypass.SetCheck(out.IsAllBypassed());
    m_nEqMode = out.GetEQMode();
    m_btnEqMode.SetCheck(m_nEqMode);
    ApplyEqModeLook(m_nEqMode);
    for (int b = 0; b < kBandCount; ++b) {
        EqBandColumn& band = m_bands[std::size_t(b)];
        CFilter& filter = *out.GetFilter(b);
        for (const BandFieldBinding& f : kBandFields)
            loader.Load(band.*f.spin, f.read(filter));
        band.fader.SetPos(band.gainSpin.GetPos());
        filter.SetSlider(&band.fader);
        ShowBandBypass(filter.IsFlat(), b);
    }
}

void COutputDlg::RefreshCrossover()
{
    if (!CurrentOutput())
        return;
    UpdateGuard guard(m_bUpdating);
    RefreshLoader loader;
    FillHpfSlopeList();
    LoadCrossoverControls(loader);
    m_graph.Refresh(-1);
    if (loader.Refused() && m_pView)
        m_pView->NotifyParamEdited();
}

void COutputDlg::LoadCrossoverControls(RefreshLoader& loader)
{
    CKTV_OutData& out = *CurrentOutput();
    const struct {
        CFilter* filter;
        CNumSpin& freq;
        CComBoxBtn& family;
        CComBoxBtn& slope;
    } halves[] = {{out.GetHPF(), m_spinHpfFreq, m_cbHpfFamily, m_cbHpfSlope},
                  {out.GetLPF(), m_spinLpfFreq, m_cbLpfFamily, m_cbLpfSlope}};
    for (const auto& half : halves) {
        loader.Load(half.freq, half.filter->GetFreq());
        SelectClamped(half.family, half.filter->GetFamily());
        SelectClamped(half.slope, half.filter->GetSlope());
    }
    UpdateFaderThumbs();
}

// Gain (0 while muted) on its spin and fader, delay in the unit shown, polarity, mute, limiter release.
void COutputDlg::LoadLevelAndDelay(RefreshLoader& loader)
{
    CKTV_OutData& out = *CurrentOutput();
    const int gain = out.GetGain();
    loader.Load(m_spinGain, gain);
    m_nStoredGain[std::size_t(g_nCurOutCh)] = gain;
    m_sliderGain.SetRawPos(gain);

    SelectClamped(m_cbDelayUnit, g_nDelayUnit);
    m_editDelay.SetValue(out.GetDelay());
    loader.Load(m_spinDelay, out.GetDelay());
    m_editDelay.SetValueType(g_nDelayUnit);

    m_btnPolarity.SetCheck(out.GetPolarity());
    m_sliderPolarity.SetBitmapThumb(out.GetPolarity() == 1 ? 1179 : 1178);
    m_btnMute.SetCheck(!out.GetOnOff());

    m_editRelease.SetValue(out.GetLimitRelease());
    loader.Load(m_spinRelease, out.GetLimitRelease());
}

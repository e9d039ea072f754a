// How the page shows the state of its bands: bypass, the faders' thumbs by EQ mode and crossover, the edits
// enabled by EQ mode, and the band being edited (red number, highlighted edit and fader).
#include "editors/output/OutputDlg.h"

#include "model/filters/ValueTables.h"
#include "model/records/KTV_OutData.h"

namespace {

constexpr COLORREF kNumberColor = 0xAB9C93;
constexpr COLORREF kNumberEditedColor = 255; // red
constexpr int kNumberHeight = 14;
constexpr int kFlatGainIndex = 200; // 0.0 dB

} // namespace

void COutputDlg::ShowBandBypass(BOOL bFlat, int band)
{
    EqBandColumn& controls = m_bands[std::size_t(band)];
    // A band that is not flat only loses its bypass check, and its gain controls keep what the
    // caller loaded. A flat band shows 0.0 dB on spin, text and fader, whatever gain index the
    // record stores.
    if (!bFlat) {
        controls.bypass.SetCheck(FALSE);
        return;
    }
    controls.bypass.SetCheck(TRUE);
    controls.gainSpin.SetPos(kFlatGainIndex);
    controls.gain.setText(QStringLiteral("0.0"));
    controls.fader.SetPos(kFlatGainIndex);
}

// In G.EQ a band whose centre lies outside the crossover's pass band shows the greyed thumb.
void COutputDlg::UpdateFaderThumbs()
{
    const CKTV_OutData* out = CurrentOutput();
    if (!out)
        return;
    // Both bounds are inclusive. For example, with hpf 100 and lpf 10000, a band centred at 50
    // gets thumb 612 in G.EQ. In P.EQ (mode 0) every band gets 611/613.
    const int hpf = out->GetHPF()->GetFreq();
    const int lpf = out->GetLPF()->GetFreq();
    for (int b = 0; b < kBandCount; ++b) {
        const int centre = g_nIsoFreq[std::size_t(b)];
        const bool passed = centre >= hpf && centre <= lpf;
        CBitmapSlider& fader = m_bands[std::size_t(b)].fader;
        if (m_nEqMode == 0 || passed)
            fader.SetBitmapThumb(611, 613);
        else
            fader.SetBitmapThumb(612, 612);
    }
}

void COutputDlg::ApplyEqModeLook(BOOL bGeq)
{
    for (EqBandColumn& band : m_bands) {
        // G.EQ disables only the frequency and Q edits; the gain edit stays enabled.
        band.freq.EnableWindow(!bGeq);
        band.q.EnableWindow(!bGeq);
    }
}

void COutputDlg::HighlightBandLabel(int band, BOOL bOn)
{
    // The previous label goes back to its normal colour first, so at most one number is red. A
    // band of -1 or a bOn of FALSE only clears it.
    if (m_pHiLabel)
        m_pHiLabel->SetTextStyle({}, kNumberHeight, kNumberColor, 1);
    m_pHiLabel = nullptr;
    if (!bOn || band < 0 || band >= kBandCount)
        return;
    CFontStatic& number = m_bands[std::size_t(band)].number;
    number.SetTextStyle({}, kNumberHeight, kNumberEditedColor, 1);
    m_pHiLabel = &number;
}

void COutputDlg::FocusBandLabel(int band)
{
    HighlightBandLabel(band, TRUE);
    m_graph.Refresh(band);
}

void COutputDlg::HighlightEdit(int band, BandField field, BOOL bOn)
{
    if (m_pHiEdit)
        m_pHiEdit->SetHighlight(FALSE);
    if (m_pHiSlider)
        m_pHiSlider->SetHighlight(FALSE);
    m_pHiEdit = nullptr;
    m_pHiSlider = nullptr;
    // The same clear-then-set rule holds here; the fader is highlighted with its edit only for the
    // gain field.
    if (!bOn || band < 0 || band >= kBandCount)
        return;
    EqBandColumn& controls = m_bands[std::size_t(band)];
    m_pHiEdit = &(controls.*BindingOf(field).edit);
    m_pHiEdit->SetHighlight(TRUE);
    if (field == BandField::Gain) {
        m_pHiSlider = &controls.fader;
        m_pHiSlider->SetHighlight(TRUE);
    }
}

void COutputDlg::UpdateAllBypassButton()
{
    // The button follows the record's all-bypass state, not its own previous check.
    m_btnAllBypass.SetCheck(CurrentOutput()->IsAllBypassed());
}

void COutputDlg::ClearBandFocus()
{
    HighlightBandLabel(-1, FALSE);
    HighlightEdit(-1, BandField::Freq, FALSE);
    // The selected band is dropped before Refresh(-1), so the graph redraws with no band selected.
    m_graph.m_pSelBand = nullptr;
    m_graph.Refresh(-1);
}

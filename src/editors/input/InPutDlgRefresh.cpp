// Loading the page from the record of the current channel, a band's column, and the highlights of the band
// selected on the page.
#include "editors/input/InPutDlg.h"

#include "model/image/ImageRanges.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/ViewState.h"

#include <mutex>

namespace {

// The label colours as COLORREF values: the highlighted band's number takes the second, every
// other label the first.
constexpr COLORREF kLabelColor = 0x000000, kSelectedLabelColor = 0x0000FF;
// The gain index that a flat band shows in its spin and fader; ShowBandBypass pairs it with the
// text "0.0".
constexpr int kFlatGain = 200;
// A preset file's values are held to the ranges of the bands this page shows.
static_assert(CInPutDlg::kShownBands == kMusicBandsShown);

// A band's stored values, copied under the queue lock.
struct BandValues {
    // bw is the index the Q spin shows; gain is the gain index shared by the gain spin and the
    // fader.
    int freq = 0, bw = 0, gain = 0;
    BOOL flat = FALSE;
};

// Copies the values under the lock, so the spins' SetPos calls, which may ask a question, run with
// the queue lock released.
BandValues ReadBand(const CFilter& f)
{
    std::scoped_lock lock(g_csQueue);
    return {f.GetFreq(), f.GetBwIndex(), f.GetGainIndex(), f.IsFlat()};
}

} // namespace

// Null when the current channel has no music record; the band index itself is not range-checked
// here.
CFilter* CInPutDlg::Band(int band) const
{
    CMusic_InData* music = CurrentMusic();
    return music ? music->GetFilter(band) : nullptr;
}

// Without a window nothing happens. Without a music record, the columns keep whatever they showed,
// the layout follows m_nEqMode, and ApplyInputEnabled then disables the EQ controls.
void CInPutDlg::RefreshFromRecord()
{
    if (!m_bHasWindow)
        return;
    m_pMusic = CurrentMusic();
    int mode = m_nEqMode;
    if (m_pMusic) {
        std::scoped_lock lock(g_csQueue);
        m_bAllBypassed = m_pMusic->IsAllBypassed();
        mode = m_pMusic->GetEQMode();
    }
    m_btnBypassAll.SetCheck(m_bAllBypassed);
    m_nEqMode = mode;
    m_btnEqMode.SetCheck(mode);
    LayoutForEqMode(mode);
    if (m_pMusic) {
        // Set so that the change handlers, reached by the SetPos calls below, return at once
        // instead of writing the values back.
        m_bUpdating = true;
        for (int b = 0; b < kShownBands; ++b) {
            EqBandColumn& column = m_bands[std::size_t(b)];
            CFilter& filter = *m_pMusic->GetFilter(b);
            const BandValues v = ReadBand(filter);
            // An out-of-range value asks its question; the refresh goes on whatever the answer.
            column.freqSpin.SetPos(v.freq);
            column.qSpin.SetPos(v.bw);
            column.gainSpin.SetPos(v.gain);
            column.fader.SetPos(v.gain);
            // The filter is handed this column's fader; this is redone on each refresh, so it
            // follows a channel change.
            filter.SetSlider(&column.fader);
            ShowBandBypass(v.flat, b);
        }
        m_bUpdating = false;
        m_graph.SelectMusicChannel(g_nInputChannel);
        m_graph.SetMode(CFStatic::kModeMusic);
    }
    HighlightBandLabel(-1, FALSE);
    HighlightBandEdit(-1, BandField::Gain, FALSE);
    ShowChannelPicture();
    UpdateSourceImages();
    // This re-reads the record and the input-off byte, and enables or disables the EQ controls to
    // match.
    ApplyInputEnabled();
}

// A band that is not flat only loses its bypass check, and its shown values stay. m_bUpdating is
// saved and restored, so a caller that already holds it set (RefreshFromRecord, ShowBand) keeps it
// set.
void CInPutDlg::ShowBandBypass(BOOL bFlat, int band)
{
    EqBandColumn& column = m_bands[std::size_t(band)];
    if (!bFlat) {
        column.bypass.SetCheck(FALSE);
        return;
    }
    const bool wasUpdating = m_bUpdating;
    m_bUpdating = true;
    column.bypass.SetCheck(TRUE);
    column.gainSpin.SetPos(kFlatGain);
    // Set after the spin's SetPos, so "0.0" replaces the text the spin wrote.
    column.gain.setText(QStringLiteral("0.0"));
    column.fader.SetPos(kFlatGain);
    m_bUpdating = wasUpdating;
}

// With no music record, the button keeps the last stored m_bAllBypassed.
void CInPutDlg::UpdateBypassAllButton()
{
    if (CMusic_InData* music = CurrentMusic()) {
        std::scoped_lock lock(g_csQueue);
        m_bAllBypassed = music->IsAllBypassed();
    }
    m_btnBypassAll.SetCheck(m_bAllBypassed);
}

// The previous label is always reset first, so at most one is highlighted. A band of -1, or bOn
// FALSE, only clears the highlight.
void CInPutDlg::HighlightBandLabel(int band, BOOL bOn)
{
    if (m_pHiLabel)
        m_pHiLabel->SetTextColor(kLabelColor);
    m_pHiLabel = nullptr;
    if (bOn && band >= 0 && band < kBandCount) {
        m_pHiLabel = &m_bands[std::size_t(band)].number;
        m_pHiLabel->SetTextColor(kSelectedLabelColor);
    }
}

void CInPutDlg::SelectBandLabel(int band)
{
    HighlightBandLabel(band, TRUE);
    m_graph.Refresh(band);
}

// kind picks the band's freq, Q or gain edit through its binding; the highlight works the same way
// as the label's.
void CInPutDlg::HighlightBandEdit(int band, BandField kind, BOOL bOn)
{
    if (m_pHiEdit)
        m_pHiEdit->SetHighlight(FALSE);
    m_pHiEdit = nullptr;
    if (bOn && band >= 0 && band < kBandCount) {
        m_pHiEdit = &(m_bands[std::size_t(band)].*InBandBindingOf(kind).edit);
        m_pHiEdit->SetHighlight(TRUE);
    }
}

void CInPutDlg::ShowBand(int band)
{
    CFilter* filter = Band(band);
    if (band < 0 || band >= kBandCount || !filter)
        return;
    EqBandColumn& column = m_bands[std::size_t(band)];
    const BandValues v = ReadBand(*filter);
    m_bUpdating = true;
    column.freqSpin.SetPos(v.freq);
    column.qSpin.SetPos(v.bw);
    column.gainSpin.SetPos(v.gain);
    column.fader.SetPos(v.gain);
    ShowBandBypass(v.flat, band);
    m_bUpdating = false;
    UpdateBypassAllButton();
    HighlightBandLabel(band, TRUE);
    HighlightBandEdit(band, BandField::Gain, TRUE);
    // The flag is consumed here, so the gain edit takes the focus once per release.
    if (m_graph.m_bReleased) {
        m_graph.m_bReleased = FALSE;
        column.gain.setFocus(Qt::OtherFocusReason);
    }
}

void CInPutDlg::OnCurveBandChanged(WPARAM band, LPARAM channel)
{
    if (channel == g_nInputChannel)
        ShowBand(int(band));
}

void CInPutDlg::OnCurveBandFocus(WPARAM band, LPARAM channel)
{
    // band is unsigned, so a negative value sent in it becomes large and fails this check; only 0
    // to kBandCount - 1 pass.
    if (channel != g_nInputChannel || band > WPARAM(kBandCount - 1))
        return;
    HighlightBandLabel(int(band), TRUE);
    HighlightBandEdit(int(band), BandField::Gain, TRUE);
    m_bands[band].gain.setFocus(Qt::OtherFocusReason);
}

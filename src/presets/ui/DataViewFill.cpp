// The parameter table's fill routine: one column per channel record, the records' texts in fixed rows.
#include "controls/lists/ListCtrl.h"
#include "model/filters/Filter.h"
#include "model/records/KTV_Data.h"
#include "presets/ui/DataViewDlg.h"

#include <functional>

namespace {

// Each EQ band takes six rows: type, gain, frequency, width or shelf slope, Q, then one left
// empty.
constexpr int kRowsPerBand = 6;
constexpr int kMicBands = 9;
constexpr int kMusicBands = 7;
constexpr int kEffectBands = 3;
constexpr int kWideOutputBands = 6; // outputs 1 and 2
constexpr int kOutputBands = 3;
constexpr int kMusicInputs = 4;
// This index counts from 0, so 5 is the sixth output.
constexpr int kOutputWithLowPass = 5; // output 6, from 0

// These fixed rows start after the largest band block: 9 mic bands at 6 rows fill rows 0 to 53, so
// the first extra row is 55.
enum Row {
    kRowExtra1 = 55, kRowExtra2 = 56,
    kRowHpfFamily = 58, kRowHpfFreq = 59, kRowHpfSlope = 60,
    kRowLpfFamily = 62, kRowLpfFreq = 63, kRowLpfSlope = 64,
    kRowPolarity = 66, kRowDelay = 67, kRowGain = 68,
    kRowInL = 70, kRowInR = 71, kRowIn3 = 72, kRowOnOff = 73, kRowLevel = 74,
    kRowLimitThreshold = 76, kRowLimitAttack = 77, kRowLimitRelease = 78, kRowGateThreshold = 79,
    kRowEchoParam2 = 82, kRowEchoTime = 83, kRowEchoBalance = 84, kRowEchoParam3 = 85, kRowEchoParam6 = 86,
    kRowReverbParam1 = 88, kRowReverbTime = 89, kRowReverbDelay = 90, kRowReverbParam2 = 91,
};

using Put = std::function<void(int row, const QString& text)>;

// Bands of type 0 show their width and Q, the others their shelf slope; alwaysWidth shows width and Q for all.
template <class Record>
void PutBands(const Put& put, const Record& record, int bands, bool alwaysWidth)
{
    // Band k starts at row 6k; for example, k = 2 fills rows 12 to 16.
    for (int k = 0; k < bands; ++k) {
        const CFilter* band = record.GetFilter(k);
        const int row = kRowsPerBand * k;
        put(row, band->GetTypeText());
        put(row + 1, band->GetGainText());
        put(row + 2, band->GetFreqText());
        // A shelf band writes its slope in the width row and leaves the Q row empty.
        if (alwaysWidth || band->GetType() == CFilter::kPeq) {
            put(row + 3, band->GetBwText());
            put(row + 4, band->GetQText());
        } else {
            put(row + 3, band->GetShelfSlopeText());
        }
    }
}

// Slope is optional: without it only the family and frequency rows are written.
void PutPass(const Put& put, const CFilter& filter, int firstRow, bool withSlope)
{
    put(firstRow, filter.GetFamilyText());
    put(firstRow + 1, filter.GetFreqText());
    if (withSlope)
        put(firstRow + 2, filter.GetSlopeText());
}

void PutMic(const Put& put, const CMIC_InData& mic)
{
    PutBands(put, mic, kMicBands, false);
    PutPass(put, *mic.GetHPF(), kRowHpfFamily, true);
    PutPass(put, *mic.GetLPF(), kRowLpfFamily, true);
    put(kRowGain, mic.GetGainText());
    put(kRowOnOff, mic.GetOnOffText());
    put(kRowLevel, mic.GetLevelText());
    put(kRowGateThreshold, mic.GetThresholdText());
}

void PutMusic(const Put& put, const CMusic_InData& music)
{
    PutBands(put, music, kMusicBands, false);
    put(kRowGain, music.GetGainText());
    put(kRowOnOff, music.GetOnOffText());
    put(kRowGateThreshold, music.GetThresholdText());
}

void PutEffect(const Put& put, const CEffect_Data& effect)
{
    PutBands(put, effect, kEffectBands, true);
    PutPass(put, *effect.GetHPF(), kRowHpfFamily, false);
    PutPass(put, *effect.GetLPF(), kRowLpfFamily, false);
    // The effect record's gain row carries its reverb parameter 3 text.
    put(kRowGain, effect.GetReverbParam3Text());
    put(kRowEchoParam2, effect.GetEchoParam2Text());
    put(kRowEchoTime, effect.GetEchoTimeText());
    put(kRowEchoBalance, effect.GetEchoLRText());
    put(kRowEchoParam3, effect.GetEchoParam3Text());
    put(kRowEchoParam6, effect.GetEchoParam6Text());
    put(kRowReverbParam1, effect.GetReverbParam1Text());
    put(kRowReverbTime, effect.GetReverbTimeText());
    put(kRowReverbDelay, effect.GetReverbDelayText());
    put(kRowReverbParam2, effect.GetReverbParam2Text());
}

void PutOutput(const Put& put, const CKTV_OutData& out, int index)
{
    // Outputs 0 and 1 show six bands; every other output shows three.
    PutBands(put, out, index < 2 ? kWideOutputBands : kOutputBands, false);
    PutPass(put, *out.GetHPF(), kRowHpfFamily, true);
    // Only the output at index 5 shows a low-pass filter and the two extra rows.
    if (index == kOutputWithLowPass) {
        PutPass(put, *out.GetLPF(), kRowLpfFamily, true);
        put(kRowExtra1, out.GetExtraText1());
        put(kRowExtra2, out.GetExtraText2());
    }
    put(kRowPolarity, out.GetPolarityText());
    put(kRowDelay, out.GetDelayText());
    put(kRowGain, out.GetGainText());
    put(kRowInL, out.GetInLText());
    put(kRowInR, out.GetInRText());
    put(kRowIn3, out.GetIn3Text());
    put(kRowOnOff, out.GetOnOffText());
    put(kRowLimitThreshold, out.GetLimitThresholdText());
    put(kRowLimitAttack, out.GetLimitAttackText());
    put(kRowLimitRelease, out.GetLimitReleaseText());
}

} // namespace

void CDataViewDlg::FillList()
{
    // Column 0 holds the row titles; columns 1 and 2 are labelled directly, and columns 3 to 9
    // take titles 3 to 9, of which 7 to 9 are empty.
    m_list->InsertColumn(0, m_strColTitle[0], LVCFMT_CENTER, 110);
    m_list->InsertColumn(1, QStringLiteral("CH1"), LVCFMT_CENTER, 90);
    m_list->InsertColumn(2, QStringLiteral("CH2"), LVCFMT_CENTER, 90);
    for (int column = 3; column <= 9; ++column)
        m_list->InsertColumn(column, m_strColTitle[std::size_t(column)], LVCFMT_CENTER, 80);
    // Each of the 174 rows gets an item, and rows whose title is empty get an empty label.
    for (int row = 0; row < data_view::kRowCount; ++row)
        m_list->InsertItem(row, m_strRowTitle[std::size_t(row)]);
    // With no record tree the list keeps only its titles.
    if (!m_pData)
        return;

    // Record r goes to column r + 1; records past the list's last column have nowhere to go.
    const int columns = m_list->GetHeaderCtrl()->GetItemCount();
    // Each record gets its own Put bound to column record + 1. With the 10 columns made above,
    // records 0 to 8 fit, and any write to column 10 or beyond is dropped without notice.
    const auto column = [this, columns](int record) {
        return Put([this, columns, record](int row, const QString& text) {
            if (record + 1 < columns)
                m_list->SetItemText(row, record + 1, text);
        });
    };
    // The order of the record++ steps fixes the columns: mic in column 1, music inputs 1 to 4 in
    // columns 2 to 5, the effect in column 6, then outputs from column 7.
    int record = 0;
    PutMic(column(record++), *m_pData->GetMicInData(0));
    for (int i = 0; i < kMusicInputs; ++i)
        PutMusic(column(record++), *m_pData->GetMusicInData(i));
    PutEffect(column(record++), *m_pData->GetEffectData());
    for (int i = 0; i < kOutputCount; ++i)
        PutOutput(column(record++), *m_pData->GetOutData(i), i);
}

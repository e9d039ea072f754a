// The advanced setting dialog's values: one table binds each edit and spin to its system byte or to the current
// output's limiter, walked by one refresh and one change routine; and the second source.
#include "editors/input/Adv_Seting.h"

#include "controls/edits/HeldValue.h"
#include "editors/input/SourceMenu.h"
#include "editors/input/SystemBytes.h"
#include "editors/input/ValuePair.h"
#include "editors/view/MainView.h"
#include "model/image/SourceTable.h"
#include "model/records/KTV_OutData.h"
#include "model/records/PumpRequests.h"
#include "model/records/ViewState.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/ui/SharedDrawing.h"
#include "res/InputSettingsTemplates.h"
#include "res/skins/SourceNames.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace {

// Where a pair's value goes: a byte of system item 5 or 8, or the current output's limiter.
enum class Target { Item5, Item8, LimitValue, LimitAttack, LimitRelease };

struct PairRow {
    ValuePairSpec spec;
    Target target;
    int byte;              // of g_SystemBlock, for the item targets
    bool onlyWhenChanged;  // the byte is stored only when the value differs from the last one
};

// In the order of CAdv_Seting::Pair.
constexpr PairRow kPairs[] = {
    {{res::kIdAdvItem8Byte5Edit, res::kIdAdvItem8Byte5Spin, 0, 120, 1.0, 120.0, 26, "", 8}, Target::Item8,
     kSysItem8 + 5, false},
    {{res::kIdAdvItem5Byte5Edit, res::kIdAdvItem5Byte5Spin, 0, 120, 1.0, 120.0, 26, "dB", 8}, Target::Item5,
     kSysItem5 + 5, false},
    {{res::kIdAdvItem5Byte2Edit, res::kIdAdvItem5Byte2Spin, 0, 100, 0.01, 100.0, 14, "s", 8}, Target::Item5,
     kSysItem5 + 2, false},
    {{res::kIdAdvItem8Byte7Edit, res::kIdAdvItem8Byte7Spin, 2, 30, 1.0, 1.0, 20, "s", 8}, Target::Item8,
     kSysItem8 + 7, false},
    {{res::kIdAdvThresholdEdit, res::kIdAdvThresholdSpin, 0, 100, 1.0, 120.0, 23, "dBu", 8}, Target::Item5,
     kSysItem5 + 3, true},
    {{res::kIdAdvLimitEdit, res::kIdAdvLimitSpin, 0, 420, 0.1, 30.0, 30, "", 8}, Target::LimitValue, 0, false},
    {{res::kIdAdvLimit2Edit, res::kIdAdvLimit2Spin, 0, 420, 0.1, 30.0, 32, "", 8}, Target::LimitValue, 0, false},
    {{res::kIdAdvAttackEdit, res::kIdAdvAttackSpin, 0, 206, 1.0, 0.0, 5, "", 8}, Target::LimitAttack, 0, false},
    {{res::kIdAdvReleaseEdit, res::kIdAdvReleaseSpin, 50, 5000, 1.0, 0.0, 6, "ms", 8}, Target::LimitRelease, 0,
     false},
};

bool IsSystemByte(Target target)
{
    return target == Target::Item5 || target == Target::Item8;
}

// What the pair's byte or the output's limiter holds; the pair shows it held to its range. Without an output
// there is no limiter, and nothing outside the range.
int StoredValue(const PairRow& row, const CKTV_OutData* out)
{
    if (IsSystemByte(row.target))
        return ReadSystemByte(row.byte);
    if (!out)
        return row.spec.min;
    std::scoped_lock lock(g_csQueue);
    switch (row.target) {
    case Target::LimitAttack: return out->GetLimitAttack();
    case Target::LimitRelease: return out->GetLimitRelease();
    default: return out->GetLimitThreshold();
    }
}

// Source n's button faces: resting and lit, by language.
std::pair<UINT, UINT> SourceFaces(int n)
{
    const UINT s = UINT(std::clamp(n, 0, kSourceOff));
    return g_nLanguage != 0 ? std::pair{3200 + s, 3210 + s} : std::pair{3220 + s, 3230 + s};
}

} // namespace

void CAdv_Seting::BindPairs()
{
    for (int i = 0; i < kPairCount; ++i) {
        const PairRow& row = kPairs[i];
        const bool limiter = !IsSystemByte(row.target);
        BindValuePair(*this, m_edit[std::size_t(i)], m_spin[std::size_t(i)], row.spec,
                      limiter ? g_fontArial14B : font());
    }
}

void CAdv_Seting::LoadValues()
{
    UpdateSourceButton();
    LoadSystemBytes({kItem8Byte5, kItem5Byte5, kItem8Byte7, kItem5Byte2, kThreshold});
    LoadAddress();
    m_btnCurveLine.SetCheck(g_nLineSet != 0);
}

void CAdv_Seting::RefreshAll()
{
    UpdateSourceButton();
    EnableLevelByByte();
    LoadSystemBytes({kItem5Byte2, kItem8Byte5, kThreshold});
    LoadAddress();
    // Every row unmarked, then the first one marked.
    m_list.SetItemState(m_list.GetSelectedItem(), 0, LVIS_SELECTED);
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        MarkRow(row, false);
    m_nRow = 0;
    SelectRow(-1);
    ShowSpeakerNames();
}

// The bytes are read under the lock, the spins set after it: a spin may ask a question.
void CAdv_Seting::LoadSystemBytes(std::initializer_list<Pair> pairs)
{
    std::array<int, kPairCount> value{};
    for (Pair pair : pairs)
        value[std::size_t(pair)] = ReadSystemByte(kPairs[pair].byte);
    const bool updating = std::exchange(m_bUpdating, true);
    for (Pair pair : pairs)
        m_spin[std::size_t(pair)].SetPos(value[std::size_t(pair)]);
    m_bUpdating = updating;
    m_nThreshold = value[kThreshold];
}

void CAdv_Seting::EnableLevelByByte()
{
    const bool on = ReadSystemByte(kSysItem5 + 4) != 0;
    m_edit[kItem8Byte5].EnableWindow(on);
    m_spin[kItem8Byte5].setEnabled(on);
}

void CAdv_Seting::OnPairCommand(Pair pair)
{
    if (m_bUpdating)
        return;
    const PairRow& row = kPairs[pair];
    // A click into the edit, or a step at the range end, leaves a value shown held to the range: nothing to write.
    const std::optional<int> given = ReadUserValue(m_spin[std::size_t(pair)], StoredValue(row, m_pOutData));
    if (!given) {
        if (!IsSystemByte(row.target))
            ClearLimitHighlights();
        return;
    }
    const int value = *given;
    if (!IsSystemByte(row.target)) {
        OnLimiterChanged(pair, value);
        return;
    }
    if (row.onlyWhenChanged) {
        if (value == m_nThreshold)
            return;
        m_nThreshold = value;
    }
    WriteSystemByte(row.byte, value);
    if (row.target == Target::Item8)
        g_bSendSys8Pending = 1;
    else if (m_pView)
        m_pView->SetSystemDataPending(TRUE);
}

// The limiter's record edits run under g_csQueue: the change pump reads the record on the worker.
void CAdv_Seting::OnLimiterChanged(Pair pair, int value)
{
    ClearLimitHighlights();
    if (!m_pOutData)
        return;
    const Target target = kPairs[pair].target;
    {
        std::scoped_lock lock(g_csQueue);
        if (target == Target::LimitValue)
            m_pOutData->SetLimitThreshold(value);
        else if (target == Target::LimitAttack)
            m_pOutData->SetLimitAttack(WORD(value));
        else
            m_pOutData->SetLimitRelease(WORD(value));
    }
    if (target != Target::LimitValue)
        return;
    // The two views of the value follow each other.
    const Pair other = pair == kLimitValue ? kLimitValue2 : kLimitValue;
    const bool updating = std::exchange(m_bUpdating, true);
    m_spin[std::size_t(other)].SetPos(value);
    m_bUpdating = updating;
    m_curve.Refresh();
}

void CAdv_Seting::ClearLimitHighlights()
{
    m_edit[kLimitValue].SetHighlight(FALSE);
    m_edit[kLimitValue2].SetHighlight(FALSE);
}

void CAdv_Seting::OnSourceButton()
{
    if (m_menuSource)
        TrackSourceMenu(*m_menuSource, m_btnSource, GetSafeHwnd());
}

// Every choice is stored and sent, the one already selected too.
void CAdv_Seting::SelectSource(int n)
{
    StoreSecondSource(n);
    UpdateSourceButton();
    if (m_pView) {
        m_pView->SendSystemCommand(2, 0);
        m_pView->NotifySourceChanged();
    }
}

void CAdv_Seting::UpdateSourceButton()
{
    int selector = 0;
    {
        std::scoped_lock lock(g_csQueue);
        selector = g_SourceTable.m_nSelector;
    }
    const auto [resting, lit] = SourceFaces(selector);
    m_btnSource.SetBitmaps(resting, lit, lit, resting, lit, lit);
    const int n = std::clamp(selector, 0, kSourceOff);
    m_cbSource.SetShownText(LocalPick(res::kSourceNameZh[n], res::kSourceNameEn[n]));
}

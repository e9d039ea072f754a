// A source's level as the user changes it: the source's controls, the record of the output the page edits (the
// change pump sends it), then, through a posted store, the preset image and the view.
#include "editors/input/MixInPutCom.h"

#include "controls/edits/HeldValue.h"
#include "editors/view/MainView.h"
#include "editors/view/ViewMessages.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"

#include <algorithm>
#include <mutex>

namespace {
constexpr int kMaxLevel = 100;
constexpr int kRestoredLevel = 100;
// The area left of the sources that a selected source repaints.
const QRect kSelectionArea(10, 20, 70, 428);

std::size_t IndexOf(const MixSource& s)
{
    return std::size_t(s.number - 1);
}

// The level the record holds; without a record, a level inside the range: nothing is held.
int StoredLevel(const CKTV_OutData* out, const MixSource& s)
{
    if (!out)
        return 0;
    std::scoped_lock lock(g_csQueue);
    return out->GetMixLevel(s.slot);
}
} // namespace

void CMixInPutCom::SetRecordLevel(const MixSource& s, int level)
{
    if (!m_pOutData)
        return;
    std::scoped_lock lock(g_csQueue);
    m_pOutData->SetMixLevel(s.slot, BYTE(level));
}

// The output and source go by value: a later change cannot alter what an earlier one reports.
void CMixInPutCom::PostLevelStore(const MixSource& s, int level)
{
    m_MixNotice.nSource = s.number;
    platform::PostMessage(GetSafeHwnd(), WM_MIX_LEVEL_STORE, MixLevelNotice(m_MixNotice.nChannel, s.number), level);
}

void CMixInPutCom::ApplyLevel(const MixSource& s, int level, bool showOnOff)
{
    const std::size_t i = IndexOf(s);
    m_nCurLevel = level;
    m_nLevel[i] = level;
    m_spinLevel[i].SetPos(level);
    if (showOnOff)
        ShowLevel(s, level);
    else
        ShowLevelValue(s, level);
    SetRecordLevel(s, level);
    PostLevelStore(s, level);
}

// A click on the thumb, or a step at the range end, reports the level shown, which may be the record's held to the
// range: that is not the user's to write.
void CMixInPutCom::ApplyChangedLevel(const MixSource& s, int level, bool showOnOff)
{
    if (!ShowsHeldRecord(m_spinLevel[IndexOf(s)], level, StoredLevel(m_pOutData, s)))
        ApplyLevel(s, level, showOnOff);
}

void CMixInPutCom::OnSliderMoved(UINT id)
{
    const MixSource* s = FindMixSourceByControl(id);
    if (s && s->fader == id)
        ApplyChangedLevel(*s, std::clamp(m_sliderLevel[IndexOf(*s)].GetPos(), 0, kMaxLevel), true);
}

void CMixInPutCom::OnSliderMoving(UINT id)
{
    OnSliderMoved(id);
}

void CMixInPutCom::OnLevelCommitted(const MixSource& s)
{
    platform::PostMessage(GetSafeHwnd(), WM_MIX_SOURCE_SELECTED, WPARAM(s.number), 0);
    // A click into the edit selects the source; only a level the user gave is written.
    if (const std::optional<int> level = ReadUserValue(m_spinLevel[IndexOf(s)], StoredLevel(m_pOutData, s)))
        ApplyLevel(s, std::clamp(*level, 0, kMaxLevel), true);
}

void CMixInPutCom::OnSpinStepped(const MixSource& s)
{
    ApplyChangedLevel(s, m_spinLevel[IndexOf(s)].ReadBuddyValue(), true);
}

// The step buttons leave the on/off button and the lamp as they were.
void CMixInPutCom::OnStep(const MixSource& s, int delta)
{
    ApplyChangedLevel(s, std::clamp(m_spinLevel[IndexOf(s)].ReadBuddyValue() + delta, 0, kMaxLevel), false);
}

// The display face follows too, so a later switch of the input source shows the level the record holds.
void CMixInPutCom::OnSourceOnOff(int source)
{
    if (source < 1 || source > kMixSourceCount)
        return;
    const MixSource& s = kMixSources[std::size_t(source - 1)];
    const std::size_t i = IndexOf(s);
    int level = 0;
    if (m_btnMute[i].GetCheck()) {
        m_nLevel[i] = m_spinLevel[i].ReadBuddyValue();
    } else {
        if (m_nLevel[i] == 0)
            m_nLevel[i] = kRestoredLevel;
        level = m_nLevel[i];
    }
    m_spinLevel[i].SetPos(level);
    ShowLevel(s, level);
    SetRecordLevel(s, level);
}

void CMixInPutCom::OnMixLevelStore(WPARAM notice, LPARAM level)
{
    const int output = MixNoticeOutput(notice), source = MixNoticeSource(notice);
    if (output < kOutputCount && source >= 1 && source <= kMixSourceCount) {
        std::scoped_lock lock(g_csQueue);
        g_PresetImage[kOutputBlockOffset(output) + kMixSources[std::size_t(source - 1)].blockByte] = BYTE(level & 0xFF);
    }
    if (m_pView)
        platform::PostMessage(m_pView->ViewHwnd(), WM_MIX_LEVEL_CHANGED, notice, level);
}

void CMixInPutCom::OnMixSourceSelected(WPARAM)
{
    update(kSelectionArea);
}

void CMixInPutCom::OnMixSelectRequest(WPARAM wParam, LPARAM lParam)
{
    if (m_pView)
        platform::PostMessage(m_pView->ViewHwnd(), WM_MIX_SELECT_CHANNEL, wParam, lParam);
}

// The delays of the speaker positions: typed and stepped delays, distance steps that carry over to the other
// members of a linked speaker group, the group links, the unit and the position buttons.
#include "editors/output/Level_Delay_Dlg.h"

#include "controls/edits/HeldValue.h"
#include "editors/output/LevelDelayGroups.h"
#include "model/filters/ValueTables.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "model/speakers/SpeakerType.h"

#include <algorithm>
#include <mutex>

using namespace level_delay;

void CLevel_Delay_Dlg::OnDelayEdit(int k)
{
    CNumSpin& spin = m_spinDelay[std::size_t(k)];
    const int out = spin.GetUserData();
    // A position no output stands on edits nothing.
    if (out < 0 || out >= kOutputCount || m_outCtl[std::size_t(out)].spin != &spin)
        return;
    m_nSelOut = out;
    CKTV_OutData& record = *m_pData->GetOutData(out);
    int stored = 0;
    {
        std::scoped_lock lock(g_csQueue);
        stored = record.GetDelay();
    }
    // A click into the edit, or a step at the range end, writes nothing when the delay shows held to the range.
    const std::optional<int> v = ReadUserValue(spin, stored);
    m_nDelay = spin.GetPos();
    if (v) {
        std::scoped_lock lock(g_csQueue);
        if (record.GetDelay() != *v)
            record.SetDelay(WORD(*v));
    }
    SetCurrentOutput(out);
}

void CLevel_Delay_Dlg::OnDistanceStep(UINT spinId, int step)
{
    if (spinId < 6020 || spinId >= 6020 + UINT(kDelaySlots) || !m_pData)
        return;
    m_nSelOut = m_spinDelay[spinId - 6020].GetUserData();
    if (m_nSelOut < 0 || m_nSelOut >= kOutputCount)
        return;
    const Group group = GroupOfCode(SafeCode(SpeakerCodeOfOutput(m_nSelOut)));
    if (group == Group::None)
        return;
    const GroupFields& g = GroupTable()[std::size_t(group)];
    if (g_SpeakerSummary.*g.flag != 1)
        return;
    for (int o : g_SpeakerSummary.*g.outputs)
        if (o >= 0 && o < kOutputCount && o != m_nSelOut)
            StepOutputDelay(o, step);
}

// The step applies to the member's own delay (its record), so the members keep their differences.
void CLevel_Delay_Dlg::StepOutputDelay(int nOut, int nStep)
{
    CNumSpin* spin = m_outCtl[std::size_t(nOut)].spin;
    if (!spin)
        return;
    const int maximum = g_bSampleRate96k ? 1920 : 960;
    bool changed = false;
    int d = 0;
    {
        std::scoped_lock lock(g_csQueue);
        CKTV_OutData& record = *m_pData->GetOutData(nOut);
        d = record.GetDelay();
        switch (spin->GetBuddyType()) {
        case 1: d = StepDelayByCm(d, nStep); break;
        case 2: d = StepDelayByInch(d, nStep); break;
        default: d += nStep; break;
        }
        d = std::clamp(d, 0, maximum);
        if (d != record.GetDelay()) {
            record.SetDelay(WORD(d));
            changed = true;
        }
    }
    if (changed)
        spin->SetPos(d);
}

void CLevel_Delay_Dlg::OnGroupLink(UINT id)
{
    for (const GroupFields& g : GroupTable()) {
        if (std::find(g.buttons.begin(), g.buttons.end(), id) == g.buttons.end())
            continue;
        int& flag = g_SpeakerSummary.*g.flag;
        flag = flag == 0 ? 1 : 0;
        SetGroupReadOnly(g_SpeakerSummary.*g.outputs, flag);
        const UINT shown = g.kind ? ShownGroupButton(g) : id;
        if (shown)
            GroupButtonById(shown).SetCheck(flag);
        break;
    }
    SetCurrentOutput(-1);
}

void CLevel_Delay_Dlg::OnUnitButton(int unit)
{
    if (unit == 1 && g_nLevelDelayUnit == 1)
        return;
    SetDelayUnit(unit);
    SetCurrentOutput(-1);
}

void CLevel_Delay_Dlg::OnPositionButton(UINT id)
{
    for (const OutputControls& entry : m_outCtl) {
        if (!entry.button || entry.button != &m_btnPosition[id - 6040])
            continue;
        SetCurrentOutput(entry.spin->GetUserData());
        entry.edit->setFocus(Qt::OtherFocusReason);
    }
}

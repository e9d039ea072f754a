// The current output's delay (in steps of the sample rate, shown in ms, cm or inch) and its hidden views, the
// distance steps that would move a speaker group's other outputs with it, and the hidden limiter edits. Every
// write goes to the current output only.
#include "editors/output/OutputDlg.h"

#include "controls/edits/HeldValue.h"
#include "editors/output/DelayUnit.h"
#include "model/filters/ValueTables.h"
#include "model/image/ByteOrder.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_OutData.h"
#include "model/records/ViewState.h"
#include "model/speakers/SpeakerSummary.h"
#include "model/speakers/SpeakerType.h"

#include <algorithm>
#include <mutex>

namespace {

constexpr UINT kMsViewSpin = 4013, kCmViewSpin = 4014, kInchViewSpin = 4015;

int DelayLimit() { return g_bSampleRate96k ? 1920 : 960; }

// The speaker groups of the summary by their codes: its flag (1 = the group's outputs move together) and
// outputs.
struct SummaryGroup {
    int firstCode, lastCode;
    int CSpeakerSummary::*way;
    int (CSpeakerSummary::*outputs)[kOutputCount];
};
constexpr SummaryGroup kSummaryGroups[] = {
    {1, 5, &CSpeakerSummary::m_nFrontLeftWay, &CSpeakerSummary::m_nFrontLeftOut},
    {7, 11, &CSpeakerSummary::m_nFrontRightWay, &CSpeakerSummary::m_nFrontRightOut},
    {13, 14, &CSpeakerSummary::m_nRearLeftWay, &CSpeakerSummary::m_nRearLeftOut},
    {16, 17, &CSpeakerSummary::m_nRearRightWay, &CSpeakerSummary::m_nRearRightOut},
    {19, 20, &CSpeakerSummary::m_nCentreWay, &CSpeakerSummary::m_nCentreOut},
    {22, 23, &CSpeakerSummary::m_nSubWay, &CSpeakerSummary::m_nSubOut},
};

const SummaryGroup* GroupOfCode(int code)
{
    for (const SummaryGroup& g : kSummaryGroups)
        if (code >= g.firstCode && code <= g.lastCode)
            return &g;
    return nullptr;
}

} // namespace

void COutputDlg::WriteDelay(int v)
{
    CKTV_OutData& out = *CurrentOutput();
    std::scoped_lock lock(g_csQueue);
    if (v != out.GetDelay())
        out.SetDelay(WORD(v));
}

void COutputDlg::OnDelayChanged()
{
    if (m_bUpdating)
        return;
    const int recorded = CurrentOutput()->GetDelay();
    const std::optional<int> v = ReadUserValue(m_spinDelay, recorded);
    if (!v || *v == recorded || !SpinTakes(m_spinDelay, *v))
        return;
    WriteDelay(*v);
}

// An arrow step at the range end leaves the delay shown, which may be the record's held to the range.
void COutputDlg::OnDelaySpin()
{
    if (!m_bUpdating && !ShowsHeldRecord(m_spinDelay, m_spinDelay.GetPos(), CurrentOutput()->GetDelay()))
        WriteDelay(m_spinDelay.GetPos());
}

void COutputDlg::OnDelayUnitSelected(int sel)
{
    if (sel < 0 || sel > 2)
        return;
    m_editDelay.SetValueType(sel);
    m_editDelay.ShowValue();
    g_nDelayUnit = sel;
}

// The hidden selector's choice 1-3 shows the delay in ms, cm or inch without changing the page's unit.
void COutputDlg::OnDelayUnitChoice(int choice)
{
    if (choice < 1 || choice > 3)
        return;
    m_editDelay.SetValueType(choice - 1);
    m_editDelay.ShowValue();
}

// One of the hidden ms, cm and inch views changed: the other two follow.
void COutputDlg::OnDelayViewChanged(int view)
{
    if (m_bUpdating)
        return;
    const int v = m_spinDelayViews[std::size_t(view)].ReadBuddyValue();
    for (int k = 0; k < int(m_spinDelayViews.size()); ++k)
        if (k != view && !SpinTakes(m_spinDelayViews[std::size_t(k)], v))
            return;
    WriteDelay(v);
}

// The mode table keeps four groups of one value per output; its byte 96 names the group in use.
void COutputDlg::LoadModeDelay()
{
    constexpr int kGroupCount = 4, kGroupBytes = 2 * kOutputCount;
    int v = 0;
    {
        std::scoped_lock lock(g_csQueue); // the worker files the device's mode table
        const int group = g_ModeTable[kModeTableGroup];
        if (group >= kGroupCount)
            return;
        v = GetU16(g_ModeTable + group * kGroupBytes + 2 * std::clamp(g_nCurOutCh, 0, kOutputCount - 1));
    }
    for (CNumSpin& spin : m_spinDelayViews)
        if (!SpinTakes(spin, v))
            return;
}

// A distance step of a hidden view moves the other outputs of the current output's speaker group when the
// group is marked as moving together.
void COutputDlg::OnDistanceStep(UINT spinId, int step)
{
    const SummaryGroup* group = GroupOfCode(SpeakerCodeOfOutput(g_nCurOutCh));
    if (!group || g_SpeakerSummary.*group->way != 1)
        return;
    for (int output : g_SpeakerSummary.*group->outputs)
        if (output >= 0 && output < kOutputCount && output != g_nCurOutCh)
            StepGroupDelay(output, spinId, step);
}

void COutputDlg::StepGroupDelay(int output, UINT spinId, int step)
{
    CKTV_OutData* out = m_outputs[std::size_t(output)];
    if (!out)
        return;
    const int d = out->GetDelay();
    int next = d;
    switch (spinId) {
    case kMsViewSpin: next = d + step; break;
    case kCmViewSpin: next = StepDelayByCm(d, step); break;
    case kInchViewSpin: next = StepDelayByInch(d, step); break;
    default: return;
    }
    next = std::clamp(next, 0, DelayLimit());
    std::scoped_lock lock(g_csQueue);
    if (next != d)
        out->SetDelay(WORD(next));
}

// The hidden limiter attack and release: an edit or its spin, the other one following.
void COutputDlg::OnLimiterChanged(bool attack, bool fromSpin)
{
    if (m_bUpdating)
        return;
    CNumEdit& edit = attack ? m_editAttack : m_editRelease;
    CNumSpin& spin = attack ? m_spinAttack : m_spinRelease;
    CKTV_OutData& out = *CurrentOutput();
    const int v = fromSpin ? spin.GetPos() : edit.GetValue();
    if (v == (attack ? out.GetLimitAttack() : out.GetLimitRelease()))
        return;
    edit.SetValue(v);
    if (!SpinTakes(spin, v))
        return;
    std::scoped_lock lock(g_csQueue);
    attack ? out.SetLimitAttack(WORD(v)) : out.SetLimitRelease(WORD(v));
}

// Link groups applied to the outputs: the joint debug settings' groups (the source output copied onto the other
// members while the device has them switched off), a paste of one output onto another, and the source's values
// shown on the strips of its group.
#include "editors/output/OutputDlg.h"

#include "editors/view/MainView.h"
#include "editors/view/OutputStrip.h"
#include "model/image/QueueLock.h"
#include "model/records/FrameRequest.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"
#include "model/records/RecordFlags.h"
#include "model/speakers/SpeakerPairs.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

bool InMask(int mask, int output) { return (mask >> output) & 1; }

// The routing toggles a link group's strips show: mix slots 0-5 as toggles 1-6.
constexpr int kShownMixSlots = 6;

} // namespace

void COutputDlg::SetView(IMainView* view)
{
    m_pView = view;
    for (auto& strip : m_strips)
        strip->SetView(view);
}

void COutputDlg::OnKeyPaste(int source, int target)
{
    if (m_pView)
        m_pView->PasteOutputChannel(source, target);
    RefreshChannel();
}

// The members of source's mask switched off before a copy (their states kept) and back on after it; each
// switch queued at once as the member's block 31. Only while the records' changes go to a device.
void COutputDlg::MuteGroupForCopy(int source, BOOL mute)
{
    if (!g_bRecordChanges || source < 0 || source >= kOutputCount)
        return;
    const int mask = m_strips[std::size_t(source)]->GetLinkMask();
    std::scoped_lock lock(g_csQueue);
    for (int i = 0; i < kOutputCount; ++i) {
        CKTV_OutData* out = m_outputs[std::size_t(i)];
        if (!InMask(mask, i) || !out)
            continue;
        if (mute) {
            m_nSavedOnOff[std::size_t(i)] = out->GetOnOff();
            out->SetOnOff(0);
        } else {
            out->SetOnOff(BYTE(m_nSavedOnOff[std::size_t(i)]));
        }
        out->SetBasicDirty(0);
        if (const auto request = out->StoreBasicBlock(TRUE); request && m_pView)
            m_pView->QueueRequestedFrame(*request);
    }
}

void COutputDlg::CopyToGroup(int source)
{
    for (int i : LinkPartners(source)) {
        if (m_pView)
            m_pView->CopyOutputChannel(source, i);
        g_bLRLinked = 1;
    }
}

void COutputDlg::OnApplyLinkGroups(int source)
{
    if (source < 0 || source >= kOutputCount)
        return;
    for (int i = 0; i < kOutputCount; ++i)
        g_LinkGroupTable[i] = m_strips[std::size_t(i)]->GetLinkMask();
    const int mask = m_strips[std::size_t(source)]->GetLinkMask();
    std::scoped_lock lock(g_csQueue);
    MuteGroupForCopy(source, TRUE);
    CopyToGroup(source);
    MuteGroupForCopy(source, FALSE);
    ShowGroupOnStrips(source, mask);
}

// The view's strips of mask: one link-button state for all (checked when any was), and source's level, delay,
// on/off, polarity and first six mix slots (as routing toggles) handed to the others.
void COutputDlg::ShowGroupOnStrips(int source, int mask)
{
    if (!m_pView || source < 0 || source >= kOutputCount || !m_outputs[std::size_t(source)])
        return;
    std::vector<IOutputStrip*> strips;
    for (int i = 0; i < kOutputCount; ++i)
        if (IOutputStrip* strip = InMask(mask, i) ? m_pView->OutputStrip(i) : nullptr)
            strips.push_back(strip);
    const bool anyChecked = std::any_of(strips.begin(), strips.end(), [](IOutputStrip* s) { return s->GetLinkCheck(); });
    const CKTV_OutData& from = *m_outputs[std::size_t(source)];
    for (IOutputStrip* strip : strips) {
        strip->SetLinkCheck(anyChecked);
        if (strip == m_pView->OutputStrip(source))
            continue;
        strip->SetGain(from.GetGain());
        strip->ShowDelay(from.GetDelay());
        strip->ShowOnOff(from.GetOnOff());
        strip->ShowPolarity(from.GetPolarity());
        for (int k = 1; k <= kShownMixSlots; ++k)
            strip->SetRoute(k, from.GetMixLevel(k - 1) != 0);
    }
}

BOOL COutputDlg::HasLinkedOutputs(int output) const
{
    if (output < 0 || output >= kOutputCount)
        return FALSE;
    return (m_strips[std::size_t(output)]->GetLinkMask() & ~(1 << output)) != 0;
}

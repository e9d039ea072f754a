// Direct edits of any output's record by index, outside the page's own handlers: gain, mix slots and on/off, and
// the item 31 changed flags of all outputs. Each record write happens under g_csQueue.
#include "editors/output/OutputDlg.h"

#include "model/image/QueueLock.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"

#include <mutex>

namespace {

bool IsOutput(int output) { return output >= 0 && output < kOutputCount; }

} // namespace

void COutputDlg::SetChannelGain(int output, int gain)
{
    if (!IsOutput(output) || !m_outputs[std::size_t(output)])
        return;
    CKTV_OutData& out = *m_outputs[std::size_t(output)];
    {
        std::scoped_lock lock(g_csQueue);
        if (out.GetGain() != gain) {
            out.SetGain(WORD(gain));
            out.SetOnOff(1);
        }
    }
    for (int i : LinkPartners(output))
        m_strips[std::size_t(i)]->SetGain(out.GetGain());
}

void COutputDlg::SetChannelMixLevel(int slot, int output, BOOL on)
{
    if (slot < 0 || slot >= int(m_nMixLevelOn.size()) || !IsOutput(output) || !m_outputs[std::size_t(output)])
        return;
    std::scoped_lock lock(g_csQueue);
    m_outputs[std::size_t(output)]->SetMixLevel(slot, on ? m_nMixLevelOn[std::size_t(slot)] : 0);
}

void COutputDlg::ToggleChannelOnOff(int output)
{
    if (!IsOutput(output) || !m_outputs[std::size_t(output)])
        return;
    CKTV_OutData& out = *m_outputs[std::size_t(output)];
    std::scoped_lock lock(g_csQueue);
    out.SetOnOff(out.GetOnOff() ? 0 : 1);
}

// Reads every output's on/off byte; nothing is changed.
void COutputDlg::ReadAllOnOff()
{
    for (const CKTV_OutData* out : m_outputs)
        if (out)
            m_nScratchOnOff = out->GetOnOff();
}

void COutputDlg::MarkAllBasicDirty()
{
    std::scoped_lock lock(g_csQueue);
    for (CKTV_OutData* out : m_outputs)
        if (out)
            out->SetBasicDirty(1);
}

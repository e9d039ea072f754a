// Outputs edited together: the strips' link buttons kept in step with a link group, and the left/right link of
// outputs with mirror speaker positions.
#include "app/view/HMT512View.h"

#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"

void CHMT512View::SyncLinkButtons(int channel, int group)
{
    if (channel < 0 || channel >= kOutputCount)
        return;
    const auto strip = [this](int i) { return m_pages.strips[std::size_t(i)].get(); };
    bool any = false;
    for (int i = 0; i < kOutputCount; ++i)
        if (g_LinkGroupTable[i] == group && strip(i) && strip(i)->GetChannelCheck())
            any = true;
    const WORD gain = m_pData->GetOutData(channel)->GetGain();
    for (int i = 0; i < kOutputCount; ++i) {
        if (g_LinkGroupTable[i] != group || !strip(i))
            continue;
        strip(i)->SetChannelCheck(any);
        if (i != channel)
            strip(i)->SetGain(gain);
    }
}

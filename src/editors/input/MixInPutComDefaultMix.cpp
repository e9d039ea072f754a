// The default levels of a speaker role into an output's record and, when the page shows that output, the page.
#include "editors/input/DefaultMix.h"
#include "editors/input/MixInPutCom.h"

#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"

#include <mutex>

namespace {
constexpr int kInputSourceByte = kSysItem2;
} // namespace

// Only the controls of the output whose record the page edits take the defaults, so they never show another
// output's levels. The faces end as the input source's layout has them.
void CMixInPutCom::ApplyDefaultMix(int nChannel, int nSpeakerCode)
{
    if (!m_pKtvData || nChannel < 0 || nChannel >= kOutputCount)
        return;
    const MixLevels levels = DefaultMixLevels(nSpeakerCode);
    int inputSource = 0;
    {
        std::scoped_lock lock(g_csQueue);
        CKTV_OutData& record = *m_pKtvData->GetOutData(nChannel);
        for (const MixSource& s : kMixSources)
            record.SetMixLevel(s.slot, BYTE(levels[std::size_t(s.number - 1)]));
        inputSource = g_SystemBlock[kInputSourceByte];
    }
    if (!m_pOutData || nChannel != m_MixNotice.nChannel)
        return;
    m_nLevel = levels;
    for (const MixSource& s : kMixSources) {
        const int level = levels[std::size_t(s.number - 1)];
        m_spinLevel[std::size_t(s.number - 1)].SetPos(level);
        ShowLevel(s, level);
    }
    LayoutForSource(inputSource);
}

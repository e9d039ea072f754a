// Loading the current output's sixteen levels into the mixing page.
#include "editors/input/MixInPutCom.h"

#include "editors/view/MainView.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/ViewState.h"

#include <QLabel>

#include <algorithm>
#include <mutex>

void CMixInPutCom::ShowLevel(const MixSource& s, int level)
{
    ShowLevelValue(s, level);
    ShowOnOff(s, level);
}

void CMixInPutCom::ShowLevelValue(const MixSource& s, int level)
{
    const std::size_t i = std::size_t(s.number - 1);
    m_editLevel[i].SetValue(level);
    m_sliderLevel[i].SetPos(level);
    m_sliderMeter[i].SetPos(level);
    if (QLabel* label = m_staticLevel[i])
        label->setText(m_editLevel[i].text());
}

void CMixInPutCom::ShowOnOff(const MixSource& s, int level)
{
    const std::size_t i = std::size_t(s.number - 1);
    m_btnMute[i].SetCheck(level != 0);
    const UINT lamp = level != 0 ? kLampOn : kLampOff;
    m_btnLamp[i].SetBitmaps(lamp, lamp, lamp);
}

// A stored level above 100 makes the spin ask whether to restore the default data. Every source is loaded all
// the same, each showing at most 100, so that no control keeps another output's level; a Yes then tells the
// device that a parameter was edited and stops the caller's refresh.
BOOL CMixInPutCom::RefreshChannel()
{
    if (!m_pKtvData)
        return TRUE;
    std::array<int, kMixSourceCount> stored{};
    {
        std::scoped_lock lock(g_csQueue);
        m_pOutData = m_pKtvData->GetOutData(g_nCurOutCh);
        m_MixNotice.nChannel = g_nCurOutCh;
        for (const MixSource& s : kMixSources)
            stored[std::size_t(s.number - 1)] = m_pOutData->GetMixLevel(s.slot);
    }
    bool refused = false;
    for (const MixSource& s : kMixSources) {
        const std::size_t i = std::size_t(s.number - 1);
        CNumSpin& spin = m_spinLevel[i];
        // After a refusal the rest are clamped first: one question per refresh.
        const int level = refused ? std::clamp(stored[i], 0, 100) : stored[i];
        if (!spin.SetPos(level))
            refused = true;
        m_nLevel[i] = spin.GetPos();
        ShowLevel(s, spin.GetPos());
    }
    if (!refused)
        return TRUE;
    if (m_pView)
        m_pView->NotifyParamEdited();
    return FALSE;
}

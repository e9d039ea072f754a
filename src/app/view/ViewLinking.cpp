// Outputs edited together: link groups marked on the strips and the output page, the strips' link buttons kept in
// step, and the left/right link of outputs with mirror speaker positions. The link flag travels in output 0's lock
// record (item 36), which the change pump sends once the record's name is marked changed.
#include "app/view/HMT512View.h"

#include "app/view/ViewIds.h"
#include "editors/view/ViewMessages.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"
#include "model/records/ViewState.h"
#include "model/speakers/SpeakerPairs.h"
#include "model/speakers/SpeakerType.h"
#include "platform/AppTitle.h"
#include "platform/MessageBoxService.h"

#include <mutex>

// Any nonzero value is stored as 1. Only the image changes; MarkLockRecordChanged must follow
// before the device gets the new flag.
void CHMT512View::SetImageLRLinkFlag(int linked)
{
    std::scoped_lock lock(g_csQueue);
    g_PresetImage[kLockRecordOffset + kLockLRLinkFlag] = linked ? 1 : 0;
}

// The name write serves as the change mark that gets output 0's record, and with it the link flag,
// sent.
void CHMT512View::MarkLockRecordChanged()
{
    std::scoped_lock lock(g_csQueue);
    m_pData->GetOutData(0)->SetName(g_strAppTitle);
}

// The index is not checked: callers pass 0 to kOutputCount-1.
void CHMT512View::MarkStrip(int output, BOOL mark)
{
    if (IOutputStrip* strip = m_pages.strips[std::size_t(output)].get()) {
        strip->SetChannelCheck(mark);
        strip->SetHighlight(mark);
    }
}

void CHMT512View::UnmarkOtherStrips()
{
    for (int i = 0; i < kOutputCount; ++i)
        if (i != g_nCurOutCh)
            MarkStrip(i, FALSE);
}

void CHMT512View::EnableSpeakerButtons(BOOL enable)
{
    for (auto& strip : m_pages.strips)
        if (strip)
            strip->EnableSpeakerButton(enable);
}

// Marks each other output whose group entry equals output's and checks its speaker button on the
// page. Example: entries {0, 0, 2, ...} and output 0 mark output 1 only. Strips are marked even
// without a page.
void CHMT512View::MarkLinkedOutputs(int output)
{
    if (output < 0 || output >= kOutputCount)
        return;
    for (int i = 0; i < kOutputCount; ++i) {
        if (i == output || g_LinkGroupTable[i] != g_LinkGroupTable[output])
            continue;
        MarkStrip(i, TRUE);
        if (m_pages.output) {
            m_pages.output->RefreshGraph();
            m_pages.output->CheckSpeakerButton(SpeakerCodeOfOutput(i), TRUE);
        }
    }
}

// Unlike MarkLinkedOutputs, strip marks stay, and without a page nothing happens: only the
// partners' speaker buttons are unchecked.
void CHMT512View::UnmarkLinkedOutputs(int output)
{
    if (output < 0 || output >= kOutputCount || !m_pages.output)
        return;
    for (int i = 0; i < kOutputCount; ++i) {
        if (i == output || g_LinkGroupTable[i] != g_LinkGroupTable[output])
            continue;
        m_pages.output->RefreshGraph();
        m_pages.output->CheckSpeakerButton(SpeakerCodeOfOutput(i), FALSE);
    }
}

// Group is matched against table entries, not against channel's own entry. Example: group 2 holds
// outputs 2 and 3 and only strip 3 is checked: both end checked; with none checked, all end
// unchecked.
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

// Direction 0 makes each used pair's first output the source, any other value the second; the
// target takes the source's index as its group entry and takes its channel. TRUE when at least one
// pair was used.
BOOL CHMT512View::LinkLRPairs(int direction)
{
    std::scoped_lock lock(g_csQueue);
    BOOL any = FALSE;
    for (const LRPair& pair : g_LRPairTable) {
        if (!pair.m_nUsed)
            continue;
        const int source = direction == 0 ? pair.m_nFirst : pair.m_nSecond;
        const int target = direction == 0 ? pair.m_nSecond : pair.m_nFirst;
        g_LinkGroupTable[target] = source;
        CopyOutputChannel(source, target);
        any = TRUE;
    }
    return any;
}

// Runs after every load of the records and every link change. With ApplyLinkModeToStrips it calls itself back
// at most once: the mode flag is set before the call and tested there.
void CHMT512View::ApplyLRLinkState()
{
    // Called before InitLinkGroups, so the buttons cleared are those of the group the current
    // output has had until now.
    UnmarkLinkedOutputs(g_nCurOutCh);
    {
        std::scoped_lock lock(g_csQueue);
        m_pData->InitLinkGroups();
    }
    if (g_bLRLinked) {
        if (!g_bLRLinkMode) {
            g_bLRLinkMode = 1;
            m_btnLink.SetCheck(TRUE);
            ApplyLinkModeToStrips();
        }
        // A reload always links first to second, whatever direction the user chose. Only the image
        // flag is set below; the lock record is not marked changed, so nothing is queued for the
        // device.
        if (BuildLRPairs())
            LinkLRPairs(0);
        SetImageLRLinkFlag(1);
        MarkLinkedOutputs(g_nCurOutCh);
        m_btnLink.SetCheck(TRUE);
        return;
    }
    g_bLRLinkMode = 0;
    EnableSpeakerButtons(TRUE);
    m_btnLink.SetCheck(FALSE);
    if (m_pages.output)
        m_pages.output->RefreshGraph();
    UnmarkOtherStrips();
}

// With the mode on, speaker buttons are disabled, and a current output without a position gives
// way to the first output that has one. Example: output 0 current, outputs 0 to 2 without a
// position, output 3 with one: a selection of output 3 is posted.
void CHMT512View::ApplyLinkModeToStrips()
{
    if (!g_bLRLinkMode) {
        EnableSpeakerButtons(TRUE);
        ApplyLRLinkState();
        return;
    }
    EnableSpeakerButtons(FALSE);
    if (SpeakerCodeOfOutput(g_nCurOutCh) != kSpeakerNone)
        return;
    // Posted, not called: the selection runs once this link step has finished.
    for (int i = 0; i < kOutputCount; ++i)
        if (SpeakerCodeOfOutput(i) != kSpeakerNone) {
            platform::PostMessage(GetSafeHwnd(), WM_SELECT_OUT_CHANNEL, WPARAM(i), 0);
            return;
        }
}

void CHMT512View::OnLinkButton()
{
    // Both flags are cleared before ApplyLinkModeToStrips, so every state call that follows takes
    // the unlinked branch.
    if (g_bLRLinked) {
        m_btnLink.SetCheck(FALSE);
        g_bLRLinked = 0;
        SetImageLRLinkFlag(0);
        MarkLockRecordChanged();
        g_bLRLinkMode = 0;
        ApplyLinkModeToStrips();
        ApplyLRLinkState();
        UnmarkOtherStrips();
        return;
    }
    if (!FindLRPairs()) {
        PromptBox(QStringLiteral("没有左右通道可以联调!"), QStringLiteral("No link L&R output !"));
        return;
    }
    int direction = 0;
    if (!m_pages.dialogs.lrLink || m_pages.dialogs.lrLink(direction) != platform::IDOK)
        return;
    if (!g_bLRLinkMode) {
        g_bLRLinkMode = 1;
        m_btnLink.SetCheck(TRUE);
        ApplyLinkModeToStrips();
    }
    // LinkLRPairs runs only after BuildLRPairs succeeds; if either fails, the page reads the pair
    // sources itself. The flags below are set either way.
    if (BuildLRPairs() && LinkLRPairs(direction))
        RefreshPages();
    else if (m_pages.output)
        m_pages.output->ReadLRPairSources(direction);
    g_bLRLinked = 1;
    SetImageLRLinkFlag(1);
    MarkLockRecordChanged();
    MarkLinkedOutputs(g_nCurOutCh);
}

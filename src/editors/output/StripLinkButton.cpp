// The strip's link button and link-group menu: the link button works on the main view's strips, the menu on the
// output page's own strips and their masks.
#include "editors/output/OutRoute_Dlg.h"
#include "editors/output/StripLinkGroups.h"
#include "editors/view/MainView.h"
#include "editors/view/OutputPage.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"
#include "model/records/ViewState.h"
#include "model/speakers/SpeakerPairs.h"
#include "platform/Language.h"

#include <mutex>

namespace {

// The menu commands look at the first eight outputs only.
constexpr int kMenuOutputs = 8;

// Lets CStripLinkButton work on the main view's strips: an output without a strip reads as
// unchecked, and writes to it are ignored.
class ViewLinkButtonHost : public ILinkButtonHost {
public:
    explicit ViewLinkButtonHost(IMainView& view) : m_view(view) {}

    BOOL IsLinkChecked(int output) const override
    {
        const IOutputStrip* strip = m_view.OutputStrip(output);
        return strip ? strip->GetLinkCheck() : FALSE;
    }
    void SetLinkChecked(int output, BOOL check) override
    {
        if (IOutputStrip* strip = m_view.OutputStrip(output))
            strip->SetLinkCheck(check);
    }
    void ShowGroupFace(int output, int slot) override
    {
        if (IOutputStrip* strip = m_view.OutputStrip(output))
            strip->SetLinkCheckedBitmap(strip->GroupBitmap(slot + 1, g_nLanguage != 0));
    }
    BOOL IsChannelChecked(int output) const override
    {
        const IOutputStrip* strip = m_view.OutputStrip(output);
        return strip ? strip->GetChannelCheck() : FALSE;
    }
    void SetChannelCheck(int output, BOOL check) override
    {
        if (IOutputStrip* strip = m_view.OutputStrip(output))
            strip->SetChannelCheck(check);
    }
    // The page is refreshed once the step is over (FinishRefresh), outside g_csQueue: a refresh may ask a question.
    void MakeCurrent(int output) override
    {
        g_nCurOutCh = output;
        m_bRefreshPage = true;
    }
    void FinishRefresh()
    {
        // Does nothing unless MakeCurrent ran during the step.
        if (!m_bRefreshPage)
            return;
        if (IOutputPage* page = m_view.OutputPage())
            page->RefreshChannel();
        m_view.RedrawStripArea();
    }
    void CopyFrom(int source, int output, int groupValue) override
    {
        IOutputPage* page = m_view.OutputPage();
        // The source's group is muted only for the copy and unmuted right after it, before the
        // link buttons are synced and g_bLRLinked is set.
        if (page)
            page->MuteGroupForCopy(source, TRUE);
        m_view.CopyOutputChannel(source, output);
        if (page)
            page->MuteGroupForCopy(source, FALSE);
        m_view.SyncLinkButtons(source, groupValue);
        g_bLRLinked = 1;
        if (page)
            page->RefreshGraph();
    }
    void WriteLinkByte(int output, BYTE value) override
    {
        std::scoped_lock lock(g_csQueue);
        // The byte sits in the output's block, inside the mix-limiter item, at the link-byte
        // offset; the limiter is then marked dirty in the record tree so it is sent.
        g_PresetImage[kOutputBlockOffset(output) + kOutItemMixLimiter * kItemSize + kOutLimiterLinkByte] = value;
        if (CKTV_Data* tree = m_view.RecordTree())
            tree->GetOutData(output)->SetLimiterDirty(TRUE);
    }

private:
    IMainView& m_view;
    bool m_bRefreshPage = false;
};

} // namespace

void COutRoute_Dlg::OnLinkButtonMouse(WPARAM mouse)
{
    if (!m_pView)
        return;
    // The host outlives the locked block, so FinishRefresh still sees whether MakeCurrent was
    // called.
    ViewLinkButtonHost host(*m_pView);
    {
        std::scoped_lock lock(g_csQueue);
        // The whole step, with all of its table and slot changes, runs under g_csQueue.
        CStripLinkButton(m_pView->LinkGroupSlots(), host).OnMouse(m_nChannel, mouse, m_nClickKind);
    }
    // Runs after the lock is released, because a refresh may ask a question.
    host.FinishRefresh();
}

void COutRoute_Dlg::OnLinkMenuCreate()
{
    // Create and join open the same dialog; the last argument, TRUE here and FALSE in
    // OnLinkMenuJoin, tells them apart.
    if (m_pView)
        m_pView->OpenJointDebugDialog(*this, m_nChannel, m_nJointState[2], m_nLinkMask, TRUE);
}

void COutRoute_Dlg::OnLinkMenuJoin()
{
    if (m_pView)
        m_pView->OpenJointDebugDialog(*this, m_nChannel, m_nJointState[2], m_nLinkMask, FALSE);
}

void COutRoute_Dlg::OnLinkMenuLeave()
{
    IOutputPage* page = m_pView ? m_pView->OutputPage() : nullptr;
    if (!page)
        return;
    // Example: channel 2 with mask 0b1101 gives own 0b0100 and rest 0b1001, so output 2 ends alone
    // while outputs 0 and 3 stay linked together.
    const int own = 1 << m_nChannel;
    const int mask = m_nLinkMask;
    const int rest = mask & ~own;
    {
        std::scoped_lock lock(g_csQueue);
        for (int i = 0; i < kMenuOutputs; ++i) {
            IOutputStrip* strip = page->PageStrip(i);
            // Only the first eight outputs are visited; bits outside the mask and outputs without
            // a strip are skipped.
            if (!(mask & (1 << i)) || !strip)
                continue;
            if (i == m_nChannel) {
                page->ShowGroupOnStrips(i, own);
                strip->SetLinkMask(own);
                g_LinkGroupTable[i] = own;
            } else {
                strip->SetLinkMask(rest);
                page->ShowGroupOnStrips(i, rest);
                g_LinkGroupTable[i] = rest;
            }
        }
    }
    for (int i = 0; i < kMenuOutputs; ++i) {
        IOutputStrip* strip = page->PageStrip(i);
        // If the leaving output is current, the remaining members lose their channel check;
        // otherwise only the leaving output does. This runs after the lock is released.
        const bool uncheck = m_nChannel == g_nCurOutCh ? (rest & (1 << i)) != 0 : i == m_nChannel;
        if (strip && uncheck)
            strip->SetChannelCheck(FALSE);
    }
}

void COutRoute_Dlg::OnLinkMenuDissolve()
{
    IOutputPage* page = m_pView ? m_pView->OutputPage() : nullptr;
    if (!page)
        return;
    // Each member becomes a group of its own: mask 0b0110 leaves output 1 with 0b0010 and output 2
    // with 0b0100.
    const int mask = m_nLinkMask;
    {
        std::scoped_lock lock(g_csQueue);
        for (int i = 0; i < kMenuOutputs; ++i) {
            IOutputStrip* strip = page->PageStrip(i);
            if (!(mask & (1 << i)) || !strip)
                continue;
            strip->SetLinkMask(1 << i);
            page->ShowGroupOnStrips(i, 1 << i);
            g_LinkGroupTable[i] = 1 << i;
        }
    }
    // Every former member except the current output loses its channel check.
    for (int i = 0; i < kMenuOutputs; ++i)
        if (IOutputStrip* strip = page->PageStrip(i); strip && (mask & (1 << i)) && i != g_nCurOutCh)
            strip->SetChannelCheck(FALSE);
}

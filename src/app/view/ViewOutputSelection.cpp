// The current output and what the strips, the output page, the mixing page and the master-level strip report
// about it: selection with its link group marked, speaker positions, gains spread over a link group, the mix
// levels mirrored on the strips' routing toggles and the master level. Record and system-byte edits run under
// g_csQueue: the worker's change pump reads them.
#include "app/view/HMT512View.h"

#include "app/view/ViewIds.h"
#include "app/view/ViewSystemBytes.h"
#include "editors/view/ViewMessages.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"
#include "model/records/PumpRequests.h"
#include "model/records/ViewState.h"
#include "model/speakers/SpeakerType.h"

#include <algorithm>
#include <mutex>

using namespace view_bytes;

namespace {

// The changed output and its linked outputs are both clamped to 0-600, so a link group's distances
// shrink at either end.
constexpr int kMaxOutputGain = 600; // 0 dB; 0 is -60 dB
// Steps outside 0-66 are ignored. A valid step always fits the low byte, so the high byte is
// written 0.
constexpr int kMaxMasterStep = 66;
constexpr int kFirstRoutedSource = 1, kLastRoutedSource = 16;

bool IsOutput(int output) { return output >= 0 && output < kOutputCount; }

// Not range-checked: callers check with IsOutput first. An output is always in its own group.
bool SameGroup(int a, int b) { return g_LinkGroupTable[a] == g_LinkGroupTable[b]; }

} // namespace

// True when the message was handled. Route toggle messages form a block from WM_ROUTE_TOGGLE_BASE,
// the offset giving the toggle's index; WM_OUT_SPARE_NOTICE is taken and dropped.
bool CHMT512View::OnChannelMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int output = int(wParam), value = int(lParam);
    if (message >= WM_ROUTE_TOGGLE_BASE && message < WM_ROUTE_TOGGLE_BASE + kRouteToggleCount) {
        OnRouteToggle(int(message - WM_ROUTE_TOGGLE_BASE), output, value);
        return true;
    }
    switch (message) {
    case WM_SELECT_OUT_CHANNEL: OnSelectOutChannel(output); return true;
    case WM_MIX_SELECT_CHANNEL: OnMixSelectChannel(output); return true;
    case WM_SET_SPEAKER_TYPE: OnSetSpeakerType(output, value); return true;
    case WM_OUT_GAIN_CHANGED: OnOutGainChanged(output, value); return true;
    case WM_OUT_GROUP_MUTE: OnOutGroupMute(output, value); return true;
    case WM_OUT_POLARITY: OnOutPolarity(output, value); return true;
    case WM_OUT_SPARE_NOTICE: return true;
    // The whole wParam is passed on: it holds both output and source, split by MixNoticeOutput and
    // MixNoticeSource.
    case WM_MIX_LEVEL_CHANGED: OnMixLevelChanged(wParam, value); return true;
    case WM_GAIN_STEP_CHANGED: OnGainStepChanged(); return true;
    case WM_APPLY_DEFAULT_MIX: OnApplyDefaultMix(output, value); return true;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case view_id::kLink: OnLinkButton(); return true;
        case view_id::kResetMap: OnResetMap(); return true;
        default: return false;
        }
    default: return false;
    }
}

// ---- Selection ----

void CHMT512View::OnSelectOutChannel(int output)
{
    // Reselecting the current output, or an invalid index, changes nothing.
    if (!IsOutput(output) || output == g_nCurOutCh)
        return;
    IOutputPage* page = m_pages.output.get();
    IMixingPage* mixing = m_pages.mixing.get();
    // Every channel's BeginChannelChange runs before g_nCurOutCh changes, and every
    // EndChannelChange runs after it.
    for (int i = 0; i < kOutputCount; ++i) {
        MarkStrip(i, FALSE);
        if (mixing)
            mixing->BeginChannelChange(i);
    }
    const int previous = g_nCurOutCh;
    if (page)
        page->CheckSpeakerButton(SpeakerCodeOfOutput(previous), FALSE);
    UnmarkLinkedOutputs(previous);
    g_nCurOutCh = output;
    // SameGroup(output, output) holds, so the new output's own strip is marked here;
    // MarkLinkedOutputs then also checks the partners' speaker buttons.
    for (int i = 0; i < kOutputCount; ++i) {
        if (SameGroup(i, output))
            MarkStrip(i, TRUE);
        if (mixing)
            mixing->EndChannelChange(i);
    }
    if (page)
        page->CheckSpeakerButton(SpeakerCodeOfOutput(output), TRUE);
    MarkLinkedOutputs(output);
    if (page)
        page->RefreshChannel();
    if (mixing)
        mixing->RefreshChannel();
    RedrawStripArea();
}

void CHMT512View::OnMixSelectChannel(int output)
{
    OnSelectOutChannel(output);
}

// ---- Speaker positions ----

void CHMT512View::OnSetSpeakerType(int output, int code)
{
    if (!IsOutput(output) || code < kSpeakerNone || code > kMaxSpeakerCode)
        return;
    IOutputPage* page = m_pages.output.get();
    const bool current = output == g_nCurOutCh;
    {
        std::scoped_lock lock(g_csQueue);
        // As in ApplySpeakerMap, emptying an output sets scan order 1, so its mix-level items go
        // before its crossover items.
        g_bOutScanOrder = code == kSpeakerNone ? 1 : 0;
        // AssignSpeakerCode returns the code the output had, and that code's button is hidden.
        const int previous = AssignSpeakerCode(output, code);
        if (page) {
            page->HideSpeakerButton(previous);
            page->ShowSpeakerButton(code, current, output);
        }
        if (IOutputStrip* strip = m_pages.strips[std::size_t(output)].get())
            strip->ShowSpeakerType();
        m_sync.SendSpeakerTypes(output, 0);
    }
    if (page) {
        if (current)
            page->RefreshCrossover();
        page->RefreshGraph();
    }
    ApplyDefaultMix(output, code);
}

void CHMT512View::ApplyDefaultMix(int output, int code)
{
    if (m_pages.mixing)
        m_pages.mixing->ApplyDefaultMix(output, code);
}

void CHMT512View::OnApplyDefaultMix(int output, int code)
{
    ApplyDefaultMix(output, code);
}

// ---- Gains, on/off, polarity ----

void CHMT512View::OnOutGainChanged(int output, int gain)
{
    if (!IsOutput(output))
        return;
    gain = std::clamp(gain, 0, kMaxOutputGain);
    IOutputPage* page = m_pages.output.get();
    std::scoped_lock lock(g_csQueue);
    CKTV_OutData& record = *m_pData->GetOutData(output);
    // An unchanged gain returns before the output is switched on, so a repeated notice leaves its
    // mute state alone.
    if (record.GetGain() == gain)
        return;
    // The step is taken against the gain the page showed, so linked outputs keep their distances.
    const int shown = page ? page->StoredGain(output) : record.GetGain();
    // Example: the page showed 400 and the new gain is 430, a delta of 30: a linked output at 200
    // goes to 230, and one at 580 is clamped to 600.
    const int delta = gain - shown;
    record.SetGain(WORD(gain));
    // A gain change switches the output on and clears the page's mute check.
    record.SetOnOff(1);
    if (page) {
        page->SetStoredGain(output, gain);
        page->SetMuteCheck(FALSE);
    }
    // Delta is 0 when the page already showed the new gain although the record differed; linked
    // outputs then stay as they are.
    if (delta == 0)
        return;
    for (int i = 0; i < kOutputCount; ++i) {
        if (i == output || !SameGroup(i, output))
            continue;
        CKTV_OutData& linked = *m_pData->GetOutData(i);
        const int moved = std::clamp(linked.GetGain() + delta, 0, kMaxOutputGain);
        // Linked outputs take only the gain; their on/off stays as it was.
        linked.SetGain(WORD(moved));
        if (page)
            page->SetStoredGain(i, moved);
    }
}

void CHMT512View::OnOutGroupMute(int output, int on)
{
    // Without an output page, or with an invalid index, the notice is dropped.
    if (m_pages.output && IsOutput(output)) {
        std::scoped_lock lock(g_csQueue);
        m_pages.output->SetChannelOnOff(output, on);
    }
}

void CHMT512View::OnOutPolarity(int output, int polarity)
{
    if (m_pages.output && IsOutput(output)) {
        std::scoped_lock lock(g_csQueue);
        m_pages.output->SetChannelPolarity(output, polarity);
    }
}

void CHMT512View::OnRouteToggle(int, int, int) {}

// ---- Mix levels and the master level ----

void CHMT512View::OnMixLevelChanged(WPARAM notice, int level)
{
    const int output = MixNoticeOutput(notice), source = MixNoticeSource(notice);
    if (!IsOutput(output) || source < kFirstRoutedSource || source > kLastRoutedSource)
        return;
    if (IOutputStrip* strip = m_pages.strips[std::size_t(output)].get())
        strip->SetRoute(source, level != 0);
}

void CHMT512View::OnGainStepChanged()
{
    // The busy timer starts first, even when the step is rejected: until it fires,
    // OnSystemDataReceived drops status answers, so the device's old level does not undo the move.
    StartBusyTimer();
    IGainStrip* strip = m_pages.gain.get();
    if (!strip)
        return;
    const int step = strip->GetStep();
    if (step < 0 || step > kMaxMasterStep)
        return;
    {
        std::scoped_lock lock(g_csQueue);
        // An unchanged level writes nothing and marks no system data pending.
        if (step == MasterLevel())
            return;
        g_SystemBlock[kMasterLevelLow] = std::uint8_t(step & 0xFF);
        g_SystemBlock[kMasterLevelHigh] = std::uint8_t(step >> 8);
        // A muted master, with unmute byte 0, is unmuted by moving the level; other values stay.
        if (g_SystemBlock[kUnmuteByte] == 0)
            g_SystemBlock[kUnmuteByte] = 1;
    }
    strip->SetMuteCheck(FALSE);
    SetSystemDataPending(TRUE);
}

void CHMT512View::SetStripsDelayUnit(int, int, int unit)
{
    for (auto& strip : m_pages.strips)
        if (strip)
            strip->SetDelayUnit(unit);
}

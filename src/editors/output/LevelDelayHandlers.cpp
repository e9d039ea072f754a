// The dialog's message map and the level edits: master level and unmute, music-input levels, output gain, on/off
// and polarity, faders, hover, and the input-channel buttons. Records and system bytes are written under the
// queue lock; system records go out through the main view.
#include "editors/output/Level_Delay_Dlg.h"

#include "controls/common/ControlMessages.h"
#include "controls/edits/HeldValue.h"
#include "editors/input/InPutDlg.h"
#include "editors/output/OutputPageMessages.h"
#include "editors/view/MainView.h"
#include "model/image/MasterLevel.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"
#include "model/records/Music_InData.h"
#include "model/records/ViewState.h"
#include "platform/ui/ControlId.h"

#include <mutex>

namespace {

using platform::ui::IdInRange;

// A private message number whose lParam carries a channel. The input buttons are rechecked only
// while that channel is still the current one, so a late notice for an older channel changes
// nothing.
constexpr UINT WM_INPUT_CHANNEL_CHECK = 1624;
// The master level is kept as two bytes, low byte first. A level of 0x0123 is stored as 0x23, then
// 0x01.
constexpr int kMasterLow = kSysItem5 + 0, kMasterHigh = kSysItem5 + 1, kUnmuteByte = kSysItem5 + 6;
constexpr int kInputOffByte = kSysItem5 + 4, kChannelByte = kSysItem2 + 0;

} // namespace

// Routes the dialog's messages to the handlers below. Anything not handled here, including
// commands that OnDialogCommand rejects, falls through to the base dialog.
LRESULT CLevel_Delay_Dlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // Only commands with notification code zero are taken. Other notifications from the same
        // controls go to the base dialog.
        if (HIWORD(wParam) == 0 && OnDialogCommand(LOWORD(wParam)))
            return 0;
        break;
    case WM_SLIDER_MOVING:
    // Moving and released notices share one handler. Only the released one moves focus to the
    // slider's edit.
    case WM_SLIDER_MOVED: OnSliderNotice(UINT(wParam), message == WM_SLIDER_MOVED); return 1;
    case WM_CTRL_HOVER: OnCtrlHover(UINT(lParam)); return 0;
    case WM_SPIN_DISTANCE_STEP: OnDistanceStep(UINT(wParam), int(lParam)); return 0;
    case WM_EDIT_NAVIGATE: OnEditNavigate(UINT(wParam), int(lParam)); return 0;
    case WM_INPUT_CHANNEL_CHECK:
        if (int(lParam) == g_nInputChannel)
            CheckInputButtons();
        return 0;
    case WM_INPUT_CHANNEL_CHANGED: OnInputChannelChanged(int(wParam), int(lParam)); return 0;
    default: break;
    }
    return SkinnedDialog::OnMessage(message, wParam, lParam);
}

// Maps a control id to its handler and returns false for ids it does not know. While m_bUpdating
// is set, the SetPos calls of a refresh notify back into this method, so it returns early to avoid
// writing displayed values back into the records. Edit and spin ranges, such as 3000+n and 3010+n,
// resolve to the same column index n.
bool CLevel_Delay_Dlg::OnDialogCommand(UINT id)
{
    if (m_bUpdating || !m_pData)
        return false;
    int n = 0;
    if (id == 2568 || id == 2569)
        OnMasterLevel();
    else if (id == 2755)
        OnMasterMute();
    else if (IdInRange(id, 3000, kMusicColumns, n) || IdInRange(id, 3010, kMusicColumns, n))
        OnMusicGainEdit(n);
    else if (IdInRange(id, 3030, kColumns, n) || IdInRange(id, 3040, kColumns, n))
        OnOutGainEdit(n);
    else if (IdInRange(id, 3060, kColumns, n))
        OnOutOnOff(n);
    else if (IdInRange(id, 3070, kColumns, n))
        OnOutPolarity(n);
    else if (IdInRange(id, 6000, kDelaySlots, n) || IdInRange(id, 6020, kDelaySlots, n))
        OnDelayEdit(n);
    else if (IdInRange(id, 2683, 3, n))
        OnUnitButton(n + 1);
    else if (IdInRange(id, 4460, kMusicColumns, n))
        SelectInputChannel(n);
    else if (IdInRange(id, 6040, kPositionButtons, n))
        OnPositionButton(id);
    else if (std::find(kGroupButtonIds.begin(), kGroupButtonIds.end(), id) != kGroupButtonIds.end())
        OnGroupLink(id);
    else
        return false;
    // True tells OnMessage the command was consumed, so it returns 0 without calling the base
    // dialog.
    return true;
}

// A click into an edit selects as before and writes nothing unless the user gave a value.
void CLevel_Delay_Dlg::OnMasterLevel()
{
    // ReadUserValue returns no value when the spin only shows the stored level held to its range.
    // In that case nothing is stored and the slider keeps its position.
    if (const std::optional<int> v = ReadUserValue(m_spinMaster, StoredMasterLevel())) {
        m_nValue = *v;
        StoreMasterLevel(m_nValue);
        m_sliderMaster.SetPos(m_nValue);
    }
    SetCurrentOutput(-1);
}

void CLevel_Delay_Dlg::OnMusicGainEdit(int n)
{
    // There can be more music columns than music inputs. A column past the last input has no
    // record to write.
    if (n >= kMusicInputs)
        return; // a column without an input
    if (const std::optional<int> v = ReadUserValue(m_spinMusic[std::size_t(n)], StoredMusicGain(n)))
        OnMusicGain(n, *v);
    else
        SetCurrentOutput(-1);
}

void CLevel_Delay_Dlg::OnOutGainEdit(int n)
{
    if (const std::optional<int> v = ReadUserValue(m_spinGain[std::size_t(n)], StoredOutGain(n)))
        OnOutGain(n, *v, false);
    else
        ChangeCurrentOutput(n);
}

int CLevel_Delay_Dlg::StoredMusicGain(int n) const
{
    // The lock is needed because the worker writes the same records while filing device answers.
    std::scoped_lock lock(g_csQueue);
    return m_pData->GetMusicInData(n)->GetGain();
}

int CLevel_Delay_Dlg::StoredOutGain(int n) const
{
    std::scoped_lock lock(g_csQueue);
    return m_pData->GetOutData(n)->GetGain();
}

// A new master level also unmutes: the user who raises the level wants to hear it.
void CLevel_Delay_Dlg::StoreMasterLevel(int v)
{
    // Returns without marking data pending when the level is unchanged, so retyping the same value
    // sends nothing to the device.
    bool unmuted = false;
    {
        std::scoped_lock lock(g_csQueue);
        if ((g_SystemBlock[kMasterLow] | (g_SystemBlock[kMasterHigh] << 8)) == v)
            return;
        // The level is split low byte first: v = 300 (0x012C) stores 0x2C and 0x01.
        g_SystemBlock[kMasterLow] = std::uint8_t(v & 0xFF);
        g_SystemBlock[kMasterHigh] = std::uint8_t(v >> 8);
        if (g_SystemBlock[kUnmuteByte] == 0) {
            g_SystemBlock[kUnmuteByte] = 1;
            unmuted = true;
        }
    }
    if (unmuted)
        m_btnUnmute.SetCheck(TRUE);
    // The device's status answers must not put back the level it has not received yet.
    m_view.StartBusyTimer();
    m_view.SetSystemDataPending(TRUE);
}

void CLevel_Delay_Dlg::OnMasterMute()
{
    // The check is read as the state before the click and then inverted. Setting the button
    // afterwards makes it show the byte that was written.
    m_bOnOff = m_btnUnmute.GetCheck() ? 0 : 1;
    {
        std::scoped_lock lock(g_csQueue);
        g_SystemBlock[kUnmuteByte] = std::uint8_t(m_bOnOff);
    }
    m_view.StartBusyTimer();
    m_view.SetSystemDataPending(TRUE);
    m_btnUnmute.SetCheck(m_bOnOff);
    SetCurrentOutput(-1);
}

void CLevel_Delay_Dlg::OnMusicGain(int n, int v)
{
    // A column without an input is ignored here as well, because the slider path calls this
    // directly.
    if (n >= kMusicInputs)
        return;
    {
        std::scoped_lock lock(g_csQueue);
        CMusic_InData& input = *m_pData->GetMusicInData(n);
        if (input.GetGain() != v)
            input.SetGain(v);
    }
    m_sliderMusic[std::size_t(n)].SetPos(v);
    SetCurrentOutput(-1);
}

// Writes an output gain from either the edit or the fader and echoes it to the other control only.
// The source control keeps its own position, so it is not reset while the user drags or types.
void CLevel_Delay_Dlg::OnOutGain(int n, int v, bool fromFader)
{
    const std::size_t k = std::size_t(n);
    m_nValue = v;
    bool switchedOn = false;
    {
        std::scoped_lock lock(g_csQueue);
        CKTV_OutData& out = *m_pData->GetOutData(n);
        // A real gain change on a switched-off output also switches it on. An unchanged gain
        // leaves the on/off state alone.
        if (out.GetGain() != v) {
            out.SetGain(WORD(v));
            if (out.GetOnOff() == 0) {
                out.SetOnOff(1);
                switchedOn = true;
            }
        }
    }
    if (fromFader)
        m_spinGain[k].SetPos(v);
    else
        m_sliderGain[k].SetPos(v);
    if (switchedOn) {
        m_bOnOff = 1;
        m_btnOnOff[k].SetCheck(TRUE);
    }
    // Peers in the output's link group show their own stored gains afterwards, and their position
    // buttons are checked.
    SyncLinkedGains(n);
    ChangeCurrentOutput(n);
}

// The other members of the link group show their own gains: this dialog edits one output at a time.
void CLevel_Delay_Dlg::SyncLinkedGains(int n)
{
    // Every output with the same g_LinkGroupTable value as n counts as a peer.
    for (int o = 0; o < kOutputCount; ++o) {
        if (o == n || g_LinkGroupTable[o] != g_LinkGroupTable[n])
            continue;
        {
            std::scoped_lock lock(g_csQueue);
            m_nValue = m_pData->GetOutData(o)->GetGain();
        }
        // Outputs at or past kColumns have no gain column, so only their position button is
        // checked.
        if (o < kColumns) {
            // The SetPos calls raise notices that must not be written back. std::exchange restores
            // the previous flag, so a call made during a refresh leaves m_bUpdating set.
            const bool updating = std::exchange(m_bUpdating, true);
            m_spinGain[std::size_t(o)].SetPos(m_nValue);
            m_sliderGain[std::size_t(o)].SetPos(m_nValue);
            m_bUpdating = updating;
        }
        CheckPosition(o);
    }
}

void CLevel_Delay_Dlg::OnOutOnOff(int n)
{
    CBitButton& button = m_btnOnOff[std::size_t(n)];
    // Same toggle as the master button: the pre-click check state is inverted and written to this
    // output's record only.
    m_bOnOff = button.GetCheck() ? 0 : 1;
    {
        std::scoped_lock lock(g_csQueue);
        m_pData->GetOutData(n)->SetOnOff(BYTE(m_bOnOff));
    }
    button.SetCheck(m_bOnOff);
    SetCurrentOutput(n);
}

void CLevel_Delay_Dlg::OnOutPolarity(int n)
{
    CBitButton& button = m_btnPolarity[std::size_t(n)];
    m_bPolarity = button.GetCheck() ? 0 : 1;
    {
        std::scoped_lock lock(g_csQueue);
        m_pData->GetOutData(n)->SetPolarity(BYTE(m_bPolarity));
    }
    button.SetCheck(m_bPolarity);
    SetCurrentOutput(n);
}

// Copies m_bOnOff, which the caller must have set, to every other output in nOut's link group.
// With bNoCheck set, the peers' position buttons are left unchecked.
void CLevel_Delay_Dlg::PropagateOnOff(int nOut, BOOL bNoCheck)
{
    for (int o = 0; o < kOutputCount; ++o) {
        if (o == nOut || g_LinkGroupTable[o] != g_LinkGroupTable[nOut])
            continue;
        {
            std::scoped_lock lock(g_csQueue);
            m_pData->GetOutData(o)->SetOnOff(BYTE(m_bOnOff));
        }
        if (o < kColumns)
            m_btnOnOff[std::size_t(o)].SetCheck(m_bOnOff);
        if (!bNoCheck)
            CheckPosition(o);
    }
}

// Handles three slider families: id 2570 is the master, 3020+n the music gains and 3050+n the
// output gains. Any other id is ignored.
void CLevel_Delay_Dlg::OnSliderNotice(UINT id, bool released)
{
    if (m_bUpdating || !m_pData)
        return;
    // A click on a thumb reports the position shown, which may be the record's value held to the range: no change.
    int n = 0;
    if (id == 2570) {
        const int v = m_sliderMaster.GetPos();
        if (!ShowsHeldRecord(m_spinMaster, v, StoredMasterLevel())) {
            StoreMasterLevel(v);
            m_spinMaster.SetPos(v);
        }
        SetCurrentOutput(-1);
    } else if (IdInRange(id, 3020, kMusicColumns, n)) {
        if (n < kMusicInputs) {
            const int v = m_sliderMusic[std::size_t(n)].GetPos();
            if (!ShowsHeldRecord(m_spinMusic[std::size_t(n)], v, StoredMusicGain(n))) {
                m_spinMusic[std::size_t(n)].SetPos(v);
                OnMusicGain(n, v);
            }
        }
        SetCurrentOutput(-1);
    } else if (IdInRange(id, 3050, kColumns, n)) {
        const int v = m_sliderGain[std::size_t(n)].GetPos();
        // When the spin shows the stored gain held to its range, the thumb click only selects the
        // output and writes nothing.
        if (ShowsHeldRecord(m_spinGain[std::size_t(n)], v, StoredOutGain(n)))
            ChangeCurrentOutput(n);
        else
            OnOutGain(n, v, true);
    } else {
        return;
    }
    // On release, focus moves to the matching edit, which is 20 ids below the slider. For example,
    // releasing 3052 focuses 3032, and the master slider 2570 maps to 2568.
    if (released)
        if (QWidget* edit = GetDlgItem(id == 2570 ? 2568 : id - 20))
            edit->setFocus(Qt::OtherFocusReason);
}

void CLevel_Delay_Dlg::OnCtrlHover(UINT id)
{
    int n = 0;
    // Hovering over an output's on/off or polarity button selects that output and focuses the
    // button.
    if (IdInRange(id, 3060, kColumns, n) || IdInRange(id, 3070, kColumns, n)) {
        SetCurrentOutput(n);
        if (QWidget* button = GetDlgItem(id))
            button->setFocus(Qt::OtherFocusReason);
    }
}

// Switches the current input channel. Before doing so, it posts the old flag and the old channel
// to the input page.
void CLevel_Delay_Dlg::SelectInputChannel(int c)
{
    int oldFlag = 0;
    {
        std::scoped_lock lock(g_csQueue);
        oldFlag = g_SystemBlock[kInputOffByte];
    }
    // The input page hears of the change first, with the values as they were.
    if (g_pInputDlg)
        platform::PostMessage(g_pInputDlg->GetSafeHwnd(), WM_INPUT_CHANNEL_CHANGED, WPARAM(oldFlag),
                              LPARAM(g_nInputChannel));
    // The input-off flag is cleared on every click, even when the same channel is chosen again.
    ClearInputFlag();
    if (c != g_nInputChannel) {
        {
            std::scoped_lock lock(g_csQueue);
            g_nInputChannel = c;
            g_SystemBlock[kChannelByte] = std::uint8_t(c);
        }
        CheckInputButtons();
        if (g_pInputDlg)
            g_pInputDlg->UpdateSourceButton(c, g_nInputMode);
        // A system command is sent only when the channel actually changed.
        m_view.SendSystemCommand(2, 0);
    }
    SetCurrentOutput(-1);
}

void CLevel_Delay_Dlg::ClearInputFlag()
{
    {
        std::scoped_lock lock(g_csQueue);
        // Returns early when the flag is already zero, so command 5 is sent only on a real change.
        if (g_SystemBlock[kInputOffByte] == 0)
            return;
        g_SystemBlock[kInputOffByte] = 0;
    }
    m_view.SendSystemCommand(5, 0);
    UpdateInputButtonImages();
}

// Receiving end of WM_INPUT_CHANNEL_CHANGED: wParam is the flag and lParam the channel as they
// were before the sender changed them.
void CLevel_Delay_Dlg::OnInputChannelChanged(int oldFlag, int oldChannel)
{
    int flag = 0;
    {
        std::scoped_lock lock(g_csQueue);
        flag = g_SystemBlock[kInputOffByte];
    }
    if (oldFlag != flag)
        UpdateInputButtonImages();
    if (oldChannel != g_nInputChannel)
        CheckInputButtons();
}

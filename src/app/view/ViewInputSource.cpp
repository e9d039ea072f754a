// The title area's source selectors and system switches: each change goes into the system bytes and, at once, to
// the device as a system item; the master-level strip, the mixing page's layout and the equal-sources highlight
// follow.
#include "app/view/HMT512View.h"

#include "app/view/ViewIds.h"
#include "app/view/ViewSystemBytes.h"
#include "controls/common/ControlMessages.h"
#include "device/protocol/FrameFormat.h"
#include "model/document/SessionState.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/records/ViewState.h"
#include "platform/Language.h"
#include "platform/LocalText.h"

#include <mutex>

using namespace view_bytes;

namespace {

// Items 0-3 of the mixer-source selector and the source code each stands for.
constexpr int kMixerCodes[] = {2, 3, 1, 255};
// These names follow kMixerCodes item by item, and the language picks the list.
constexpr const char* kMixerNamesZh[] = {"蓝牙", "低电平", "高电平", "关闭"};
constexpr const char* kMixerNamesEn[] = {"Bluetooth", "AUX", "Hi.Level", "OFF"};
// This item is shown for any mixer code that matches none of kMixerCodes.
constexpr int kMixerOffItem = 3;

// Returns the first item whose code matches, or -1. For example, mixer code 1 gives item 2 and
// code 7 gives -1.
int ItemOfCode(const int (&codes)[4], int code)
{
    for (int i = 0; i < 4; ++i)
        if (codes[i] == code)
            return i;
    return -1;
}

// A list without a selection (-1), or any index past the four items, picks no source.
bool IsSourceItem(int index)
{
    return index >= 0 && index < 4;
}

void SetSystemByte(int offset, int value)
{
    // The lock is needed because the worker files device replies into the same system block. The
    // value is cut to one byte.
    std::scoped_lock lock(g_csQueue);
    g_SystemBlock[offset] = std::uint8_t(value);
}

} // namespace

// Returns false for anything other than a drop-list selection or the play-type and bridge
// commands, leaving those messages to other handlers.
bool CHMT512View::OnSourceMessage(UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_DROPLIST_SELECT) {
        OnDropListSelect(UINT(wParam));
        return true;
    }
    if (message != WM_COMMAND)
        return false;
    switch (LOWORD(wParam)) {
    case view_id::kPlayType: OnPlayTypeButton(); return true;
    case view_id::kBridge: OnBridgeButton(); return true;
    default: return false;
    }
}

// Without send, this only redisplays, and a code outside kInputCodes leaves the selector
// unchanged. With send, the byte and g_nInputChannel change and the source item goes out before
// the strip, mixing layout and mixer list follow the stored bytes.
void CHMT512View::SelectInputSource(int code, BOOL send)
{
    if (const int item = ItemOfCode(kInputCodes, code); item >= 0)
        m_cbInputSource.SetCurSel(item);
    if (send) {
        g_nInputChannel = code;
        SetSystemByte(kInputSourceByte, code);
        m_sync.SendSystemCommand(frame::kSysSource, 0);
    }
    RefreshGainStrip();
    const int input = SystemByte(kInputSourceByte), mixer = SystemByte(kMixerSourceByte);
    LayoutMixingForSource(input);
    ShowMixerSource(mixer, send);
    // The flag compares the stored bytes, not the code passed in, and the mixer list is repainted
    // next to show the highlight.
    g_bSameSource = input == mixer ? 1 : 0;
    m_cbMixerSource.update();
}

void CHMT512View::ShowMixerSource(int code, BOOL)
{
    m_cbMixerSource.ResetContent();
    for (int i = 0; i < 4; ++i)
        m_cbMixerSource.AddString(g_nLanguage != 0 ? GetLocalText(kMixerNamesZh[i]) : QString::fromUtf8(kMixerNamesEn[i]));
    const int item = ItemOfCode(kMixerCodes, code);
    m_cbMixerSource.SetCurSel(item >= 0 ? item : kMixerOffItem);
}

void CHMT512View::LayoutMixingForSource(int source)
{
    if (m_pages.mixing)
        m_pages.mixing->LayoutForSource(source);
}

void CHMT512View::OnDropListSelect(UINT id)
{
    if (id == view_id::kInputSourceList) {
        const int index = m_cbInputSource.GetCurSel();
        // Reselecting the current source sends nothing and starts no busy guard.
        if (!IsSourceItem(index) || kInputCodes[index] == SystemByte(kInputSourceByte))
            return;
        // The busy guard starts before the change is sent, because the device echoes it in its
        // status answers.
        StartBusyTimer();
        SelectInputSource(kInputCodes[index], TRUE);
        return;
    }
    if (id == view_id::kMixerSourceList) {
        const int index = m_cbMixerSource.GetCurSel();
        if (!IsSourceItem(index) || kMixerCodes[index] == SystemByte(kMixerSourceByte))
            return;
        StartBusyTimer();
        SetSystemByte(kMixerSourceByte, kMixerCodes[index]);
        m_sync.SendSystemCommand(frame::kSysSource, 0);
        m_cbMixerSource.update();
        g_bSameSource = SystemByte(kInputSourceByte) == SystemByte(kMixerSourceByte) ? 1 : 0;
        m_cbMixerSource.ClearHoverLook();
    }
}

void CHMT512View::OnPlayTypeButton()
{
    // The checked state is flipped, and the new value is stored, shown and sent as the play-type
    // item.
    const BOOL playType = !m_btnPlayType.GetCheck();
    SetSystemByte(kPlayTypeByte, playType);
    m_btnPlayType.SetCheck(playType);
    m_sync.SendSystemCommand(frame::kSysPlayType, 0);
}

void CHMT512View::OnBridgeButton()
{
    // The bridge switch is also sent as the play-type item, after the switch controls are updated
    // from the new byte.
    SetSystemByte(kBridgeByte, !m_btnBridge.GetCheck());
    UpdateSwitchControls();
    m_sync.SendSystemCommand(frame::kSysPlayType, 0);
}

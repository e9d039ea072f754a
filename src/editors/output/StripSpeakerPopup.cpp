/*
 * The speaker-position popup of an output's strip. OnSpeakerButton works out the code states as if
 * the output had no code, stores them in m_SpeakerStates, and marks the shared speaker menu from
 * them before showing it under the button. A chosen item reaches OnSpeakerItem, which leaves the
 * change itself to the view by posting it a message.
 */
#include "editors/output/StripSpeakerPopup.h"

#include "editors/output/OutRoute_Dlg.h"
#include "editors/view/ViewMessages.h"
#include "editors/view/MainView.h"
#include "model/image/QueueLock.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SpeakerTypeMenu.h"
#include "res/MenuTables.h"

#include <cstring>
#include <mutex>

SpeakerStates SpeakerStatesWithout(int output)
{
    // The table is changed by the release and select calls, read back, then restored, all under
    // g_csQueue so no other reader sees the changed state.
    std::scoped_lock lock(g_csQueue);
    SpeakerStates saved;
    std::memcpy(saved.data(), g_SpeakerTypeTable, saved.size());
    const int code = SpeakerCodeOfOutput(output);
    ReleaseSpeakerType(code, 0);
    SpeakerCodeOfOutput(output) = kSpeakerNone;
    SelectSpeakerType(kSpeakerNone, 0);
    SpeakerStates states;
    std::memcpy(states.data(), g_SpeakerTypeTable, states.size());
    std::memcpy(g_SpeakerTypeTable, saved.data(), saved.size());
    // Written after the table is restored, so only the copy holds the output's own code again.
    states[std::size_t(kSpeakerOutputCodes + output)] = std::uint8_t(code);
    return states;
}

void ApplySpeakerStates(QMenu& menu, const SpeakerStates& states, int output)
{
    // Code kSpeakerNone is only enabled, and its check mark is left as it is.
    const int own = states[std::size_t(kSpeakerOutputCodes + output)];
    for (int k = 0; k <= kMaxSpeakerCode; ++k) {
        const UINT item = res::kCmdSpeakerTypeBase + UINT(k);
        const auto set = [&](bool check, bool enable) {
            platform::ui::CheckMenuItem(menu, item, check);
            platform::ui::EnableMenuItem(menu, item, enable);
        };
        if (k == kSpeakerNone)
            platform::ui::EnableMenuItem(menu, item, true);
        else if (k == own)
            set(true, true);
        else if (states[std::size_t(k)] == kSpeakerExcluded)
            set(false, false);
        else if (states[std::size_t(k)] == kSpeakerTaken)
            set(true, false);
        else if (states[std::size_t(k)] == kSpeakerFree)
            set(false, true);
    }
}

void COutRoute_Dlg::OnSpeakerButton()
{
    const QRect r(m_btnSpeaker.mapToGlobal(QPoint(0, 0)), m_btnSpeaker.size());
    m_SpeakerStates = SpeakerStatesWithout(m_nChannel);
    ShowSpeakerType();
    if (!g_menuSpeakerType)
        return;
    ApplySpeakerStates(*g_menuSpeakerType, m_SpeakerStates, m_nChannel);
    // r.bottom() is the button's last row, so the menu opens 3 pixels below the button, at its
    // left edge.
    platform::ui::TrackPopupMenu(*g_menuSpeakerType, QPoint(r.left(), r.bottom() + 1 + 2), GetSafeHwnd(),
                                 platform::ui::PopupResult::SendCommand);
}

void COutRoute_Dlg::OnSpeakerItem(int code)
{
    // Nothing is posted when the code is unchanged or there is no view.
    if (SpeakerCodeOfOutput(m_nChannel) != code && m_pView)
        platform::PostMessage(m_pView->ViewHwnd(), WM_SET_SPEAKER_TYPE, WPARAM(m_nChannel), code);
}

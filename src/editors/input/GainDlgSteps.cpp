// The master-level strip's handlers: every step the user makes, by edit, spin, minus, plus or fader, is posted
// to the parent, unchanged ones too, but not a stored level outside the range that the strip shows held to it
// and the user left as shown; mute writes the unmute byte of system item 5 and has it sent.
#include "editors/input/GainDlg.h"

#include "controls/common/ControlMessages.h"
#include "controls/edits/HeldValue.h"
#include "editors/input/EditNavigation.h"
#include "editors/view/MainView.h"
#include "editors/view/ViewMessages.h"
#include "model/image/MasterLevel.h"
#include "model/document/SessionState.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/SkinnedWindow.h"
#include "res/InputDialogTemplates.h"

#include <algorithm>
#include <mutex>

namespace {
constexpr int kUnmuteByte = kSysItem5 + 6;
} // namespace

bool CGainDlg::OnCommand(UINT id, WORD code)
{
    switch (id) {
    case res::kIdGainEdit:
    case res::kIdGainSpin:
        if (code == 0)
            OnLevelCommand();
        return true;
    case res::kIdGainMinus: OnMinus(); return true;
    case res::kIdGainPlus: OnPlus(); return true;
    case res::kIdGainMute: OnMuteToggle(); return true;
    default: return SkinnedDialog::OnCommand(id, code);
    }
}

LRESULT CGainDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SLIDER_MOVING: OnSliderMoving(UINT(wParam)); return TRUE;
    case WM_SLIDER_MOVED: OnSliderMoved(UINT(wParam)); return TRUE;
    case WM_DROPLIST_SELECT: OnListSelect(); return 0;
    case WM_EDIT_NAVIGATE: OnEditNavigate(lParam); return 0;
    case WM_EDIT_COMMIT: OnEditCommit(); return 0;
    default: return SkinnedDialog::OnMessage(message, wParam, lParam);
    }
}

void CGainDlg::PostStep(int step)
{
    const platform::Hwnd parent = platform::ui::MessageParentOf(this);
    platform::PostMessage(parent, WM_GAIN_STEP_CHANGED, platform::ui::GetControlId(this), step);
}

void CGainDlg::PostMovedStep(int step)
{
    if (!ShowsHeldRecord(m_spinLevel, step, StoredMasterLevel()))
        PostStep(step);
}

BOOL CGainDlg::ApplyStep(int step)
{
    if (!m_spinLevel.SetPos(step)) {
        if (m_pView)
            m_pView->NotifyParamEdited();
        return FALSE;
    }
    return TRUE;
}

// The edit tells of a committed text and of every click into it, the spin of each step.
void CGainDlg::OnLevelCommand()
{
    if (const std::optional<int> step = ReadUserValue(m_spinLevel, StoredMasterLevel())) {
        m_sliderLevel.SetRawPos(*step);
        PostStep(*step);
    }
}

void CGainDlg::OnMinus()
{
    m_nStep = std::max(m_sliderLevel.GetRawPos() - 1, 0);
    if (!ApplyStep(m_nStep))
        return;
    m_sliderLevel.SetRawPos(m_nStep);
    PostMovedStep(m_nStep);
}

void CGainDlg::OnPlus()
{
    m_nStep = std::min(m_sliderLevel.GetRawPos() + 1, kMaxStep);
    if (!ApplyStep(m_nStep))
        return;
    m_sliderLevel.SetRawPos(m_nStep);
    PostMovedStep(m_nStep);
}

void CGainDlg::OnSliderMoving(UINT id)
{
    if (id != res::kIdGainFader)
        return;
    const int step = m_sliderLevel.GetRawPos();
    if (ApplyStep(step))
        PostMovedStep(step);
}

void CGainDlg::OnSliderMoved(UINT id)
{
    if (id != res::kIdGainFader)
        return;
    const int step = m_sliderLevel.GetRawPos();
    if (!ApplyStep(step))
        return;
    m_editLevel.setFocus(Qt::OtherFocusReason);
    PostMovedStep(step);
}

// While the busy guard runs, received system data leaves the controls alone.
void CGainDlg::OnMuteToggle()
{
    g_bUiBusy = 1;
    if (m_pView)
        m_pView->StartBusyTimer();
    const BOOL muted = m_btnMute.GetCheck();
    {
        std::scoped_lock lock(g_csQueue);
        g_SystemBlock[kUnmuteByte] = muted ? 1 : 0;
    }
    if (m_pView)
        m_pView->SetSystemDataPending(TRUE);
    m_btnMute.SetCheck(!muted);
}

void CGainDlg::OnListSelect()
{
    platform::PostMessage(platform::ui::MessageParentOf(this), WM_SUBDLG_CHOICE, platform::ui::GetControlId(this),
                          m_cbList.GetCurSel() + 1);
}

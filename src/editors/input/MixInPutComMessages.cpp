// What reaches the mixing page: the commands of its source controls and its messages, routed by the source table.
#include "editors/input/MixInPutCom.h"

#include "controls/common/ControlMessages.h"
#include "editors/input/EditNavigation.h"

bool CMixInPutCom::OnCommand(UINT id, WORD code)
{
    const MixSource* s = FindMixSourceByControl(id);
    if (!s)
        return SkinnedDialog::OnCommand(id, code);
    // The edit tells of a committed text and of every click into it, the spin of each step; a fader's click
    // notice needs nothing.
    if (id == s->edit && code == 0)
        OnLevelCommitted(*s);
    else if (id == s->spin && code == 0)
        OnSpinStepped(*s);
    else if (id == s->minus)
        OnStep(*s, -1);
    else if (id == s->plus)
        OnStep(*s, +1);
    else if (id == s->onOff)
        OnSourceOnOff(s->number);
    return true;
}

LRESULT CMixInPutCom::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SLIDER_MOVED: OnSliderMoved(UINT(wParam)); return TRUE;
    case WM_SLIDER_MOVING: OnSliderMoving(UINT(wParam)); return TRUE;
    case WM_MIX_SOURCE_SELECTED: OnMixSourceSelected(wParam); return 0;
    case WM_MIX_SELECT_REQUEST: OnMixSelectRequest(wParam, lParam); return 0;
    case WM_MIX_LEVEL_STORE: OnMixLevelStore(wParam, lParam); return 0;
    case WM_EDIT_NAVIGATE: OnEditNavigate(wParam, lParam); return 0;
    case WM_EDIT_COMMIT: OnEditCommit(wParam); return 0;
    default: return SkinnedDialog::OnMessage(message, wParam, lParam);
    }
}

#pragma once
// Messages the output page receives from its sub-dialogs; the edit navigation it posts to itself is the editors'
// own.
#include "editors/input/EditNavigation.h"
#include "platform/WinTypes.h"

constexpr UINT WM_SUBDLG_CHOICE = 9049;    // the delay unit selector to its parent: own id, choice 1-3
constexpr UINT WM_APPLY_LINK_GROUPS = 1326;  // the joint debug settings to the page: source output / 0

#pragma once
// Messages the output page receives from its own controls and sub-dialogs, or posts to itself.
#include "platform/WinTypes.h"

constexpr UINT WM_CURVE_BAND_FOCUS = 1126; // asks the page to focus a band's edit: band index (nothing posts it)
constexpr UINT WM_EDIT_NAVIGATE = 1724;    // the page to itself: edit id, 37 previous or 39 next
constexpr UINT WM_EDIT_COMMIT = 1725;      // the page to itself: Enter in an edit, edit id
constexpr UINT WM_SUBDLG_CHOICE = 9049;    // the delay unit selector to its parent: own id, choice 1-3
constexpr UINT WM_APPLY_LINK_GROUPS = 1326;  // the joint debug settings to the page: source output / 0

#pragma once
// Resource ids of the device preset slot dialogs: the naming dialog, the preset bank dialog with its grid, and the
// six-slot dialog with its slot buttons.
#include "platform/WinTypes.h"

namespace res {

// Naming dialog "Please enter the preset name".
constexpr UINT kDlgSaveName = 666;
constexpr UINT kIdSaveNameEdit = 2726;
constexpr UINT kIdSaveNameSlot = 2725; // static: the slot's number

// Preset bank dialog.
constexpr UINT kDlgProgram = 170;
constexpr UINT kIdProgramAction = 2727; // default button: the mode's action on the current cell
constexpr UINT kIdProgramGrid = 2724;   // grid placeholder
constexpr UINT kIdProgramQuit = 2;

// Six-slot dialog: the close button (the dialog's OK id) and slot k's button 2818 + k.
constexpr UINT kDlgLoadSave = 1221;
constexpr UINT kIdLoadSaveClose = 1;
constexpr UINT kIdLoadSaveCancel = 2; // hidden and disabled, outside the dialog
constexpr UINT kIdSlotFirst = 2819;
constexpr UINT kIdSlotLast = 2824;

} // namespace res

// Templates of the device preset slot dialogs. The six-slot dialog's buttons take their size from their skins.
#include "res/PresetSlotDialogTemplates.h"
#include "res/DialogTemplates.h"

namespace res {

// Returns the templates of the three preset slot dialogs: the naming dialog, the preset bank
// dialog with its grid placeholder, and the frameless six-slot dialog. Each entry gives the dialog
// id, its caption, font face and size, width, height, style, and then its items.
const std::vector<DialogTemplate>& PresetSlotDialogTemplates()
{
    // Built once, on the first call, as a function-local static, so every caller gets the same
    // vector and the returned reference stays valid for the rest of the program. In the six-slot
    // dialog, items 2819 to 2824 are the slot buttons kIdSlotFirst to kIdSlotLast. Its hidden
    // Cancel item starts at x 251, beyond the dialog's width of 230.
    static const std::vector<DialogTemplate> templates = {
        {kDlgSaveName, "Please enter the preset name", "Arial", 9, 135, 51, kDlgPopupCaption,
         {
             {kIdSaveNameEdit, DlgItemKind::Edit, "", 43, 7, 79, 13, kItemBorder | kItemTabStop},
             {1, DlgItemKind::DefPushButton, "OK", 10, 31, 50, 14, kItemTabStop},
             {2, DlgItemKind::PushButton, "Cancel", 75, 31, 50, 14, kItemTabStop},
             {kIdSaveNameSlot, DlgItemKind::Static, "", 4, 10, 38, 8, 0},
         }},
        {kDlgProgram, "", "Arial", 9, 245, 120, kDlgPopupCaption,
         {
             {kIdProgramAction, DlgItemKind::DefPushButton, "", 52, 101, 50, 14, kItemTabStop},
             {kIdProgramGrid, DlgItemKind::CellGridWindow, "", 21, 4, 201, 92, kItemBorder | kItemTabStop},
             {kIdProgramQuit, DlgItemKind::PushButton, "", 141, 101, 50, 14, kItemTabStop},
         }},
        // Frameless: the background pictures draw the whole face.
        {kDlgLoadSave, "", "System", 10, 230, 135, kDlgPopup,
         {
             {kIdLoadSaveClose, DlgItemKind::DefPushButton, "", 215, 2, 13, 9, 0},
             {kIdLoadSaveCancel, DlgItemKind::PushButton, "Cancel", 251, 5, 21, 14, kItemHidden | kItemDisabled},
             {2819, DlgItemKind::PushButton, "", 27, 62, 25, 10, 0},
             {2820, DlgItemKind::PushButton, "", 91, 62, 25, 9, 0},
             {2821, DlgItemKind::PushButton, "", 154, 62, 25, 10, 0},
             {2822, DlgItemKind::PushButton, "", 27, 89, 25, 9, 0},
             {2823, DlgItemKind::PushButton, "", 91, 89, 25, 9, 0},
             {2824, DlgItemKind::PushButton, "", 154, 89, 25, 9, 0},
         }},
    };
    // No copy is made; callers read the static vector in place.
    return templates;
}

} // namespace res

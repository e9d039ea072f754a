#include "res/DialogTemplates.h"

#include <algorithm>

namespace res {

namespace {

// One entry per template.
const std::vector<DialogTemplate> kTemplates = {
    {kDlgMessageBox, "AfxMessageBox", "Arial", 9, 183, 78, kDlgPopup | kDlgCaption | kDlgSysMenu | kDlgModalFrame,
     {
         {1, DlgItemKind::DefPushButton, "OK", 37, 56, 50, 14, kItemTabStop},
         {2, DlgItemKind::PushButton, "Cancel", 101, 56, 50, 14, kItemTabStop},
         {1001, DlgItemKind::Static, "", -1, 25, 184, 27, kItemCentre},
     }},
    // The application's About box: icon 273, the version line and OK.
    {100, "About", "Arial", 8, 235, 55, kDlgPopup | kDlgCaption | kDlgSysMenu | kDlgModalFrame,
     {
         {273, DlgItemKind::Static, "", 11, 14, 21, 20, 0},
         {1867, DlgItemKind::Static, "RZ-470 Version 1.0", 40, 10, 119, 8, 0},
         {0xFFFF, DlgItemKind::Static, "VRQA730", 40, 25, 119, 8, 0},
         {1, DlgItemKind::DefPushButton, "OK", 178, 7, 50, 14, kItemTabStop},
     }},
};

} // namespace

const DialogTemplate* FindDialogTemplate(UINT id)
{
    for (const std::vector<DialogTemplate>* table : {&kTemplates, &DeviceDialogTemplates()}) {
        auto it = std::find_if(table->begin(), table->end(), [id](const DialogTemplate& t) { return t.id == id; });
        if (it != table->end())
            return &*it;
    }
    return nullptr;
}

} // namespace res

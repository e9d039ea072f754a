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
};

} // namespace

const DialogTemplate* FindDialogTemplate(UINT id)
{
    auto it = std::find_if(kTemplates.begin(), kTemplates.end(), [id](const DialogTemplate& t) { return t.id == id; });
    return it == kTemplates.end() ? nullptr : &*it;
}

} // namespace res

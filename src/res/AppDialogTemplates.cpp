/*
 * Holds the templates of the application shell's small dialogs, for FindDialogTemplate to search
 * by id. Only the message dialog has a fixed caption; the others start with an empty one.
 */
#include "res/AppDialogTemplates.h"
#include "res/DialogTemplates.h"

namespace res {

const std::vector<DialogTemplate>& AppDialogTemplates()
{
    // The table is a function-local static built on the first call. Every call returns the same
    // vector, so its entries keep their addresses for the rest of the program.
    static const std::vector<DialogTemplate> templates = {
        {kDlgFactorySettings, "", "Arial", 8, 163, 74, kDlgPopupCaption,
         {
             {1, DlgItemKind::DefPushButton, "OK", 26, 50, 37, 12, kItemTabStop},
             {2, DlgItemKind::PushButton, "Cancel", 107, 50, 37, 12, kItemTabStop},
             {kIdFactoryText, DlgItemKind::Static, "", 2, 30, 161, 8, kItemCentre},
             {kIdFactoryWarning, DlgItemKind::Static, "", 53, 13, 56, 12, kItemCentre},
         }},
        {kDlgSaveData, "", "Arial", 8, 183, 78, kDlgPopupCaption,
         {
             {1, DlgItemKind::DefPushButton, "YES", 9, 56, 50, 14, kItemTabStop},
             {kIdSaveDataNo, DlgItemKind::PushButton, "NO", 67, 56, 50, 14, kItemTabStop},
             {2, DlgItemKind::PushButton, "Cancel", 125, 56, 50, 14, kItemTabStop},
             {kIdSaveDataText, DlgItemKind::Static, "", 1, 30, 180, 16, kItemCentre},
         }},
        {kDlgReMap, "", "Arial", 8, 183, 78, kDlgPopupCaption,
         {
             {1, DlgItemKind::DefPushButton, "Emptied", 9, 56, 50, 14, kItemTabStop},
             {kIdReMapDefault, DlgItemKind::PushButton, "Default", 67, 56, 50, 14, kItemTabStop},
             {2, DlgItemKind::PushButton, "Cancel", 125, 56, 50, 14, kItemTabStop},
             {kIdReMapText, DlgItemKind::Static, "", 1, 30, 180, 16, kItemCentre},
         }},
        {kDlgWarn, "HMT512 Software", "Arial", 8, 163, 63, kDlgPopupCaption,
         {
             {1, DlgItemKind::DefPushButton, "OK", 57, 41, 50, 14, kItemTabStop},
             {kIdWarnText, DlgItemKind::Static, "", 4, 1, 156, 37, kItemCentre},
         }},
        {kDlgCaptionView, "", "Arial", 10, 471, 237, kDlgChild,
         {
             {kIdStartEditor2, DlgItemKind::PushButton, "", 170, 133, 50, 17, kItemTabStop},
             {kIdStartEditor1, DlgItemKind::PushButton, "", 346, 133, 46, 17, kItemTabStop},
         }},
    };
    return templates;
}

} // namespace res

/*
 * Keeps the templates of the message box, the application's About box (id 100) and the main view
 * form, and finds any dialog template by id. FindDialogTemplate searches this file's table first,
 * then each module's table in a fixed order, and returns the first template whose id matches, or
 * nullptr when none does.
 */
#include "res/DialogTemplates.h"

#include <algorithm>

namespace res {

namespace {

// One entry per template.
const std::vector<DialogTemplate> kTemplates = {
    {kDlgMessageBox, "AfxMessageBox", "Arial", 9, 183, 78, kDlgPopupCaption,
     {
         {1, DlgItemKind::DefPushButton, "OK", 37, 56, 50, 14, kItemTabStop},
         {2, DlgItemKind::PushButton, "Cancel", 101, 56, 50, 14, kItemTabStop},
         {1001, DlgItemKind::Static, "", -1, 25, 184, 27, kItemCentre},
     }},
    // The application's About box: icon 273, the version line and OK.
    {100, "About", "Arial", 8, 235, 55, kDlgPopupCaption,
     {
         {273, DlgItemKind::Static, "", 11, 14, 21, 20, 0},
         {1867, DlgItemKind::Static, "RZ-470 Version 1.0", 40, 10, 119, 8, 0},
         {0xFFFF, DlgItemKind::Static, "VRQA730", 40, 25, 119, 8, 0},
         {1, DlgItemKind::DefPushButton, "OK", 178, 7, 50, 14, kItemTabStop},
     }},
    // The main view (a form filling the child frame). The skinned controls take the places of these items;
    // hidden ones stay hidden, and the page buttons and status caption are hidden by the language step.
    {kDlgMainView, "", "Arial", 8, 852, 418, kDlgChild,
     {
         {2821, DlgItemKind::PushButton, "", 367, 22, 41, 11, 0},
         {4706, DlgItemKind::PushButton, "", 269, 22, 15, 11, 0},
         {4704, DlgItemKind::PushButton, "", 68, 22, 15, 11, 0},
         {4703, DlgItemKind::PushButton, "", 38, 22, 15, 11, 0},
         {1415, DlgItemKind::PushButton, "", 364, 0, 15, 11, kItemHidden},
         {2819, DlgItemKind::PushButton, "", 233, 0, 28, 10, kItemHidden},
         {2776, DlgItemKind::Static, "未连接设备", 526, 7, 130, 14, kItemCentre},
         {2772, DlgItemKind::PushButton, "", 816, 3, 13, 10, 0},
         {2773, DlgItemKind::PushButton, "", 833, 3, 13, 10, 0},
         {2770, DlgItemKind::PushButton, "", 51, 0, 50, 11, kItemHidden},
         {2561, DlgItemKind::PushButton, "", 562, 19, 80, 14, 0},
         {2562, DlgItemKind::PushButton, "", 543, 18, 80, 14, 0},
         {2563, DlgItemKind::PushButton, "", 536, 19, 80, 14, 0},
         {2069, DlgItemKind::PushButton, "", 777, 56, 8, 8, kItemHidden},
         {2068, DlgItemKind::PushButton, "", 768, 56, 8, 8, kItemHidden},
         {2067, DlgItemKind::PushButton, "", 759, 56, 8, 8, kItemHidden},
         {2066, DlgItemKind::PushButton, "", 750, 56, 8, 8, kItemHidden},
         {1002, DlgItemKind::Edit, "", 765, 19, 6, 12, kItemHidden},
         {8801, DlgItemKind::PushButton, "", 67, 4, 30, 12, 0},
         {8803, DlgItemKind::PushButton, "", 663, 71, 38, 12, kItemHidden},
         {8804, DlgItemKind::PushButton, "", 590, 72, 48, 17, kItemHidden},
         {8802, DlgItemKind::PushButton, "", 106, 4, 30, 12, 0},
         {1413, DlgItemKind::PushButton, "", 794, 22, 31, 12, 0},
         {1414, DlgItemKind::Static, "", 761, 20, 9, 13, kItemHidden},
         {1368, DlgItemKind::Static, "", 1, 70, 850, 347, 0},
         {4705, DlgItemKind::PushButton, "", 163, 22, 15, 11, 0},
         {2823, DlgItemKind::PushButton, "", 144, 4, 13, 10, 0},
         {4702, DlgItemKind::PushButton, "", 445, 22, 15, 11, 0},
         {4701, DlgItemKind::PushButton, "", 485, 22, 15, 11, 0},
         {4700, DlgItemKind::PushButton, "", 436, 1, 15, 11, kItemHidden},
         {1464, DlgItemKind::PushButton, "", 0, 0, 8, 8, kItemHidden},
     }},
};

} // namespace

// A linear search through fifteen tables. When two tables share an id, the earlier table in the
// list wins, so the list's order decides which template that id opens.
const DialogTemplate* FindDialogTemplate(UINT id)
{
    for (const std::vector<DialogTemplate>* table : {&kTemplates, &DeviceDialogTemplates(), &GraphDialogTemplates(),
                                                          &LockPanelDialogTemplates(), &AppDialogTemplates(),
                                                          &InputDialogTemplates(), &InputPageTemplates(),
                                                          &OutputStripTemplates(), &PresetSlotDialogTemplates(),
                                                          &OutputPageTemplates(), &OutputDialogTemplates(),
                                                          &ReportDialogTemplates(), &LinkPromptTemplates(),
                                                          &LevelDelayTemplates(), &InputSettingsTemplates()}) {
        // Only the ids are compared; within a table, the first template with that id is returned.
        auto it = std::find_if(table->begin(), table->end(), [id](const DialogTemplate& t) { return t.id == id; });
        // The result points into the table itself; nothing is copied.
        if (it != table->end())
            return &*it;
    }
    // No table has the id, so the caller gets nullptr.
    return nullptr;
}

} // namespace res

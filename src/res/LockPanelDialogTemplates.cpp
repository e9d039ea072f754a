// Templates of the lock dialogs, the compact preset panel and the two password prompts. The skin buttons, the
// password edit and the transparent statics take the places of the plain items named here; the edits get their
// hidden-text style from their dialogs.
#include "res/DialogTemplates.h"
#include "res/LockPanelDialogTemplates.h"

namespace res {

namespace {
// A bordered, centred, tab-stop edit; both captioned code prompts use it, while the panel's
// password edit has no border.
constexpr unsigned kCentredEdit = kItemBorder | kItemCentre | kItemTabStop;
} // namespace

// Builds the lock and panel templates once, like the other template tables. The code edit has the
// same id in the code entry, the panel password prompt and the eight-character prompt, so one id
// reads the typed code in all three. The captionless panel popups carry their own close and
// minimize buttons because they have no title bar.
const std::vector<DialogTemplate>& LockPanelDialogTemplates()
{
    // The locked-data overlay is a child template with an empty item list. The panel's ten preset
    // buttons sit in two columns, x 22 and 96, on rows 62, 104, 160, 202 and 244. Preset n uses
    // offset n - 1, so preset 3 is kIdPanelPresetFirst + 2 at (22, 104) and preset 10 is
    // kIdPanelPresetFirst + 9 at (96, 244). Both prompts with captions have the same size, 139 x
    // 72, and the same button places; only their fonts and the edit and button heights differ.
    static const std::vector<DialogTemplate> templates = {
        {kDlgUnEncryption, "Prompted", "Arial", 9, 139, 72, kDlgPopupCaption,
         {
             {kIdCodeEdit, DlgItemKind::Edit, "", 18, 17, 102, 16, kCentredEdit},
             {kIdCodeOk, DlgItemKind::DefPushButton, "OK", 18, 45, 43, 15, kItemTabStop},
             {kIdCodePrompt, DlgItemKind::Static, "", 18, 3, 102, 11, 0},
             {kIdCodeSecond, DlgItemKind::PushButton, "Cancel", 75, 45, 43, 15, kItemTabStop},
         }},
        {kDlgEncryption, "", "System", 10, 457, 278, kDlgChild, {}},
        {kDlgPresetPanel, "", "System", 10, 187, 316, kDlgPopup,
         {
             {kIdPanelConnect, DlgItemKind::PushButton, "", 11, 7, 20, 15, kItemTabStop},
             {kIdPanelMinimize, DlgItemKind::PushButton, "", 139, 12, 8, 10, kItemTabStop},
             {kIdPanelClose, DlgItemKind::PushButton, "", 150, 9, 11, 11, kItemTabStop},
             {kIdPanelPresetFirst + 0, DlgItemKind::PushButton, "", 22, 62, 37, 15, kItemTabStop},
             {kIdPanelPresetFirst + 1, DlgItemKind::PushButton, "", 96, 62, 37, 15, kItemTabStop},
             {kIdPanelPresetFirst + 2, DlgItemKind::PushButton, "", 22, 104, 37, 15, kItemTabStop},
             {kIdPanelPresetFirst + 3, DlgItemKind::PushButton, "", 96, 104, 37, 15, kItemTabStop},
             {kIdPanelPresetFirst + 4, DlgItemKind::PushButton, "", 22, 160, 37, 15, kItemTabStop},
             {kIdPanelPresetFirst + 5, DlgItemKind::PushButton, "", 96, 160, 37, 15, kItemTabStop},
             {kIdPanelPresetFirst + 6, DlgItemKind::PushButton, "", 22, 202, 37, 15, kItemTabStop},
             {kIdPanelPresetFirst + 7, DlgItemKind::PushButton, "", 96, 202, 37, 15, kItemTabStop},
             {kIdPanelPresetFirst + 8, DlgItemKind::PushButton, "", 22, 244, 37, 15, kItemTabStop},
             {kIdPanelPresetFirst + 9, DlgItemKind::PushButton, "", 96, 244, 37, 15, kItemTabStop},
             {kIdPanelPassword, DlgItemKind::PushButton, "", 36, 224, 37, 15, kItemTabStop},
             {kIdPanelPresetView, DlgItemKind::PushButton, "", 36, 248, 37, 15, kItemTabStop},
             {kIdPanelBack, DlgItemKind::PushButton, "", 55, 286, 37, 15, kItemTabStop},
             {kIdPanelLanguage, DlgItemKind::PushButton, "", 59, 295, 37, 15, kItemTabStop},
         }},
        {kDlgPanelPassword, "", "System", 10, 187, 194, kDlgPopup,
         {
             {kIdCodeEdit, DlgItemKind::Edit, "", 22, 38, 93, 12, kItemCentre | kItemTabStop},
             {kIdPasswordClose, DlgItemKind::PushButton, "", 118, 7, 8, 10, kItemTabStop},
             {kIdPasswordMinimize, DlgItemKind::PushButton, "", 107, 9, 8, 10, kItemTabStop},
             {kIdPasswordOk, DlgItemKind::PushButton, "", 26, 59, 77, 10, kItemTabStop},
         }},
        {kDlgMixAdvance, "Dialog", "System", 10, 139, 72, kDlgPopupCaption,
         {
             {kIdCodeEdit, DlgItemKind::Edit, "", 18, 17, 102, 13, kCentredEdit},
             {kIdCodeOk, DlgItemKind::DefPushButton, "OK", 18, 45, 43, 14, kItemTabStop},
             {kIdCodeSecond, DlgItemKind::PushButton, "Cancel", 75, 45, 43, 14, kItemTabStop},
             {kIdMixAdvancePrompt, DlgItemKind::Static, "", 18, 3, 102, 12, 0},
         }},
    };
    // Every call returns the same static vector.
    return templates;
}

} // namespace res

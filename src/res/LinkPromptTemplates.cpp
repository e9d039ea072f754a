// Templates of the channel-link prompts. The radios and the prompts take the places of the plain items.
#include "res/DialogTemplates.h"
#include "res/LinkPromptTemplates.h"

namespace res {

// Builds the three channel-link prompts. In the "Join Group" prompt the fourth group is the
// default button with id 1, so the button captioned "4" answers as OK. In the "Link" prompt the
// two radios are listed first-channel then second-channel even though their ids run downwards, so
// list order, not id order, sets their tab order.
const std::vector<DialogTemplate>& LinkPromptTemplates()
{
    // Built once on the first call and kept for the program's life. Each entry gives id, caption,
    // font and size, width and height in dialog units, style and items; each item gives id, kind,
    // text, x, y, width, height and flags.
    static const std::vector<DialogTemplate> templates = {
        {kDlgAllLink, "L/R Link", "Arial", 9, 183, 78, kDlgPopupCaption,
         {
             {1, DlgItemKind::DefPushButton, "OK", 37, 56, 50, 14, kItemTabStop},
             {2, DlgItemKind::PushButton, "Cancel", 101, 56, 50, 14, kItemTabStop},
             {kIdAllLinkPrompt, DlgItemKind::Static,
              "Need to synchronize the data transfer, \nplease select sync mode", 8, 5, 170, 16, kItemCentre},
             {kIdLeftToRight, DlgItemKind::RadioButton, "Copy from left to right", 58, 25, 91, 10, kItemTabStop},
             {kIdRightToLeft, DlgItemKind::RadioButton, "Copy from right to left ", 58, 39, 91, 10, kItemTabStop},
         }},
        {kDlgChannelLink, "Link", "Arial", 9, 166, 96, kDlgPopupCaption,
         {
             {1, DlgItemKind::DefPushButton, "OK", 56, 79, 50, 14, kItemTabStop},
             {2, DlgItemKind::PushButton, "Cancel", 112, 79, 50, 14, kItemTabStop},
             {kIdChannelLinkPrompt, DlgItemKind::Static, "Which channel data should be applied? ", 6, 11, 150, 14, 0},
             {kIdFirstChannel, DlgItemKind::RadioButton, "", 6, 33, 101, 8, kItemTabStop},
             {kIdSecondChannel, DlgItemKind::RadioButton, "", 6, 49, 97, 8, kItemTabStop},
         }},
        {kDlgChangeGroup, "Dialog", "Arial", 9, 160, 91, kDlgPopupCaption,
         {
             {1, DlgItemKind::DefPushButton, "4", 93, 63, 32, 13, kItemTabStop},
             {kIdGroup3, DlgItemKind::PushButton, "3", 32, 63, 32, 13, kItemTabStop},
             {kIdGroup2, DlgItemKind::PushButton, "2", 93, 40, 32, 13, kItemTabStop},
             {kIdGroup1, DlgItemKind::PushButton, "1", 32, 41, 32, 13, kItemTabStop},
             {kIdGroupPrompt, DlgItemKind::Static, "", 25, 17, 101, 17, kItemCentre},
         }},
    };
    // Every call returns the same vector, so references and pointers into it stay valid.
    return templates;
}

} // namespace res

#include "res/DialogTemplates.h"

namespace res {

const std::vector<DialogTemplate>& GraphDialogTemplates()
{
    static const std::vector<DialogTemplate> templates = {
        // The channel curve toggle panel: CH1-CH12 down its left edge; the page shows only its top 40 x 320 pixels.
        {kDlgCurveToggles, "", "System", 10, 98, 270, kDlgChild,
         {
             {2839, DlgItemKind::DefPushButton, "", 2, 6, 16, 9, kItemTabStop},
             {2840, DlgItemKind::PushButton, "", 2, 21, 16, 9, kItemTabStop},
             {2819, DlgItemKind::PushButton, "", 2, 36, 16, 9, kItemTabStop},
             {2820, DlgItemKind::PushButton, "", 2, 51, 16, 9, kItemTabStop},
             {2821, DlgItemKind::PushButton, "", 2, 66, 16, 9, kItemTabStop},
             {2822, DlgItemKind::PushButton, "", 2, 81, 16, 9, kItemTabStop},
             {2823, DlgItemKind::PushButton, "", 2, 96, 16, 9, kItemTabStop},
             {2824, DlgItemKind::PushButton, "", 2, 111, 16, 9, kItemTabStop},
             {2825, DlgItemKind::PushButton, "", 2, 126, 16, 9, kItemTabStop},
             {2826, DlgItemKind::PushButton, "", 2, 141, 16, 9, kItemTabStop},
             {2827, DlgItemKind::PushButton, "", 79, 248, 16, 9, kItemTabStop},
             {2828, DlgItemKind::PushButton, "", 79, 261, 16, 9, kItemTabStop},
         }},
    };
    return templates;
}

} // namespace res

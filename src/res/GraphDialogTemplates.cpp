#include "res/DialogTemplates.h"

namespace res {

const std::vector<DialogTemplate>& GraphDialogTemplates()
{
    static const std::vector<DialogTemplate> templates = {
        // The channel curve toggle panel: CH1-CH12 in one column, 13 units apart, so that all twelve fit the
        // 40 x 320 pixels the output page gives the panel (the page's band columns start right below it).
        {kDlgCurveToggles, "", "System", 10, 20, 160, kDlgChild,
         {
             {2839, DlgItemKind::DefPushButton, "", 2, 6, 16, 9, kItemTabStop},
             {2840, DlgItemKind::PushButton, "", 2, 19, 16, 9, kItemTabStop},
             {2819, DlgItemKind::PushButton, "", 2, 32, 16, 9, kItemTabStop},
             {2820, DlgItemKind::PushButton, "", 2, 45, 16, 9, kItemTabStop},
             {2821, DlgItemKind::PushButton, "", 2, 58, 16, 9, kItemTabStop},
             {2822, DlgItemKind::PushButton, "", 2, 71, 16, 9, kItemTabStop},
             {2823, DlgItemKind::PushButton, "", 2, 84, 16, 9, kItemTabStop},
             {2824, DlgItemKind::PushButton, "", 2, 97, 16, 9, kItemTabStop},
             {2825, DlgItemKind::PushButton, "", 2, 110, 16, 9, kItemTabStop},
             {2826, DlgItemKind::PushButton, "", 2, 123, 16, 9, kItemTabStop},
             {2827, DlgItemKind::PushButton, "", 2, 136, 16, 9, kItemTabStop},
             {2828, DlgItemKind::PushButton, "", 2, 149, 16, 9, kItemTabStop},
         }},
    };
    return templates;
}

} // namespace res

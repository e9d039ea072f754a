#include "res/DialogTemplates.h"

namespace res {

const std::vector<DialogTemplate>& OutputStripTemplates()
{
    constexpr unsigned kOff = kItemHidden | kItemDisabled;
    static const std::vector<DialogTemplate> templates = {
        // An output strip: its channel and speaker-position buttons; the link button and the sixteen routing
        // toggles lie below the strip's shown area, hidden and disabled.
        {kDlgOutputStrip, "", "Arial", 7, 98, 173, kDlgChild,
         {
             {2636, DlgItemKind::PushButton, "", 1, 1, 45, 10, kItemTabStop},
             {2847, DlgItemKind::PushButton, "", 1, 14, 45, 10, kItemTabStop},
             {2830, DlgItemKind::PushButton, "", 39, 116, 21, 10, kOff},
             {2819, DlgItemKind::PushButton, "", 81, 110, 11, 9, kOff | kItemCentre},
             {2820, DlgItemKind::PushButton, "", 81, 110, 11, 9, kOff},
             {2821, DlgItemKind::PushButton, "", 81, 110, 11, 9, kOff},
             {2822, DlgItemKind::PushButton, "", 83, 110, 11, 9, kOff},
             {2823, DlgItemKind::PushButton, "", 81, 122, 11, 9, kOff},
             {2824, DlgItemKind::PushButton, "", 81, 122, 11, 9, kOff},
             {2831, DlgItemKind::PushButton, "", 81, 122, 11, 9, kOff},
             {2832, DlgItemKind::PushButton, "", 83, 122, 11, 9, kOff},
             {2833, DlgItemKind::PushButton, "", 81, 135, 11, 9, kOff},
             {2834, DlgItemKind::PushButton, "", 81, 135, 11, 9, kOff},
             {2835, DlgItemKind::PushButton, "", 81, 135, 11, 9, kOff},
             {2836, DlgItemKind::PushButton, "", 83, 135, 11, 9, kOff},
             {2837, DlgItemKind::PushButton, "", 81, 148, 11, 9, kOff},
             {2838, DlgItemKind::PushButton, "", 81, 148, 11, 9, kOff},
             {2839, DlgItemKind::PushButton, "", 81, 148, 11, 9, kOff},
             {2840, DlgItemKind::PushButton, "", 83, 148, 11, 9, kOff},
         }},
        // The phase panel of one output: its polarity button and two sliders; OK and Cancel stay hidden, the
        // caption's close box ends it.
        {kDlgPhaseSettings, "Sets of Phase", "Arial", 7, 542, 239, kDlgPopupCaption,
         {
             {2819, DlgItemKind::PushButton, "", 52, 65, 34, 12, kItemTabStop},
             {2850, DlgItemKind::Static, "", 182, 88, 18, 14, 0},
             {2854, DlgItemKind::Static, "", 368, 89, 20, 20, 0},
             {1, DlgItemKind::DefPushButton, "OK", 482, 5, 50, 14, kItemHidden | kItemTabStop},
             {2, DlgItemKind::PushButton, "Cancel", 482, 20, 50, 14, kItemHidden | kItemTabStop},
         }},
    };
    return templates;
}

} // namespace res

#include "res/DialogTemplates.h"
#include "res/OutputPageLayout.h"

namespace res {

namespace {

using K = DlgItemKind;
using namespace output_layout;

constexpr unsigned kHide = kItemHidden;

// The controls of the output page that are not band columns.
std::vector<DialogItem> PageItems()
{
    return {
        // The response graph and the hidden caption, statics and indicators.
        {4000, K::Static, "", 187, 9, 792, 214, 0},
        {2883, K::Static, "CH1", 6, 2, 30, 10, kHide},
        {5083, K::Static, "", 150, 52, 28, 10, kHide},
        {5085, K::Static, "", 150, 62, 28, 10, kHide},
        {5084, K::Static, "", 150, 72, 28, 10, kHide},
        {5080, K::Static, "", 4, 52, 20, 10, kHide},
        {5081, K::Static, "", 4, 62, 20, 10, kHide},
        {5082, K::Static, "", 4, 72, 20, 10, kHide},
        {5311, K::PushButton, "", 4, 204, 16, 10, kHide},
        {5689, K::PushButton, "", 24, 204, 16, 10, kHide},
        {5688, K::PushButton, "", 44, 204, 16, 10, kHide},
        // Channel level: gain edit, mute, polarity, gain fader; the hidden spin and polarity slider.
        {2827, K::Edit, "", 44, 8, 52, 13, kItemTabStop},
        {2829, K::PushButton, "", 96, 8, 6, 13, kHide},
        {1001, K::PushButton, "", 104, 8, 36, 13, 0},
        {2825, K::PushButton, "", 144, 8, 36, 13, 0},
        {2826, K::Static, "", 8, 26, 164, 16, 0},
        {2853, K::Static, "", 8, 26, 60, 16, kHide},
        // The speaker-position buttons, shown for the codes the outputs carry.
        {4605, K::PushButton, "", 33, 74, 8, 11, kHide},
        {4604, K::PushButton, "", 33, 94, 8, 11, kHide},
        {4603, K::PushButton, "", 33, 116, 8, 11, kHide},
        {4606, K::PushButton, "", 33, 84, 8, 11, kHide},
        {4607, K::PushButton, "", 33, 105, 8, 11, kHide},
        {4608, K::PushButton, "", 33, 94, 8, 11, kHide},
        {4611, K::PushButton, "", 133, 74, 8, 11, kHide},
        {4610, K::PushButton, "", 133, 94, 8, 11, kHide},
        {4609, K::PushButton, "", 133, 116, 8, 11, kHide},
        {4612, K::PushButton, "", 133, 84, 8, 11, kHide},
        {4613, K::PushButton, "", 133, 105, 8, 11, kHide},
        {4614, K::PushButton, "", 133, 94, 8, 11, kHide},
        {4616, K::PushButton, "", 32, 135, 8, 11, kHide},
        {4615, K::PushButton, "", 32, 175, 8, 11, kHide},
        {4619, K::PushButton, "", 32, 155, 8, 11, kHide},
        {4618, K::PushButton, "", 133, 135, 8, 11, kHide},
        {4617, K::PushButton, "", 133, 175, 8, 11, kHide},
        {4620, K::PushButton, "", 133, 155, 8, 11, kHide},
        {4601, K::PushButton, "", 103, 57, 8, 11, kHide},
        {4600, K::PushButton, "", 61, 57, 8, 11, kHide},
        {4602, K::PushButton, "", 80, 57, 8, 11, kHide},
        {4621, K::PushButton, "", 56, 192, 8, 11, kHide},
        {4622, K::PushButton, "", 96, 192, 8, 11, kHide},
        {4623, K::PushButton, "", 76, 192, 8, 11, kHide},
        // Crossover: frequency edits with their hidden spins, family and slope lists; the hidden ISO lists.
        {1004, K::Edit, "", 38, 233, 58, 13, kItemTabStop},
        {1351, K::PushButton, "", 96, 233, 6, 13, kHide},
        {1010, K::Static, "", 6, 250, 84, 14, 0},
        {1012, K::Static, "", 94, 250, 84, 14, 0},
        {1005, K::Edit, "", 38, 268, 58, 13, kItemTabStop},
        {1352, K::PushButton, "", 96, 268, 6, 13, kHide},
        {1011, K::Static, "", 6, 285, 84, 14, 0},
        {1013, K::Static, "", 94, 285, 84, 14, 0},
        {4703, K::Static, "", 104, 233, 40, 14, kHide},
        {4704, K::Static, "", 104, 268, 40, 14, kHide},
        // EQ mode and reset; all-bypass beside the bands' bypass row.
        {5686, K::PushButton, "", 6, 309, 84, 16, 0},
        {5687, K::PushButton, "", 94, 309, 84, 16, 0},
        {1976, K::PushButton, "", 94, 389, 84, 13, 0},
        // Delay: edit, hidden spin, unit list; the hidden views in ms, cm and inch.
        {2817, K::Edit, "", 38, 361, 58, 13, kItemTabStop},
        {2828, K::PushButton, "", 96, 361, 6, 13, kHide},
        {4001, K::Static, "", 100, 361, 44, 14, 0},
        {4010, K::Edit, "", 6, 404, 40, 12, kHide},
        {4011, K::Edit, "", 50, 404, 40, 12, kHide},
        {4012, K::Edit, "", 94, 404, 40, 12, kHide},
        {4013, K::PushButton, "", 46, 404, 4, 12, kHide},
        {4014, K::PushButton, "", 90, 404, 4, 12, kHide},
        {4015, K::PushButton, "", 134, 404, 4, 12, kHide},
        // The hidden second view of the gain and the hidden limiter edits.
        {4002, K::Edit, "", 6, 420, 40, 12, kHide},
        {4003, K::PushButton, "", 46, 420, 4, 12, kHide},
        {4004, K::Static, "", 50, 420, 90, 12, kHide},
        {2806, K::Edit, "", 6, 436, 40, 12, kHide},
        {2848, K::PushButton, "", 46, 436, 4, 12, kHide},
        {2807, K::Edit, "", 50, 436, 40, 12, kHide},
        {2849, K::PushButton, "", 90, 436, 4, 12, kHide},
    };
}

// Band b's column: number, fader, frequency, Q and gain edits with their hidden spins, bypass button.
void AddBandColumn(std::vector<DialogItem>& items, int b)
{
    const UINT i = UINT(b);
    const int x = BandX(b);
    items.push_back({5280 + i, K::Static, "", x + 4, kNumberY, 16, 10, kItemCentre});
    items.push_back({5100 + i, K::Static, "", x, kFaderY, 24, 61, 0});
    items.push_back({5200 + i, K::Edit, "", x, kFreqY, kBandEditWidth, kBandEditHeight, kItemTabStop});
    items.push_back({5240 + i, K::PushButton, "", x + 20, kFreqY, 4, kBandEditHeight, kHide});
    items.push_back({4500 + i, K::Edit, "", x, kQY, kBandEditWidth, kBandEditHeight, kItemTabStop});
    items.push_back({4540 + i, K::PushButton, "", x + 20, kQY, 4, kBandEditHeight, kHide});
    items.push_back({5000 + i, K::Edit, "", x, kGainY, kBandEditWidth, kBandEditHeight, kItemTabStop});
    items.push_back({5040 + i, K::PushButton, "", x + 20, kGainY, 4, kBandEditHeight, kHide});
    items.push_back({5320 + i, K::PushButton, "", x + 3, kBypassY, 19, 10, 0});
}

std::vector<DialogItem> OutputPageItems()
{
    std::vector<DialogItem> items = PageItems();
    for (int b = 0; b < kBandCount; ++b)
        AddBandColumn(items, b);
    return items;
}

} // namespace

const std::vector<DialogTemplate>& OutputPageTemplates()
{
    static const std::vector<DialogTemplate> templates = {
        // The output page: a child of the view's page frame. Its template names no font; it is laid out in
        // "Arial" 7 as the other pages.
        {kDlgOutputPage, "", "Arial", 7, 1037, 460, kDlgChild, OutputPageItems()},
        // The delay unit selector: three exclusive choices and three skinned buttons over its background.
        {kDlgDelayUnit, "", "MS Sans Serif", 8, 51, 149, kDlgChild,
         {
             {2819, K::PushButton, "", 11, 22, 13, 10, 0},
             {2820, K::PushButton, "", 11, 42, 13, 10, 0},
             {2821, K::PushButton, "", 11, 63, 13, 10, 0},
             {2851, K::PushButton, "", 11, 97, 26, 12, 0},
             {2823, K::PushButton, "", 12, 105, 26, 12, kHide | kItemDisabled},
             {2824, K::PushButton, "", 11, 122, 26, 12, 0},
         }},
    };
    return templates;
}

} // namespace res

// Templates of the input and mixing editors. The skinned controls (numeric edits, spins, faders, bitmap buttons)
// take the places of the plain items named here.
#include "res/DialogTemplates.h"
#include "res/InputDialogTemplates.h"

namespace res {

namespace {
using K = DlgItemKind;
} // namespace

const std::vector<DialogTemplate>& InputDialogTemplates()
{
    static const std::vector<DialogTemplate> templates = {
        // The mixing page: sources in two columns (odd left, even right), rows 1|2, 3|4, 11|12, 15|16, 13|14 from
        // the top and 5|6, 7|8, 9|10 close together near the bottom. Faders take their bitmaps' size (340 x 32).
        {kDlgMixing, "", "Arial", 7, 995, 564, kDlgChild,
         {
             // Source 1: on/off, lamp, edit, label, spin, minus, fader, bar, plus.
             {2946, K::PushButton, "", 120, 57, 13, 12, 0},
             {2962, K::PushButton, "", 120, 57, 13, 12, 0},
             {2818, K::Edit, "", 161, 61, 32, 12, kItemCentre | kItemTabStop},
             {2912, K::Static, "", 161, 61, 32, 11, kItemCentre},
             {2838, K::Static, "", 193, 61, 8, 12, kItemHidden},
             {2882, K::PushButton, "", 197, 58, 19, 16, kItemHidden},
             {2837, K::Static, "", 213, 55, 272, 21, kItemTabStop},
             {2930, K::Static, "", 213, 57, 272, 21, 0},
             {2898, K::PushButton, "", 496, 58, 19, 16, kItemHidden},
             // Source 2: on/off, lamp, edit, label, spin, minus, fader, bar, plus.
             {2954, K::PushButton, "", 619, 57, 13, 12, 0},
             {2963, K::PushButton, "", 619, 57, 13, 12, 0},
             {2820, K::Edit, "", 661, 61, 32, 12, kItemCentre | kItemTabStop},
             {2915, K::Static, "", 661, 61, 32, 11, kItemCentre},
             {2840, K::Static, "", 693, 61, 8, 12, kItemHidden},
             {2883, K::PushButton, "", 712, 56, 19, 16, kItemHidden},
             {2839, K::Static, "", 713, 55, 272, 21, kItemTabStop},
             {2931, K::Static, "", 713, 57, 272, 21, 0},
             {2899, K::PushButton, "", 966, 55, 19, 16, kItemHidden},
             // Source 3: on/off, lamp, edit, label, spin, minus, fader, bar, plus.
             {2947, K::PushButton, "", 120, 134, 13, 12, 0},
             {2964, K::PushButton, "", 120, 134, 13, 12, 0},
             {2822, K::Edit, "", 161, 137, 32, 12, kItemCentre | kItemTabStop},
             {2916, K::Static, "", 161, 137, 32, 11, kItemCentre},
             {2842, K::Static, "", 193, 137, 8, 12, kItemHidden},
             {2884, K::PushButton, "", 197, 134, 19, 16, kItemHidden},
             {2841, K::Static, "", 213, 132, 272, 21, kItemTabStop},
             {2932, K::Static, "", 213, 134, 272, 21, 0},
             {2900, K::PushButton, "", 496, 134, 19, 16, kItemHidden},
             // Source 4: on/off, lamp, edit, label, spin, minus, fader, bar, plus.
             {2955, K::PushButton, "", 619, 134, 13, 12, 0},
             {2965, K::PushButton, "", 619, 134, 13, 12, 0},
             {2824, K::Edit, "", 661, 137, 32, 12, kItemCentre | kItemTabStop},
             {2917, K::Static, "", 661, 137, 32, 11, kItemCentre},
             {2844, K::Static, "", 693, 137, 8, 12, kItemHidden},
             {2885, K::PushButton, "", 712, 132, 19, 16, kItemHidden},
             {2843, K::Static, "", 713, 132, 272, 21, kItemTabStop},
             {2933, K::Static, "", 713, 134, 272, 21, 0},
             {2901, K::PushButton, "", 966, 131, 19, 16, kItemHidden},
             // Source 5: on/off, lamp, edit, label, spin, minus, fader, bar, plus.
             {2948, K::PushButton, "", 123, 505, 13, 12, 0},
             {2966, K::PushButton, "", 123, 505, 13, 12, 0},
             {2826, K::Edit, "", 164, 507, 32, 12, kItemCentre | kItemTabStop},
             {2918, K::Static, "", 164, 507, 32, 11, kItemCentre},
             {2846, K::Static, "", 196, 507, 8, 12, kItemHidden},
             {2886, K::PushButton, "", 197, 504, 19, 16, kItemHidden},
             {2845, K::Static, "", 216, 501, 272, 21, kItemTabStop},
             {2934, K::Static, "", 216, 503, 272, 21, 0},
             {2902, K::PushButton, "", 496, 504, 19, 16, kItemHidden},
             // Source 6: on/off, lamp, edit, label, spin, minus, fader, bar, plus.
             {2956, K::PushButton, "", 622, 505, 13, 12, 0},
             {2967, K::PushButton, "", 622, 505, 13, 12, 0},
             {2828, K::Edit, "", 664, 507, 32, 12, kItemCentre | kItemTabStop},
             {2919, K::Static, "", 664, 507, 32, 11, kItemCentre},
             {2848, K::Static, "", 696, 507, 8, 12, kItemHidden},
             {2887, K::PushButton, "", 712, 502, 19, 16, kItemHidden},
             {2847, K::Static, "", 716, 501, 272, 21, kItemTabStop},
             {2935, K::Static, "", 716, 503, 272, 21, 0},
             {2903, K::PushButton, "", 966, 501, 19, 16, kItemHidden},
             // Source 7: on/off, lamp, edit, label, spin, minus, fader, bar, plus.
             {2949, K::PushButton, "", 120, 526, 13, 12, 0},
             {2968, K::PushButton, "", 120, 526, 13, 12, 0},
             {2830, K::Edit, "", 161, 527, 32, 12, kItemCentre | kItemTabStop},
             {2920, K::Static, "", 161, 527, 32, 11, kItemCentre},
             {2850, K::Static, "", 193, 527, 8, 12, kItemHidden},
             {2888, K::PushButton, "", 197, 524, 19, 16, kItemHidden},
             {2849, K::Static, "", 213, 523, 272, 21, kItemTabStop},
             {2936, K::Static, "", 213, 525, 272, 21, 0},
             {2904, K::PushButton, "", 496, 524, 19, 16, kItemHidden},
             // Source 8: on/off, lamp, edit, label, spin, minus, fader, bar, plus.
             {2957, K::PushButton, "", 619, 526, 13, 12, 0},
             {2969, K::PushButton, "", 619, 526, 13, 12, 0},
             {2832, K::Edit, "", 661, 527, 32, 12, kItemCentre | kItemTabStop},
             {2921, K::Static, "", 661, 527, 32, 11, kItemCentre},
             {2852, K::Static, "", 693, 527, 8, 12, kItemHidden},
             {2889, K::PushButton, "", 712, 522, 19, 16, kItemHidden},
             {2851, K::Static, "", 713, 523, 272, 21, kItemTabStop},
             {2937, K::Static, "", 713, 525, 272, 21, 0},
             {2905, K::PushButton, "", 966, 521, 19, 16, kItemHidden},
             // Source 9: on/off, lamp, edit, label, spin, minus, fader, bar, plus.
             {2950, K::PushButton, "", 120, 550, 13, 12, 0},
             {2970, K::PushButton, "", 120, 550, 13, 12, 0},
             {2834, K::Edit, "", 161, 551, 32, 12, kItemCentre | kItemTabStop},
             {2922, K::Static, "", 161, 551, 32, 11, kItemCentre},
             {2854, K::Static, "", 193, 551, 8, 12, kItemHidden},
             {2890, K::PushButton, "", 197, 548, 19, 16, kItemHidden},
             {2853, K::Static, "", 213, 547, 272, 21, kItemTabStop},
             {2938, K::Static, "", 213, 549, 272, 21, 0},
             {2906, K::PushButton, "", 496, 548, 19, 16, kItemHidden},
             // Source 10: on/off, lamp, edit, label, spin, minus, fader, bar, plus.
             {2958, K::PushButton, "", 619, 550, 13, 12, 0},
             {2971, K::PushButton, "", 619, 550, 13, 12, 0},
             {2836, K::Edit, "", 661, 551, 32, 12, kItemCentre | kItemTabStop},
             {2923, K::Static, "", 661, 551, 32, 11, kItemCentre},
             {2856, K::Static, "", 693, 551, 8, 12, kItemHidden},
             {2891, K::PushButton, "", 712, 546, 19, 16, kItemHidden},
             {2855, K::Static, "", 713, 547, 272, 21, kItemTabStop},
             {2939, K::Static, "", 713, 549, 272, 21, 0},
             {2907, K::PushButton, "", 966, 545, 19, 16, kItemHidden},
             // Source 11: on/off, lamp, edit, label, spin, minus, fader, bar, plus.
             {2951, K::PushButton, "", 120, 212, 13, 12, 0},
             {2972, K::PushButton, "", 120, 212, 13, 12, kItemHidden},
             {2860, K::Edit, "", 161, 216, 32, 12, kItemCentre | kItemTabStop},
             {2924, K::Static, "", 161, 216, 32, 11, kItemCentre | kItemHidden},
             {2859, K::Static, "", 193, 216, 8, 12, kItemHidden},
             {2892, K::PushButton, "", 197, 213, 19, 16, kItemHidden},
             {2858, K::Static, "", 213, 210, 272, 21, kItemTabStop},
             {2940, K::Static, "", 213, 212, 272, 21, 0},
             {2908, K::PushButton, "", 496, 213, 19, 16, kItemHidden},
             // Source 12: on/off, lamp, edit, label, spin, minus, fader, bar, plus.
             {2959, K::PushButton, "", 619, 211, 13, 12, 0},
             {2973, K::PushButton, "", 619, 211, 13, 12, kItemHidden},
             {2864, K::Edit, "", 661, 216, 32, 12, kItemCentre | kItemTabStop},
             {2925, K::Static, "", 661, 216, 32, 11, kItemCentre | kItemHidden},
             {2863, K::Static, "", 693, 216, 8, 12, kItemHidden},
             {2893, K::PushButton, "", 712, 211, 19, 16, kItemHidden},
             {2862, K::Static, "", 713, 210, 272, 21, kItemTabStop},
             {2941, K::Static, "", 713, 212, 272, 21, 0},
             {2909, K::PushButton, "", 966, 210, 19, 16, kItemHidden},
             // Source 13: on/off, lamp, edit, label, spin, minus, fader, bar, plus.
             {2952, K::PushButton, "", 120, 365, 13, 12, 0},
             {2974, K::PushButton, "", 120, 365, 13, 12, 0},
             {2868, K::Edit, "", 161, 368, 32, 12, kItemCentre | kItemTabStop},
             {2926, K::Static, "", 161, 368, 32, 11, kItemCentre},
             {2867, K::Static, "", 193, 368, 8, 12, kItemHidden},
             {2894, K::PushButton, "", 197, 365, 19, 16, kItemHidden},
             {2866, K::Static, "", 213, 364, 272, 21, kItemTabStop},
             {2942, K::Static, "", 213, 366, 272, 21, 0},
             {2910, K::PushButton, "", 496, 365, 19, 16, kItemHidden},
             // Source 14: on/off, lamp, edit, label, spin, minus, fader, bar, plus.
             {2960, K::PushButton, "", 619, 365, 13, 12, 0},
             {2975, K::PushButton, "", 619, 365, 13, 12, 0},
             {2872, K::Edit, "", 661, 368, 32, 12, kItemCentre | kItemTabStop},
             {2927, K::Static, "", 661, 368, 32, 11, kItemCentre},
             {2871, K::Static, "", 693, 368, 8, 12, kItemHidden},
             {2895, K::PushButton, "", 712, 363, 19, 16, kItemHidden},
             {2870, K::Static, "", 713, 364, 272, 21, kItemTabStop},
             {2943, K::Static, "", 713, 366, 272, 21, 0},
             {2911, K::PushButton, "", 966, 362, 19, 16, kItemHidden},
             // Source 15: on/off, lamp, edit, label, spin, minus, fader, bar, plus.
             {2953, K::PushButton, "", 120, 288, 13, 12, 0},
             {2976, K::PushButton, "", 120, 288, 13, 12, 0},
             {2876, K::Edit, "", 161, 291, 32, 12, kItemCentre | kItemTabStop},
             {2928, K::Static, "", 161, 291, 32, 11, kItemCentre},
             {2875, K::Static, "", 193, 291, 8, 12, kItemHidden},
             {2896, K::PushButton, "", 197, 288, 19, 16, kItemHidden},
             {2874, K::Static, "", 213, 287, 272, 21, kItemTabStop},
             {2944, K::Static, "", 213, 289, 272, 21, 0},
             {2913, K::PushButton, "", 496, 288, 19, 16, kItemHidden},
             // Source 16: on/off, lamp, edit, label, spin, minus, fader, bar, plus.
             {2961, K::PushButton, "", 619, 288, 13, 12, 0},
             {2977, K::PushButton, "", 619, 288, 13, 12, 0},
             {2880, K::Edit, "", 661, 291, 32, 12, kItemCentre | kItemTabStop},
             {2929, K::Static, "", 661, 291, 32, 11, kItemCentre},
             {2879, K::Static, "", 693, 291, 8, 12, kItemHidden},
             {2897, K::PushButton, "", 712, 286, 19, 16, kItemHidden},
             {2878, K::Static, "", 713, 287, 272, 21, kItemTabStop},
             {2945, K::Static, "", 713, 289, 272, 21, 0},
             {2914, K::PushButton, "", 966, 285, 19, 16, kItemHidden},
         }},
        {kDlgMixingStrip, "", "Arial", 7, 114, 300, kDlgChild, {}},
        // The master-level strip names no font: it takes its parent view's "Arial" 8.
        {kDlgGainStrip, "", "Arial", 8, 472, 46, kDlgChild,
         {
             {kIdGainEdit, K::Edit, "", 3, 5, 27, 10, kItemCentre | kItemTabStop},
             {kIdGainMinus, K::PushButton, "", 37, 2, 9, 11, 0},
             {kIdGainFader, K::Static, "", 51, 1, 15, 15, kItemTabStop},
             {kIdGainPlus, K::PushButton, "", 156, 2, 9, 11, 0},
             {kIdGainMute, K::PushButton, "", 175, 3, 20, 10, 0},
             {kIdGainSpin, K::Static, "", 421, 14, 8, 12, kItemHidden},
             {kIdGainList, K::PushButton, "", 445, 28, 13, 14, kItemHidden},
         }},
    };
    return templates;
}

} // namespace res

/*
 * Holds the one table of the sixteen sources and two lookups over it. FindMixSourceByControl walks
 * every entry's edit, spin, fader, on/off, minus and plus ids and returns the first match, so bar,
 * label and lamp ids are never found. MixSourceCaption picks one of four caption columns. Chinese
 * goes through GetLocalText and English through UTF-8, and device variants 2 and 3 share one
 * column.
 */
#include "editors/input/MixSources.h"

#include "platform/LocalText.h"

namespace {
// Fader channel bitmaps by group: sources 1-8, 9-12, 13-14 and 15-16.
constexpr UINT kGroup1To8 = 1182, kGroup9To12 = 1183, kGroupOptical = 1184, kGroupBluetooth = 1185;
} // namespace

// number, edit, spin, fader, bar, label, on/off, lamp, minus, plus, slot, block byte, fader bitmap, captions.
const std::array<MixSource, kMixSourceCount> kMixSources = {{
    {1, 2818, 2838, 2837, 2930, 2912, 2946, 2962, 2882, 2898, 0, 264, kGroup1To8, "Hi.Level1", "Hi.Level1", "高电平1", "高电平1"},
    {2, 2820, 2840, 2839, 2931, 2915, 2954, 2963, 2883, 2899, 1, 265, kGroup1To8, "Hi.Level2", "Hi.Level2", "高电平2", "高电平2"},
    {3, 2822, 2842, 2841, 2932, 2916, 2947, 2964, 2884, 2900, 2, 266, kGroup1To8, "Hi.Level3", "Hi.Level3", "高电平3", "高电平3"},
    {4, 2824, 2844, 2843, 2933, 2917, 2955, 2965, 2885, 2901, 3, 267, kGroup1To8, "Hi.Level4", "Hi.Level4", "高电平4", "高电平4"},
    {5, 2826, 2846, 2845, 2934, 2918, 2948, 2966, 2886, 2902, 4, 268, kGroup1To8, "Hi.Level5", "Hi.Level5", "高电平5", "高电平5"},
    {6, 2828, 2848, 2847, 2935, 2919, 2956, 2967, 2887, 2903, 5, 269, kGroup1To8, "Hi.Level6", "Hi.Level6", "高电平6", "高电平6"},
    {7, 2830, 2850, 2849, 2936, 2920, 2949, 2968, 2888, 2904, 6, 270, kGroup1To8, "Hi.Level7", "AUX1", "高电平7", "AUX1"},
    {8, 2832, 2852, 2851, 2937, 2921, 2957, 2969, 2889, 2905, 7, 271, kGroup1To8, "Hi.Level8", "AUX2", "高电平8", "AUX2"},
    {9, 2834, 2854, 2853, 2938, 2922, 2950, 2970, 2890, 2906, 8, 272, kGroup9To12, "Hi.Level9", "AUX3", "高电平9", "AUX3"},
    {10, 2836, 2856, 2855, 2939, 2923, 2958, 2971, 2891, 2907, 9, 273, kGroup9To12, "Hi.Level10", "AUX4", "高电平10", "AUX4"},
    {11, 2860, 2859, 2858, 2940, 2924, 2951, 2972, 2892, 2908, 10, 274, kGroup9To12, "AUX1", "AUX5", "AUX1", "AUX5"},
    {12, 2864, 2863, 2862, 2941, 2925, 2959, 2973, 2893, 2909, 11, 275, kGroup9To12, "AUX2", "AUX6", "AUX2", "AUX6"},
    {13, 2868, 2867, 2866, 2942, 2926, 2952, 2974, 2894, 2910, 16, 280, kGroupOptical, "Optical/Coaxial-L",
     "Optical/Coaxial-L", "光纤/同轴左", "光纤/同轴左"},
    {14, 2872, 2871, 2870, 2943, 2927, 2960, 2975, 2895, 2911, 17, 281, kGroupOptical, "Optical/Coaxial-R",
     "Optical/Coaxial-R", "光纤/同轴右", "光纤/同轴右"},
    {15, 2876, 2875, 2874, 2944, 2928, 2953, 2976, 2896, 2913, 14, 278, kGroupBluetooth, "Bluetooth-L", "Bluetooth-L",
     "蓝牙左", "蓝牙左"},
    {16, 2880, 2879, 2878, 2945, 2929, 2961, 2977, 2897, 2914, 15, 279, kGroupBluetooth, "Bluetooth-R", "Bluetooth-R",
     "蓝牙右", "蓝牙右"},
}};

const MixSource* FindMixSourceByControl(UINT id)
{
    // A linear scan over 16 sources of six ids each, 96 comparisons at most.
    for (const MixSource& s : kMixSources)
        for (UINT control : {s.edit, s.spin, s.fader, s.onOff, s.minus, s.plus})
            if (control == id)
                return &s;
    return nullptr;
}

QString MixSourceCaption(const MixSource& source, int language, int deviceVariant)
{
    // For example, source 7 with language 0 gives "AUX1" on variant 3 and "Hi.Level7" on variant
    // 1.
    const bool variant23 = deviceVariant == 2 || deviceVariant == 3;
    if (language != 0)
        return GetLocalText(variant23 ? source.chineseVariant23 : source.chineseOther);
    return QString::fromUtf8(variant23 ? source.englishVariant23 : source.englishOther);
}

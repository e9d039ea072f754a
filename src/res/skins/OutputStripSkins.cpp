#include "res/skins/OutputStripSkins.h"

#include <memory>
#include <string>
#include <vector>

namespace res {

const std::array<RouteToggleFaces, 16> kRouteToggleFaces = {{
    {2819, 1059, 1060, 1061, 1117},
    {2820, 1062, 1063, 1064, 1118},
    {2821, 1065, 1066, 1067, 1119},
    {2822, 1068, 1069, 1070, 1120},
    {2823, 1071, 1072, 1073, 1121},
    {2824, 1074, 1075, 1076, 1122},
    {2831, 1077, 1088, 1078, 1123},
    {2832, 1079, 1080, 1081, 1124},
    {2833, 1048, 1047, 1049, 1109},
    {2834, 1050, 1051, 1052, 1110},
    {2835, 1053, 1054, 1055, 1111},
    {2836, 1056, 1057, 1058, 1112},
    {2837, 1089, 1090, 1091, 1115},
    {2838, 1092, 1093, 1094, 1116},
    {2839, 1082, 1083, 1084, 1113},
    {2840, 1085, 1086, 1087, 1114},
}};

const std::array<UINT, 12> kLinkGroupFacesZh = {1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1101, 1102, 1103, 1104};
const std::array<UINT, 12> kLinkGroupFacesEn = {1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1105, 1106, 1107, 1108};

namespace {

using K = SkinKind;
using S = SkinState;

// Captions live in the table for the whole run, as the table's rows point at them.
const char* Keep(std::string text)
{
    static std::vector<std::unique_ptr<std::string>> kept;
    kept.push_back(std::make_unique<std::string>(std::move(text)));
    return kept.back()->c_str();
}

std::vector<SkinEntry> BuildRows()
{
    // One line per image: {id, width, height, kind, state, caption}.
    std::vector<SkinEntry> rows = {
        // Speaker-position button: resting, under the pointer, lit (the strip of the current output's group),
        // disabled while left/right link mode is on. Dark faces: the strip writes the position name in light grey.
        {594, 96, 22, K::LegendToggle, S::Normal, ""},
        {595, 96, 22, K::LegendToggle, S::Hover, ""},
        {596, 96, 22, K::LegendToggle, S::Checked, ""},
        {641, 96, 22, K::LegendToggle, S::Disabled, ""},
        // Channel button disabled.
        {1336, 40, 18, K::Button, S::Disabled, ""},
        // Phase panel: backgrounds by language, the two sliders' grooves and thumbs.
        {1173, 680, 360, K::Panel, S::Normal, ""},
        {1174, 680, 360, K::Panel, S::Normal, ""},
        {1205, 220, 152, K::Channel, S::Normal, ""},
        {1175, 200, 152, K::Channel, S::Normal, ""},
        {1177, 16, 30, K::Thumb, S::Normal, ""},
        {1206, 16, 30, K::Thumb, S::Normal, ""},
        // Phase panel polarity: English then Chinese; base + 0/1 in phase, base + 3/4 inverted.
        {4370, 42, 18, K::Button, S::Normal, "0°"},
        {4371, 42, 18, K::Button, S::Hover, "0°"},
        {4373, 42, 18, K::Button, S::Checked, "180°"},
        {4374, 42, 18, K::Button, S::CheckedHover, "180°"},
        {4380, 42, 18, K::Button, S::Normal, "正相"},
        {4381, 42, 18, K::Button, S::Hover, "正相"},
        {4383, 42, 18, K::Button, S::Checked, "反相"},
        {4384, 42, 18, K::Button, S::CheckedHover, "反相"},
    };
    // The link button's checked face per group number.
    for (std::size_t g = 0; g < kLinkGroupFacesZh.size(); ++g) {
        rows.push_back({kLinkGroupFacesZh[g], 32, 16, K::Button, S::Checked, Keep("联调" + std::to_string(g + 1))});
        rows.push_back({kLinkGroupFacesEn[g], 32, 16, K::Button, S::Checked, Keep("Link" + std::to_string(g + 1))});
    }
    // Routing toggles, captioned with their source number.
    for (std::size_t k = 0; k < kRouteToggleFaces.size(); ++k) {
        const RouteToggleFaces& t = kRouteToggleFaces[k];
        const char* caption = Keep(std::to_string(k + 1));
        rows.push_back({t.offHover, 14, 14, K::Button, S::Hover, caption});
        rows.push_back({t.offNormal, 14, 14, K::Button, S::Normal, caption});
        rows.push_back({t.on, 14, 14, K::Button, S::Checked, caption});
        rows.push_back({t.onHover, 14, 14, K::Button, S::CheckedHover, caption});
    }
    return rows;
}

} // namespace

std::span<const SkinEntry> OutputStripSkins()
{
    static const std::vector<SkinEntry> rows = BuildRows();
    return rows;
}

} // namespace res

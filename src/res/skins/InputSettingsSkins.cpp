#include "res/skins/InputSettingsSkins.h"

#include <vector>

namespace res {

namespace {

using K = SkinKind;
using S = SkinState;

// One line per image: {id, width, height, kind, state, caption}.
const std::vector<SkinEntry> kRows = {
    // Advanced input settings: the attenuation of the main source beside its edit, the noise gate beside its
    // switch. Chinese, English.
    {1190, 247, 139, K::LabelPanel, S::Normal, "14,54,主音源衰减\n14,96,噪声门"},
    {1191, 247, 139, K::LabelPanel, S::Normal, "14,54,Attenuation\n14,96,Noise gate"},
    // The noise gate's switch: off (grey), on.
    {1339, 62, 21, K::Button, S::Normal, "OFF"},
    {1340, 62, 21, K::Button, S::Checked, "ON"},
    // Input source volumes: the names of the four sources over their edits. Simplified Chinese, English,
    // traditional Chinese.
    {1383, 374, 207, K::LabelPanel, S::Normal, "38,30,高电平\n120,30,低电平\n214,30,蓝牙\n296,30,播放器"},
    {1384, 374, 207, K::LabelPanel, S::Normal, "33,30,Hi.Level\n124,30,AUX\n204,30,Bluetooth\n293,30,Player"},
    {1385, 374, 207, K::LabelPanel, S::Normal, "38,30,高電平\n120,30,低電平\n214,30,藍牙\n296,30,播放器"},
};

} // namespace

std::span<const SkinEntry> InputSettingsSkins()
{
    return kRows;
}

} // namespace res

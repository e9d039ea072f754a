#include "res/skins/InputSkins.h"

#include <vector>

namespace res {

namespace {

using K = SkinKind;
using S = SkinState;

// One line per image: {id, width, height, kind, state, caption}.
const std::vector<SkinEntry> kRows = {
    // Mixing page backgrounds: the names of the sources in the five rows the page frame shows (left | right):
    // 1|2, 3|4, 11|12, 15|16, 13|14. Simplified Chinese, traditional Chinese, English.
    {993, 1280, 607, K::MixBackdrop, S::Normal,
     "高电平1\n高电平2\n高电平3\n高电平4\nAUX1\nAUX2\n蓝牙左\n蓝牙右\n光纤/同轴左\n光纤/同轴右"},
    {1364, 1280, 607, K::MixBackdrop, S::Normal,
     "高電平1\n高電平2\n高電平3\n高電平4\nAUX1\nAUX2\n藍牙左\n藍牙右\n光纖/同軸左\n光纖/同軸右"},
    {994, 1280, 607, K::MixBackdrop, S::Normal,
     "Hi.Level1\nHi.Level2\nHi.Level3\nHi.Level4\nAUX1\nAUX2\nBluetooth-L\nBluetooth-R\nOptical/Coaxial-L\n"
     "Optical/Coaxial-R"},
    // Level faders by source group (1-8, 9-12, 13-14, 15-16), their groove in the accent that tells them from the
    // read-only bars, and their thumb, resting and active.
    {1182, 340, 32, K::Channel, S::Checked, ""},
    {1183, 340, 32, K::Channel, S::Checked, ""},
    {1184, 340, 32, K::Channel, S::Checked, ""},
    {1185, 340, 32, K::Channel, S::Checked, ""},
    {1305, 10, 14, K::Thumb, S::Normal, ""},
    {1309, 10, 14, K::Thumb, S::Checked, ""},
    // The read-only level bar of a source shown for display only.
    {1277, 340, 32, K::Channel, S::Disabled, ""},
    {1278, 10, 14, K::Thumb, S::Disabled, ""},
    // Source lamp: dark at level 0, lit above.
    {1310, 24, 24, K::Lamp, S::Normal, ""},
    {1311, 24, 24, K::Lamp, S::Checked, ""},
    // Source on/off: off, under the pointer, on (also its pressed face).
    {1307, 24, 24, K::Button, S::Normal, "I"},
    {1306, 24, 24, K::Button, S::Hover, "I"},
    {1308, 24, 24, K::Button, S::Checked, "I"},
    // Source step buttons: plus and minus, resting, under the pointer, pressed.
    {1249, 24, 24, K::Button, S::Normal, "+"},
    {1250, 24, 24, K::Button, S::Hover, "+"},
    {1251, 24, 24, K::Button, S::Down, "+"},
    {1252, 24, 24, K::Button, S::Normal, "-"},
    {1253, 24, 24, K::Button, S::Hover, "-"},
    {1254, 24, 24, K::Button, S::Down, "-"},
    // Master-level strip: mute sounding, under the pointer, muted; minus and plus resting and under the pointer.
    {1007, 40, 18, K::Button, S::Normal, "MUTE"},
    {1006, 40, 18, K::Button, S::Hover, "MUTE"},
    {1008, 40, 18, K::Button, S::Checked, "MUTE"},
    {1211, 14, 19, K::Button, S::Normal, "-"},
    {1212, 14, 19, K::Button, S::Hover, "-"},
    {1208, 14, 19, K::Button, S::Normal, "+"},
    {1209, 14, 19, K::Button, S::Hover, "+"},
};

} // namespace

std::span<const SkinEntry> InputSkins()
{
    return kRows;
}

} // namespace res

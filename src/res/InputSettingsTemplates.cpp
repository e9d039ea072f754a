// Templates of the input settings dialogs. The skinned controls (numeric edits, spins, faders, bitmap buttons)
// take the places of the plain items named here.
#include "res/DialogTemplates.h"
#include "res/InputSettingsTemplates.h"

namespace res {

namespace {
using K = DlgItemKind;
constexpr unsigned kHiddenOff = kItemHidden | kItemDisabled;
} // namespace

const std::vector<DialogTemplate>& InputSettingsTemplates()
{
    static const std::vector<DialogTemplate> templates = {
        // Advanced input settings: the attenuation edit and the gate switch beside their labels in the background;
        // the level, time and threshold edits, their spins and the drop list stay hidden.
        {kDlgInputNoise, "", "Arial", 7, 196, 91, kDlgPopupCaption,
         {
             {kIdNoiseAttenEdit, K::Edit, "", 95, 30, 88, 12, kItemCentre | kItemTabStop},
             {kIdNoiseGate, K::DefPushButton, "", 120, 57, 50, 14, kItemTabStop},
             {kIdNoiseLevelEdit, K::Edit, "", 95, 6, 88, 12, kItemCentre | kHiddenOff},
             {kIdNoiseTimeEdit, K::Edit, "", 95, 6, 88, 12, kItemCentre | kHiddenOff},
             {kIdNoiseThresholdEdit, K::Edit, "", 95, 6, 88, 12, kItemCentre | kHiddenOff},
             {kIdNoiseThresholdSpin, K::Static, "", 183, 6, 8, 12, kItemHidden},
             {kIdNoiseAttenSpin, K::Static, "", 183, 30, 8, 12, kItemHidden},
             {kIdNoiseTimeSpin, K::Static, "", 183, 6, 8, 12, kItemHidden},
             {kIdNoiseLevelSpin, K::Static, "", 183, 6, 8, 12, kItemHidden},
             {kIdNoiseList, K::PushButton, "", 5, 75, 13, 14, kHiddenOff},
             {2, K::PushButton, "Cancel", 140, 75, 50, 14, kItemHidden},
         }},
        // Input source volumes: Hi.Level, AUX, Bluetooth and Player from the left, each an edit over its fader;
        // the row of code 0 stays hidden. Faders take their bitmaps' size (30 x 126).
        {kDlgSourceVolume, "", "Arial", 8, 246, 138, kDlgPopupCaption,
         {
             {kIdSourceVolumeEdit + 0, K::Edit, "", 22, 27, 36, 11, kItemCentre | kItemTabStop},
             {kIdSourceVolumeEdit + 1, K::Edit, "", 77, 27, 36, 11, kItemCentre | kItemTabStop},
             {kIdSourceVolumeEdit + 2, K::Edit, "", 22, 12, 36, 11, kItemCentre | kHiddenOff},
             {kIdSourceVolumeEdit + 3, K::Edit, "", 136, 27, 36, 11, kItemCentre | kItemTabStop},
             {kIdSourceVolumeEdit + 4, K::Edit, "", 194, 27, 36, 11, kItemCentre | kItemTabStop},
             {kIdSourceVolumeSpin + 0, K::Static, "", 58, 27, 8, 11, kItemHidden},
             {kIdSourceVolumeSpin + 1, K::Static, "", 113, 27, 8, 11, kItemHidden},
             {kIdSourceVolumeSpin + 2, K::Static, "", 58, 12, 8, 11, kItemHidden},
             {kIdSourceVolumeSpin + 3, K::Static, "", 172, 27, 8, 11, kItemHidden},
             {kIdSourceVolumeSpin + 4, K::Static, "", 230, 27, 8, 11, kItemHidden},
             {kIdSourceVolumeFader + 0, K::Static, "", 22, 46, 20, 72, kItemTabStop},
             {kIdSourceVolumeFader + 1, K::Static, "", 78, 46, 20, 72, kItemTabStop},
             {kIdSourceVolumeFader + 2, K::Static, "", 22, 12, 20, 72, kHiddenOff},
             {kIdSourceVolumeFader + 3, K::Static, "", 136, 46, 20, 72, kItemTabStop},
             {kIdSourceVolumeFader + 4, K::Static, "", 195, 46, 20, 72, kItemTabStop},
         }},
        // Boot default source: the prompt across the width over the source's drop-list button.
        {kDlgBootSource, "", "Arial", 8, 188, 75, kDlgPopupCaption,
         {
             {kIdBootSourcePrompt, K::Static, "", 0, 17, 187, 20, kItemCentre},
             {kIdBootSourceList, K::PushButton, "", 62, 42, 52, 12, kItemTabStop},
         }},
        // Advanced setting dialog: the address and the Wi-Fi reset over the input system bytes and the second
        // source on the left; the output list over the limiter's edits in the middle; the limiter curve with the
        // curve-line toggle and the close button on the right; the description along the bottom. The labels are
        // in the backgrounds.
        {kDlgAdvSetting, "", "Arial", 8, 592, 207, kDlgPopupCaption,
         {
             {kIdAdvIp, K::Edit, "", 93, 16, 100, 12, kItemTabStop},
             {kIdAdvPort, K::Edit, "", 93, 33, 40, 12, kItemTabStop},
             {kIdAdvApply, K::PushButton, "", 140, 33, 48, 13, kItemTabStop},
             {kIdAdvWifiReset, K::PushButton, "", 93, 50, 73, 14, kItemTabStop},
             {kIdAdvItem8Byte5Edit, K::Edit, "", 93, 76, 53, 12, kItemCentre | kItemTabStop},
             {kIdAdvItem8Byte5Spin, K::Static, "", 148, 76, 8, 12, 0},
             {kIdAdvItem5Byte5Edit, K::Edit, "", 93, 92, 53, 12, kItemCentre | kItemTabStop},
             {kIdAdvItem5Byte5Spin, K::Static, "", 148, 92, 8, 12, 0},
             {kIdAdvItem5Byte2Edit, K::Edit, "", 93, 108, 53, 12, kItemCentre | kItemTabStop},
             {kIdAdvItem5Byte2Spin, K::Static, "", 148, 108, 8, 12, 0},
             {kIdAdvItem8Byte7Edit, K::Edit, "", 93, 124, 53, 12, kItemCentre | kItemTabStop},
             {kIdAdvItem8Byte7Spin, K::Static, "", 148, 124, 8, 12, 0},
             {kIdAdvThresholdEdit, K::Edit, "", 93, 140, 53, 12, kItemCentre | kItemTabStop},
             {kIdAdvThresholdSpin, K::Static, "", 148, 140, 8, 12, 0},
             {kIdAdvSource, K::PushButton, "", 93, 157, 73, 14, kItemTabStop},
             {kIdAdvSourceCombo, K::ComboBox, "", 170, 157, 40, 12, kItemTabStop},
             {kIdAdvList, K::Static, "", 218, 16, 148, 98, kItemTabStop},
             {kIdAdvLimitEdit, K::Edit, "", 280, 120, 50, 12, kItemCentre | kItemTabStop},
             {kIdAdvLimitSpin, K::Static, "", 330, 120, 8, 12, 0},
             {kIdAdvLimit2Edit, K::Edit, "", 280, 136, 50, 12, kItemCentre | kItemTabStop},
             {kIdAdvLimit2Spin, K::Static, "", 330, 136, 8, 12, 0},
             {kIdAdvAttackEdit, K::Edit, "", 280, 152, 50, 12, kItemCentre | kItemTabStop},
             {kIdAdvAttackSpin, K::Static, "", 330, 152, 8, 12, 0},
             {kIdAdvReleaseEdit, K::Edit, "", 280, 168, 50, 12, kItemCentre | kItemTabStop},
             {kIdAdvReleaseSpin, K::Static, "", 330, 168, 8, 12, 0},
             {kIdAdvCurve, K::Static, "", 367, 16, 213, 132, 0},
             {kIdAdvCurveLine, K::PushButton, "", 367, 158, 80, 14, kItemTabStop},
             {2, K::PushButton, "", 520, 158, 48, 14, kItemTabStop},
             {kIdAdvDescription, K::Static, "", 10, 186, 572, 16, 0},
         }},
    };
    return templates;
}

} // namespace res

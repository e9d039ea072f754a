#include "res/skins/PresetPanelSkins.h"

#include "res/LockPanelDialogTemplates.h"

#include <string>
#include <vector>

namespace res {

namespace {

using K = SkinKind;
using S = SkinState;

// Sizes in pixels: the panel's buttons as its template places them ("System" 10: 8 x 16 base units).
constexpr int kWide = 74, kTall = 30; // presets, password, preset view, back, language

// A button of up to three pictures, normal, hover and down; an id given twice is one picture.
void AddButton(std::vector<SkinEntry>& rows, UINT normal, UINT hover, UINT down, int width, int height,
               const char* caption)
{
    rows.push_back({normal, width, height, K::Button, S::Normal, caption});
    if (hover != normal)
        rows.push_back({hover, width, height, K::Button, S::Hover, caption});
    if (down != hover && down != normal)
        rows.push_back({down, width, height, K::Button, S::Down, caption});
}

// Preset buttons: the picture of each language set carries only the number, so that the sets the panel mixes
// (English presets 5 and 6 take the Chinese pictures) look alike; the background names the view.
void AddPresetButtons(std::vector<SkinEntry>& rows)
{
    static const char* const kNumbers[] = {"1", "2", "3", "4", "5", "6"};
    for (UINT n = 1; n <= 6; ++n) {
        rows.push_back({895 + n, kWide, kTall, K::Button, S::Normal, kNumbers[n - 1]});
        rows.push_back({905 + n, kWide, kTall, K::Button, S::Checked, kNumbers[n - 1]});
    }
    for (UINT n = 1; n <= 4; ++n) {
        rows.push_back({915 + n, kWide, kTall, K::Button, S::Normal, kNumbers[n - 1]});
        rows.push_back({919 + n, kWide, kTall, K::Button, S::Checked, kNumbers[n - 1]});
    }
}

std::vector<SkinEntry> BuildRows()
{
    // One line per image: {id, width, height, kind, state, caption}.
    std::vector<SkinEntry> rows = {
        // The locked-data pictures over the page frame: a dimmed output page, a padlock and the notice.
        {kBmpLockedChinese, 1280, 607, K::LockedNotice, S::Normal,
         "VRQA730\n数据已加密\n输出设置已锁定，需输入密码解锁后才能查看和修改"},
        {kBmpLockedEnglish, 1280, 607, K::LockedNotice, S::Normal,
         "VRQA730\nThe data is encrypted\nThe output settings are locked: unlock them with the code to see or edit "
         "them"},
        // Panel backgrounds: preset view in Chinese and English, the start view; the password prompt's.
        {kBmpPanelPresetsChinese, 334, 632, K::RemotePanel, S::Normal, "VRQA730\n预设"},
        {kBmpPanelPresetsEnglish, 334, 632, K::RemotePanel, S::Normal, "VRQA730\nPresets"},
        {kBmpPanelStart, 334, 632, K::RemotePanel, S::Normal, "VRQA730\nDSP\n数字音频处理器 · Digital processor"},
        {kBmpPasswordBack, 266, 160, K::RemotePanel, S::Normal, "VRQA730\n"},
        // Language toggle: English showing (switch to Chinese), Chinese showing (switch to English).
        {878, kWide, kTall, K::Button, S::Normal, "中文"},
        {879, kWide, kTall, K::Button, S::Hover, "中文"},
        {880, kWide, kTall, K::Button, S::Down, "中文"},
        {881, kWide, kTall, K::Button, S::Checked, "English"},
        {882, kWide, kTall, K::Button, S::CheckedHover, "English"},
        {883, kWide, kTall, K::Button, S::CheckedDown, "English"},
        // Connect: unchecked, then checked while connected; Chinese, then English.
        {884, 40, 30, K::Button, S::Normal, "连接"},
        {885, 40, 30, K::Button, S::Hover, "连接"},
        {886, 40, 30, K::Button, S::Checked, "断开"},
        {887, 40, 30, K::Button, S::CheckedHover, "断开"},
        {890, 40, 30, K::Button, S::Normal, "Link"},
        {891, 40, 30, K::Button, S::Hover, "Link"},
        {892, 40, 30, K::Button, S::Checked, "Unlink"},
        {893, 40, 30, K::Button, S::CheckedHover, "Unlink"},
        // Minimize and close, and the password prompt's close.
        {934, 16, 20, K::Button, S::Normal, "–"},
        {935, 16, 20, K::Button, S::Hover, "–"},
        {936, 22, 22, K::Button, S::Normal, "×"},
        {937, 22, 22, K::Button, S::Hover, "×"},
        {944, 16, 20, K::Button, S::Normal, "×"},
    };
    AddButton(rows, 888, 889, 889, kWide, kTall, "返回");
    AddButton(rows, 894, 895, 895, kWide, kTall, "Back");
    AddPresetButtons(rows);
    AddButton(rows, 924, 925, 926, kWide, kTall, "密码");
    AddButton(rows, 927, 928, 929, kWide, kTall, "Password");
    AddButton(rows, 930, 931, 931, kWide, kTall, "预设");
    AddButton(rows, 932, 933, 933, kWide, kTall, "Presets");
    // The password prompt's OK.
    AddButton(rows, 940, 941, 941, 154, 20, "确定");
    AddButton(rows, 942, 943, 943, 154, 20, "OK");
    return rows;
}

} // namespace

std::span<const SkinEntry> PresetPanelSkins()
{
    static const std::vector<SkinEntry> rows = BuildRows();
    return rows;
}

} // namespace res

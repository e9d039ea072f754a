#pragma once
// The main view's skin ids by language: six per button (normal, hover, down, checked normal, checked hover,
// checked down; 0 none). For the two menu buttons and the connect button the first three are the checked faces.
#include "platform/WinTypes.h"

#include <array>

using SkinSet = std::array<UINT, 6>;

struct LanguageSkins {
    SkinSet zh; // simplified Chinese
    SkinSet tw; // traditional Chinese
    SkinSet en;

    // By g_nLanguage's value: 1 simplified, 2 traditional, anything else English.
    const SkinSet& For(int language) const { return language == 1 ? zh : language == 2 ? tw : en; }
    // The start-up set: either Chinese takes the simplified one.
    const SkinSet& ChineseOrEnglish(int language) const { return language != 0 ? zh : en; }
};

// Gives a six-face button (CBitButton, CXPButton) its faces.
template <typename Button>
void SetSkins(Button& button, const SkinSet& s)
{
    button.SetBitmaps(s[0], s[1], s[2], s[3], s[4], s[5]);
}

namespace view_skins {
extern const LanguageSkins kPlayType, kPageOutput, kPageInput, kPageVolume, kLock, kMemoryCall, kMemorySave,
    kMixerEq, kResetMap, kBridge, kLink, kPresetMenu, kSettingsMenu, kConnectOnline, kConnectOffline;

// Backgrounds of the view, of the master-level strip and of the output strips, with the strips' link button.
constexpr UINT kBackZh = 285, kBackTw = 1347, kBackEn = 284;
constexpr UINT kGainBackChinese = 739, kGainBackEn = 1153;
constexpr UINT kStripBackChinese = 1151, kStripBackEn = 1152;
constexpr UINT kStripLinkChinese = 1018, kStripLinkEn = 1019;
// Window buttons and the preset-name button's disabled faces.
constexpr SkinSet kMinimize{4946, 4947, 4947, 0, 0, 0};
constexpr SkinSet kClose{4948, 4949, 4949, 0, 0, 0};
constexpr UINT kPresetNameDisabled = 718, kPresetNameDisabledChecked = 716;
// Source selectors and the master-level strip's parts.
constexpr UINT kSelectorClosed = 1273, kSelectorOpen = 1274;
constexpr UINT kGainListNormal = 1148, kGainListOpen = 1147;
constexpr UINT kGainChannel = 357, kGainChannelActive = 1337, kGainThumb = 358, kGainThumbActive = 282;
// Output strip i's channel button: normal 818 + 3i, hover 817 + 3i, down 819 + 3i.
constexpr UINT StripChannelNormal(int i) { return 818 + 3 * UINT(i); }
} // namespace view_skins

#pragma once
// Menus as tables of items, built into real menus by the user-interface layer.
#include "platform/WinTypes.h"

#include <QString>

#include <vector>

namespace res {

struct MenuItem {
    UINT command = 0;             // 0 for a separator or a submenu
    QString text;                 // "&&" shows as one ampersand
    std::vector<MenuItem> popup;  // items of a submenu, empty for a plain item
    bool separator = false;
};

struct MenuTemplate {
    UINT id;
    std::vector<MenuItem> items;
};

const MenuTemplate* FindMenu(UINT id);

// The speaker-position popup: Chinese (106) and its English twin (107); item 4100 + code for codes 0-24: code 0
// first, then Front (Left 1-6, Right 7-12), Rear (Left 13-15, Right 16-18), Center (19-21) and Subwoofer (22-24).
constexpr UINT kMenuSpeakerTypeZh = 106;
constexpr UINT kMenuSpeakerTypeEn = 107;
constexpr UINT kCmdSpeakerTypeBase = 4100;

// The main view's popups: preset files (112), settings (113) and the link choice (114).
constexpr UINT kMenuPreset = 112;
constexpr UINT kMenuSettings = 113;
constexpr UINT kMenuLink = 114;

// Commands of the preset popup; the first three are removed from it when the view loads it.
constexpr UINT kCmdLoadMachinePreset = 720, kCmdSaveMachinePreset = 721, kCmdDeleteMachinePreset = 722;
constexpr UINT kCmdLoadPcPresetFile = 723, kCmdLoadAllPresets = 724, kCmdSavePcPresetFile = 725,
               kCmdSaveAllPresets = 726;
// Commands of the settings popup; player volume and boot source are removed from it when the view loads it.
constexpr UINT kCmdFirmwareUpdate = 727, kCmdAdvancedInput = 728, kCmdLanguage = 729, kCmdHelp = 730, kCmdAbout = 731;
constexpr UINT kCmdFactorySettings = 32775, kCmdPlayerVolume = 32776, kCmdBootSource = 32777,
               kCmdSourceVolume = 32778;

// The output strips' link-group popup: create, join, leave, dissolve.
constexpr UINT kMenuLinkGroup = 962;
constexpr UINT kCmdLinkGroupCreate = 32771;
constexpr UINT kCmdLinkGroupJoin = 32772;
constexpr UINT kCmdLinkGroupLeave = 32773;
constexpr UINT kCmdLinkGroupDissolve = 32774;

} // namespace res

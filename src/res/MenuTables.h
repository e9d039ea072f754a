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

// The speaker-position popup: Chinese (106) and its English twin (107); item 4100 + code for codes 0-24.
constexpr UINT kMenuSpeakerTypeZh = 106;
constexpr UINT kMenuSpeakerTypeEn = 107;
constexpr UINT kCmdSpeakerTypeBase = 4100;

// The main view's popups: preset files (112), settings (113) and the link choice (114).
constexpr UINT kMenuPreset = 112;
constexpr UINT kMenuSettings = 113;
constexpr UINT kMenuLink = 114;

} // namespace res

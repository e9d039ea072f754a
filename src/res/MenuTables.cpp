#include "res/MenuTables.h"

#include "res/DeviceDialogTemplates.h"
#include "res/StringTable.h"

#include <algorithm>

namespace res {

namespace {

MenuTemplate SpeakerMenu(UINT id, UINT firstString)
{
    MenuTemplate menu{id, {}};
    for (int code = 0; code < kSpeakerCodeCount; ++code)
        menu.items.push_back({kCmdSpeakerTypeBase + UINT(code), LoadString(firstString + UINT(code)), {}, false});
    return menu;
}

const std::vector<MenuTemplate>& Menus()
{
    // One entry per menu.
    static const std::vector<MenuTemplate> menus = {
        SpeakerMenu(kMenuSpeakerTypeZh, kSpeakerNameZh),
        SpeakerMenu(kMenuSpeakerTypeEn, kSpeakerNameEn),
        // The link popup of the connect button and of the firmware update.
        {kMenuLink, {{kCmdLinkUsb, QStringLiteral("USB"), {}, false}, {kCmdLinkNetwork, QStringLiteral("Network"), {}, false}}},
    };
    return menus;
}

} // namespace

const MenuTemplate* FindMenu(UINT id)
{
    const auto& menus = Menus();
    auto it = std::find_if(menus.begin(), menus.end(), [id](const MenuTemplate& m) { return m.id == id; });
    return it == menus.end() ? nullptr : &*it;
}

} // namespace res

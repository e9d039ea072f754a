#include "res/MenuTables.h"

#include "platform/LocalText.h"
#include "res/DeviceDialogTemplates.h"
#include "res/StringTable.h"

#include <algorithm>
#include <map>

namespace res {

namespace {

// The speaker-position popup: "NULL" first, then the positions by place and side, each item named as in the string
// table. chinese picks the group captions.
MenuTemplate SpeakerMenu(UINT id, UINT firstString, bool chinese)
{
    const auto codes = [firstString](int first, int last) {
        std::vector<MenuItem> items;
        for (int code = first; code <= last; ++code)
            items.push_back({kCmdSpeakerTypeBase + UINT(code), LoadString(firstString + UINT(code)), {}, false});
        return items;
    };
    const auto group = [chinese](const char* zh, const char* en, std::vector<MenuItem> items) {
        return MenuItem{0, QString::fromUtf8(chinese ? zh : en), std::move(items), false};
    };
    MenuTemplate menu{id, codes(0, 0)};
    menu.items.push_back(group("前置", "Front", {group("左", "Left", codes(1, 6)), group("右", "Right", codes(7, 12))}));
    menu.items.push_back(group("后置", "Rear", {group("左", "Left", codes(13, 15)), group("右", "Right", codes(16, 18))}));
    menu.items.push_back(group("中置", "Center", codes(19, 21)));
    menu.items.push_back(group("超低", "Subwoofer", codes(22, 24)));
    return menu;
}

MenuItem Item(UINT command, UINT textId) { return {command, LoadString(textId), {}, false}; }
MenuItem Item(UINT command, const char* text) { return {command, QString::fromUtf8(text), {}, false}; }
MenuItem Separator() { return {0, {}, {}, true}; }

// The main view's popups; the language step sets their texts.
MenuTemplate PresetMenu()
{
    return {kMenuPreset,
            {Item(720, 6100), Item(721, 6101), Item(722, 6102), Separator(), Item(723, 6103), Item(725, 6105),
             Separator(), Item(724, 6104), Item(726, 6106)}};
}

MenuTemplate SettingsMenu()
{
    return {kMenuSettings,
            {Item(729, 6112), Item(728, 6111), Item(32776, 61449), Item(727, 6110), Item(32777, 61450),
             Item(32778, "输入音源音量"), Item(32775, "恢复出厂设置"), Item(730, 6113), Item(731, 6114)}};
}

MenuTemplate LinkMenu()
{
    return {kMenuLink, {Item(732, "USB"), Item(733, "Network")}};
}

// The output strips' link-group menu (Chinese only).
MenuTemplate LinkGroupMenu()
{
    return {kMenuLinkGroup,
            {Item(kCmdLinkGroupCreate, "生成新联调组"), Item(kCmdLinkGroupJoin, "加入已有联调组"),
             Item(kCmdLinkGroupLeave, "退出联调组"), Item(kCmdLinkGroupDissolve, "撤销联调组")}};
}

// The input page's second-source popup: sources 0-6 as items 174-180; the page relabels them by language.
MenuTemplate SourceMenu()
{
    return {173,
            {Item(174, "S/PDIF"), Item(175, "Hi.Level"), Item(176, "Phone"), Item(177, "AUX1"), Item(178, "AUX2"),
             Item(179, "AUX3"), Item(180, "OFF")}};
}

const std::vector<MenuTemplate>& Menus()
{
    // One entry per menu. The string table's texts follow the system's script, so the menus are built once for
    // each script asked for. GUI thread only.
    static std::map<bool, std::vector<MenuTemplate>> menus;
    auto [it, added] = menus.try_emplace(ShowsTraditionalText());
    if (added)
        it->second = {
            SpeakerMenu(kMenuSpeakerTypeZh, kSpeakerNameZh, true),
            SpeakerMenu(kMenuSpeakerTypeEn, kSpeakerNameEn, false),
            PresetMenu(),
            SettingsMenu(),
            LinkMenu(),
            LinkGroupMenu(),
            SourceMenu(),
        };
    return it->second;
}

} // namespace

const MenuTemplate* FindMenu(UINT id)
{
    const auto& menus = Menus();
    auto it = std::find_if(menus.begin(), menus.end(), [id](const MenuTemplate& m) { return m.id == id; });
    return it == menus.end() ? nullptr : &*it;
}

} // namespace res

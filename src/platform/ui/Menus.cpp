/*
 * Builds QMenus from the res menu tables and tags each command action with its id in a dynamic
 * property, which CommandOf reads back. Enabling, checking and renaming items all go through
 * FindCommand's recursive search. TrackPopupMenu turns the chosen action into a WM_COMMAND for the
 * owner.
 */
#include "platform/ui/Menus.h"

#include "platform/LocalText.h"
#include "platform/ui/WinUi.h"
#include "res/MenuTables.h"

#include <QAction>

namespace platform::ui {

namespace {

// An action without this property reads as command 0.
constexpr const char* kCommandProperty = "vrqaCommand";

void AddItems(QMenu& menu, const std::vector<res::MenuItem>& items)
{
    for (const res::MenuItem& item : items) {
        if (item.separator) {
            menu.addSeparator();
        } else if (!item.popup.empty()) {
            // Popup titles pass through GetLocalText too, but carry no command id.
            AddItems(*menu.addMenu(GetLocalText(item.text)), item.popup);
        } else {
            AppendMenu(menu, item.command, item.text);
        }
    }
}

} // namespace

std::unique_ptr<QMenu> LoadMenu(UINT id, QWidget* parent)
{
    const res::MenuTemplate* tmpl = res::FindMenu(id);
    if (!tmpl)
        return nullptr;
    auto menu = std::make_unique<QMenu>(parent);
    AddItems(*menu, tmpl->items);
    return menu;
}

UINT CommandOf(const QAction* action)
{
    // A null action, which a dismissed menu returns, and an untagged action both give 0.
    return action ? action->property(kCommandProperty).value<UINT>() : 0;
}

QAction* AppendMenu(QMenu& menu, UINT command, const QString& text)
{
    QAction* action = menu.addAction(GetLocalText(text));
    action->setProperty(kCommandProperty, QVariant::fromValue(command));
    return action;
}

bool ModifyMenu(QMenu& menu, UINT command, const QString& text)
{
    QAction* action = FindCommand(menu, command);
    if (action)
        action->setText(GetLocalText(text));
    return action != nullptr;
}

QAction* FindCommand(const QMenu& menu, UINT command)
{
    for (QAction* action : menu.actions()) {
        // Submenu entries are searched but never matched themselves. With duplicate ids, the first
        // item in menu order wins.
        if (action->menu()) {
            if (QAction* found = FindCommand(*action->menu(), command))
                return found;
        } else if (CommandOf(action) == command) {
            return action;
        }
    }
    return nullptr;
}

bool EnableMenuItem(QMenu& menu, UINT command, bool enable)
{
    QAction* action = FindCommand(menu, command);
    if (action)
        action->setEnabled(enable);
    return action != nullptr;
}

bool CheckMenuItem(QMenu& menu, UINT command, bool check)
{
    QAction* action = FindCommand(menu, command);
    if (action) {
        // An item only becomes checkable here, so table items show no check mark before their
        // first call.
        action->setCheckable(true);
        action->setChecked(check);
    }
    return action != nullptr;
}

UINT TrackPopupMenu(QMenu& menu, QPoint screenPos, platform::Hwnd owner, PopupResult mode)
{
    // exec blocks until the menu closes.
    const UINT command = CommandOf(menu.exec(screenPos));
    // Nothing is sent for 0 or without an owner. The command goes in the low word, and the
    // notification code 0 and lParam 0 go with it.
    if (command != 0 && mode == PopupResult::SendCommand && owner != 0)
        platform::SendMessage(owner, WM_COMMAND, MAKEWPARAM(command, 0), 0);
    return command;
}

} // namespace platform::ui

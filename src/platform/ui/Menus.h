#pragma once
// Menus built from the menu tables of res. Each item carries its command id; a chosen command reaches the
// owner window as WM_COMMAND with notification code 0. Item texts pass through the localised-text helper, so a
// traditional-Chinese system shows them in traditional characters.
#include "platform/Messages.h"

#include <QMenu>
#include <QPoint>

#include <memory>

namespace res {
struct MenuItem;
}

namespace platform::ui {

// The menu of table id, or nullptr when the table has no such menu.
std::unique_ptr<QMenu> LoadMenu(UINT id, QWidget* parent = nullptr);

UINT CommandOf(const QAction* action);
// A string item with a command id at the end of menu.
QAction* AppendMenu(QMenu& menu, UINT command, const QString& text);
// Gives the item of command a new text; false when the menu has no such item.
bool ModifyMenu(QMenu& menu, UINT command, const QString& text);
QAction* FindCommand(const QMenu& menu, UINT command); // searches submenus too
bool EnableMenuItem(QMenu& menu, UINT command, bool enable);
bool CheckMenuItem(QMenu& menu, UINT command, bool check);

enum class PopupResult { SendCommand, ReturnCommand };

// Shows the popup at a screen position and waits for the choice. SendCommand sends the chosen command to the
// owner (and returns it); ReturnCommand only returns it. 0 when nothing was chosen.
UINT TrackPopupMenu(QMenu& menu, QPoint screenPos, platform::Hwnd owner, PopupResult mode);

} // namespace platform::ui

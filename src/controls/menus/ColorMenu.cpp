/*
 * A QMenu that can take its items from the platform's menu table and that supplies the size and
 * painting of owner-drawn items. The static MeasureItem and DrawItem need no menu instance; they
 * work only on the records passed in.
 */
#include "controls/menus/ColorMenu.h"

#include "platform/ui/Menus.h"
#include "res/SkinTable.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>

namespace {

constexpr int kItemWidth = 150;

int MenuBarHeight()
{
    QStyleOptionMenuItem option;
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.text = QStringLiteral("X");
    option.fontMetrics = QFontMetrics(QApplication::font());
    const QSize text = option.fontMetrics.size(Qt::TextShowMnemonic, option.text);
    // The height the style gives a menu-bar item holding one character in the application font.
    return QApplication::style()->sizeFromContents(QStyle::CT_MenuBarItem, &option, text).height();
}

} // namespace

CColorMenu::CColorMenu(QWidget* parent) : QMenu(parent)
{
}

bool CColorMenu::LoadMenu(UINT id)
{
    std::unique_ptr<QMenu> loaded = platform::ui::LoadMenu(id);
    if (!loaded)
        return false;
    // Old items are removed only after loading succeeded, so a failed load keeps the current menu.
    clear();
    for (QAction* action : loaded->actions()) {
        // Reparenting to this menu keeps actions and submenus alive after loaded is destroyed; a
        // submenu keeps its own window flags.
        action->setParent(this);
        if (QMenu* sub = action->menu())
            sub->setParent(this, sub->windowFlags());
        addAction(action);
    }
    return true;
}

void CColorMenu::MeasureItem(MEASUREITEMSTRUCT& item)
{
    item.itemWidth = kItemWidth;
    item.itemHeight = MenuBarHeight();
}

void CColorMenu::DrawItem(const DRAWITEMSTRUCT& item)
{
    if (!item.dc)
        return;
    const bool selected = item.itemState & ODS_SELECTED;
    QPainter& painter = *item.dc;
    // Save and restore leave the caller's painter as it was.
    painter.save();
    painter.setBrush(selected ? res::SkinColors::MenuItemSelected() : res::SkinColors::Face());
    painter.setPen(QPen(selected ? res::SkinColors::MenuItemFrame() : res::SkinColors::Face(), 1));
    painter.setBackground(painter.brush());
    // Shrinking by one pixel keeps the 1-pixel outline inside rcItem.
    painter.drawRect(item.rcItem.adjusted(0, 0, -1, -1));
    painter.restore();
}

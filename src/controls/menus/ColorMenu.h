#pragma once
// A popup menu with its own look for owner-drawn items: 150 pixels wide, a menu bar high, a light blue-grey field
// with a dark blue outline under the pointer. The menus the program loads into it have no owner-drawn items, so
// the platform draws them.
#include "controls/common/OwnerDraw.h"

#include <QMenu>

class CColorMenu : public QMenu {
public:
    explicit CColorMenu(QWidget* parent = nullptr);

    // Takes the items of the menu table's menu id; false when there is none.
    bool LoadMenu(UINT id);

    static void MeasureItem(MEASUREITEMSTRUCT& item);
    static void DrawItem(const DRAWITEMSTRUCT& item);
};

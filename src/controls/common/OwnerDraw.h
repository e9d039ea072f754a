#pragma once
// The owner-draw records: a control asks for an item's size, then has the item drawn by its owner.
#include "platform/WinTypes.h"

#include <QRect>

class QPainter;

constexpr UINT ODS_SELECTED = 0x1;
constexpr UINT ODS_FOCUS = 0x10;

struct MEASUREITEMSTRUCT {
    UINT itemID = 0;
    int itemWidth = 0;
    int itemHeight = 0;
};

struct DRAWITEMSTRUCT {
    QPainter* dc = nullptr;
    QRect rcItem;
    UINT itemID = 0;
    UINT itemState = 0;
};

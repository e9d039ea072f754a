#pragma once
// A control takes the place of a dialog template's item: the page creates the skinned control and binds it to the
// item's id, as a page of the program subclasses the controls of its dialog resource.
#include "platform/WinTypes.h"

#include <QString>

#include <optional>

class QWidget;

struct DlgItemInfo {
    DWORD style = 0; // button type or static alignment of the item
    QString text;
};

// Moves control into the place of the item with the id among parent's children (its parent, position, size,
// id, z-order, visibility, enabled state and focus policy) and deletes the item. Nothing when there is no such
// item.
std::optional<DlgItemInfo> TakeDlgItemPlace(QWidget* control, QWidget* parent, UINT id);

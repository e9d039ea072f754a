#pragma once
// The control id of a child window, kept on the widget so that any widget, skinned or not, can carry one.
#include "platform/WinTypes.h"

class QWidget;

namespace platform::ui {

void SetControlId(QWidget* widget, UINT id);
UINT GetControlId(const QWidget* widget); // 0 when none was given
// The child of parent (at any depth) with the id, or nullptr.
QWidget* FindControl(const QWidget* parent, UINT id);

// Whether id is one of count consecutive ids from base; index its place among them.
inline bool IdInRange(UINT id, UINT base, int count, int& index)
{
    if (id < base || id >= base + UINT(count))
        return false;
    index = int(id - base);
    return true;
}

} // namespace platform::ui

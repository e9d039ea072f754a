#pragma once
// The control id of a child window, kept on the widget so that any widget, skinned or not, can carry one.
#include "platform/WinTypes.h"

class QWidget;

namespace platform::ui {

void SetControlId(QWidget* widget, UINT id);
UINT GetControlId(const QWidget* widget); // 0 when none was given
// The child of parent (at any depth) with the id, or nullptr.
QWidget* FindControl(const QWidget* parent, UINT id);

} // namespace platform::ui

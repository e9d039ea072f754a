#pragma once
// Cursor resources by id.
#include "platform/WinTypes.h"

#include <QCursor>

#include <optional>

namespace res {

constexpr UINT kCursorHand = 213;

// The cursor of resource id, or nothing when the id is unknown (the control then keeps the arrow).
std::optional<QCursor> LoadCursorResource(UINT id);

} // namespace res

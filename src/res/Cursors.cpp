/*
 * Maps cursor resource ids to Qt's built-in cursor shapes through a small table searched linearly.
 */
#include "res/Cursors.h"

#include <algorithm>
#include <iterator>

namespace res {

namespace {

struct CursorEntry {
    UINT id;
    Qt::CursorShape shape;
};

// One line per cursor.
constexpr CursorEntry kCursors[] = {
    {kCursorHand, Qt::PointingHandCursor},
};

} // namespace

std::optional<QCursor> LoadCursorResource(UINT id)
{
    auto it = std::find_if(std::begin(kCursors), std::end(kCursors), [id](const CursorEntry& c) { return c.id == id; });
    // An id missing from kCursors yields no cursor.
    if (it == std::end(kCursors))
        return std::nullopt;
    return QCursor(it->shape);
}

} // namespace res

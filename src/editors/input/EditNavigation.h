#pragma once
// The edit navigation of the editors' pages and strips: Enter, Tab and Right arrow while an edit has the focus
// post WM_EDIT_NAVIGATE (edit id, next) to the page, Left arrow (edit id, previous); the page's handler moves the
// focus. The keys then go on as usual; Escape gives the focus to the page. The input editors use the key filter
// below; the output page routes the same messages by its own.
#include "platform/Messages.h"

#include <span>

constexpr UINT WM_EDIT_NAVIGATE = 1724;
constexpr UINT WM_EDIT_COMMIT = 1725;
constexpr LPARAM kNavigatePrevious = 37, kNavigateNext = 39;

class QKeyEvent;

namespace platform::ui {
class SkinnedDialog;
}

// Moves the focus from the edit `from` to its neighbour in the dialog's ring of edits: the next for kNavigateNext
// (the last wraps to the first), the previous for kNavigatePrevious (the first wraps to the last). An id outside
// the ring counts as its first.
void FocusRingNeighbour(platform::ui::SkinnedDialog& dialog, std::span<const UINT> ring, UINT from, LPARAM direction);

// The key filter of such a page (or strip): Escape gives the focus to the page and is consumed (TRUE); the
// navigation keys in an edit post WM_EDIT_NAVIGATE to the page and go on.
BOOL PreTranslateEditKeys(platform::ui::SkinnedDialog& page, QKeyEvent* event);

/*
 * Turns keys into focus moves between edits. PreTranslateEditKeys, as a page's key filter, takes
 * Escape by giving the page the focus. For a navigation key while a line edit has the focus, it
 * posts WM_EDIT_NAVIGATE with the edit's id and a direction. The page's handler can then pass
 * these to FocusRingNeighbour, which finds that edit in the page's ring and focuses its neighbour,
 * wrapping at both ends.
 */
#include "editors/input/EditNavigation.h"

#include "platform/ui/ControlId.h"
#include "platform/ui/SkinnedDialog.h"

#include <QApplication>
#include <algorithm>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Posts the navigation of key to page when the focused window is an edit.
void PostEditNavigation(const platform::MessageTarget& page, int key)
{
    LPARAM direction = 0;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Right: direction = kNavigateNext; break;
    case Qt::Key_Left: direction = kNavigatePrevious; break;
    default: return;
    }
    // Only a focused line edit counts: a navigation key on a button or any other control posts
    // nothing.
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (edit)
        platform::PostMessage(page.GetSafeHwnd(), WM_EDIT_NAVIGATE, platform::ui::GetControlId(edit), direction);
}

} // namespace

void FocusRingNeighbour(platform::ui::SkinnedDialog& dialog, std::span<const UINT> ring, UINT from, LPARAM direction)
{
    const int n = int(ring.size());
    if (n == 0 || (direction != kNavigateNext && direction != kNavigatePrevious))
        return;
    const auto it = std::find(ring.begin(), ring.end(), from);
    // An id not in the ring counts as index 0: with a ring {a, b, c} and an unknown id, next
    // focuses b and previous focuses c.
    const int i = it == ring.end() ? 0 : int(it - ring.begin());
    const bool next = direction == kNavigateNext;
    // Adding n before the modulo keeps the previous index non-negative: i = 0 and n = 3 give (0 +
    // 3 - 1) % 3 = 2, the last edit. A ring id with no control moves nothing.
    if (QWidget* edit = dialog.GetDlgItem(ring[std::size_t(next ? (i + 1) % n : (i + n - 1) % n)]))
        edit->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

BOOL PreTranslateEditKeys(platform::ui::SkinnedDialog& page, QKeyEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return FALSE;
    if (event->key() == Qt::Key_Escape) {
        page.setFocus(Qt::OtherFocusReason);
        return TRUE;
    }
    PostEditNavigation(page, event->key());
    // FALSE lets the key go on to the focused edit after the post, so the edit still handles it as
    // usual.
    return FALSE;
}

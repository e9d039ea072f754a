// The mixing page's keys: Enter, Tab and the arrows in a level edit post the page's edit navigation and go on;
// Escape takes the focus to the page. The navigation walks the level edits in source order, round; an edit that
// the input source's layout hides cannot take the focus, so the walk passes on to the next one.
#include "editors/input/MixInPutCom.h"

#include "editors/input/EditNavigation.h"

namespace {

// The source whose level edit has the id; -1 for any other id.
int LevelEditIndex(UINT id)
{
    for (std::size_t i = 0; i < kMixSources.size(); ++i)
        if (kMixSources[i].edit == id)
            return int(i);
    return -1;
}

} // namespace

BOOL CMixInPutCom::PreTranslateMessage(QKeyEvent* event)
{
    return PreTranslateEditKeys(*this, event);
}

void CMixInPutCom::OnEditNavigate(WPARAM id, LPARAM direction)
{
    if (direction == kNavigatePrevious)
        FocusPrevLevelEdit(UINT(id));
    else if (direction == kNavigateNext)
        FocusNextLevelEdit(UINT(id));
}

void CMixInPutCom::OnEditCommit(WPARAM id)
{
    FocusNextLevelEdit(UINT(id));
}

void CMixInPutCom::FocusLevelEditBeside(UINT id, int step)
{
    const int from = LevelEditIndex(id);
    if (from < 0)
        return;
    for (int n = 1; n < kMixSourceCount; ++n) {
        CNumEdit& edit = m_editLevel[std::size_t((from + step * n + kMixSourceCount * n) % kMixSourceCount)];
        if (!edit.isHidden()) {
            edit.setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void CMixInPutCom::FocusNextLevelEdit(UINT id)
{
    FocusLevelEditBeside(id, +1);
}

void CMixInPutCom::FocusPrevLevelEdit(UINT id)
{
    FocusLevelEditBeside(id, -1);
}

// The master-level strip's keys: its edit belongs to the output page's edit ring, Left leading to the page's delay
// edit and Right, Tab or Enter to its high-pass frequency edit; Escape takes the focus to the strip.
#include "editors/input/GainDlg.h"

#include "editors/input/EditNavigation.h"
#include "editors/view/MainView.h"

BOOL CGainDlg::PreTranslateMessage(QKeyEvent* event)
{
    return PreTranslateEditKeys(*this, event);
}

void CGainDlg::OnEditNavigate(LPARAM direction)
{
    if (direction == kNavigatePrevious)
        FocusOutputPageEdit(kOutputDelayEdit);
    else if (direction == kNavigateNext)
        FocusOutputPageEdit(kOutputHighPassEdit);
}

void CGainDlg::OnEditCommit()
{
    FocusOutputPageEdit(kOutputHighPassEdit);
}

// While the output page does not show, its edits take no focus: the strip then takes it, as Escape does, so the
// level typed before the key still commits.
void CGainDlg::FocusOutputPageEdit(UINT id)
{
    if (m_pView)
        m_pView->FocusOutputPageEdit(id);
    if (m_editLevel.hasFocus())
        setFocus(Qt::OtherFocusReason);
}

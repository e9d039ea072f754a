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
    if (!m_pView)
        return;
    if (direction == kNavigatePrevious)
        m_pView->FocusOutputPageEdit(kOutputDelayEdit);
    else if (direction == kNavigateNext)
        m_pView->FocusOutputPageEdit(kOutputHighPassEdit);
}

void CGainDlg::OnEditCommit()
{
    if (m_pView)
        m_pView->FocusOutputPageEdit(kOutputHighPassEdit);
}

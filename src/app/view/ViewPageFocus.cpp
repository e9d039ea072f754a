// Focus moves between the hosted pages and strips that the pages ask the view for, and only to what the user sees.
#include "app/view/HMT512View.h"

#include "platform/ui/ControlId.h"

#include <QApplication>

// The output page's edits are children of the page frame; its edit ring also runs through the master-level strip's
// edit, which is the view's own child. The pages beside the output page carry none of these ids. An edit out of
// sight (the mixing page or the lock overlay in the output page's place) takes no focus: what is typed into it
// would reach the device unseen.
void CHMT512View::FocusOutputPageEdit(UINT id)
{
    QWidget* edit = platform::ui::FindControl(&m_tabPages, id);
    if (!edit)
        edit = platform::ui::FindControl(this, id);
    if (edit && edit->isVisible())
        edit->setFocus(Qt::OtherFocusReason);
}

// Whatever road hands the focus to a control out of sight (a page refreshed, a navigation that arrives after its
// page was covered), what is typed must not reach it: the view drops its keys and takes the focus back.
bool CHMT512View::IsOutOfSight(const QWidget* w) const
{
    return w && w != this && isAncestorOf(w) && isVisible() && !w->isVisible();
}

void CHMT512View::TakeFocusFromOutOfSight()
{
    if (IsOutOfSight(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
}

// Focus moves between the hosted pages and strips that the pages ask the view for.
#include "app/view/HMT512View.h"

#include "platform/ui/ControlId.h"

// The output page's edits are children of the page frame; the pages beside it carry none of these ids.
void CHMT512View::FocusOutputPageEdit(UINT id)
{
    if (QWidget* edit = platform::ui::FindControl(&m_tabPages, id))
        edit->setFocus(Qt::OtherFocusReason);
}

// The mixing page's keys: Enter, Tab and the arrows in a level edit post the page's edit navigation and go on;
// Escape takes the focus to the page.
#include "editors/input/MixInPutCom.h"

#include "editors/input/EditNavigation.h"

BOOL CMixInPutCom::PreTranslateMessage(QKeyEvent* event)
{
    return PreTranslateEditKeys(*this, event);
}

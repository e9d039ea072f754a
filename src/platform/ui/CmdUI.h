#pragma once
// What a command's update handler is asked: may the command run now.
#include "platform/WinTypes.h"

struct CCmdUI {
    UINT m_nID = 0;
    BOOL m_bEnabled = TRUE;
    void Enable(BOOL bOn = TRUE) { m_bEnabled = bOn; }
};

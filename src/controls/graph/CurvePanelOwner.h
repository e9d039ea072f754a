#pragma once
// What the channel curve toggle panel needs of the output page that owns it; the page implements it.
#include "platform/WinTypes.h"

class CurvePanelOwner {
public:
    virtual ~CurvePanelOwner() = default;
    // Reloads the page from the current output, which redraws its graph with the switched-on curves.
    virtual BOOL RefreshChannel() = 0;
};

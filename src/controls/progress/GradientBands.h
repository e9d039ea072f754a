#pragma once
// The bands of a gradient progress bar: the colour runs from the start colour at the bar's origin to the end
// colour at the control's far end in equal steps, so a point's colour depends on its place in the control, not on
// the position; the filled part grows in whole bands.
#include "platform/WinTypes.h"

#include <vector>

struct GradientBand {
    int from; // along the bar, from the origin
    int to;   // exclusive
    COLORREF color;
};

struct GradientFill {
    std::vector<GradientBand> bands;
    int backgroundFrom = -1; // where the background starts when the bands stopped short of the end; -1 when not
};

// farEdge: the control's length along the bar; extent: how far the position reaches.
GradientFill GradientBands(COLORREF start, COLORREF end, int farEdge, int extent);

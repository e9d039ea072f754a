/*
 * Splits a bar of length farEdge into equal bands, each one colour step further from start toward
 * end.
 */
#include "controls/progress/GradientBands.h"

#include <algorithm>
#include <cstdlib>

GradientFill GradientBands(COLORREF start, COLORREF end, int farEdge, int extent)
{
    int dR = GetRValue(end) - GetRValue(start);
    int dG = GetGValue(end) - GetGValue(start);
    int dB = GetBValue(end) - GetBValue(start);
    const bool equal = dR == 0 && dG == 0 && dB == 0;
    if (equal) {
        dR = GetRValue(start);
        dG = GetGValue(start);
        dB = GetBValue(start);
    }
    // Equal colours take the start colour's components as their step. Black with black gives 255
    // bands that are all black.
    const int steps = (equal && start == 0) ? 255 : std::max({std::abs(dR), std::abs(dG), std::abs(dB)});

    const float band = float(farEdge) / float(steps);
    const float stepR = float(dR) / float(steps);
    const float stepG = float(dG) / float(steps);
    const float stepB = float(dB) / float(steps);
    GradientFill fill;
    fill.bands.reserve(size_t(steps));
    // Example: black to RGB(100,50,0) over 200 pixels gives 100 bands of 2 pixels, where band i is
    // RGB(i,i/2,0). With an extent of 50, band 25 ends at 52, so the fill stops there and the
    // background starts at 52.
    for (int i = 0; i < steps; ++i) {
        const int from = int(float(i) * band);
        const int to = int(float(i + 1) * band);
        const COLORREF color = RGB(int(float(GetRValue(start)) + float(i) * stepR),
                                   int(float(GetGValue(start)) + float(i) * stepG),
                                   int(float(GetBValue(start)) + float(i) * stepB));
        fill.bands.push_back({from, to, color});
        if (to > extent) {
            fill.backgroundFrom = to;
            break;
        }
    }
    return fill;
}

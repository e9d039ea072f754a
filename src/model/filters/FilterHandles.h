#pragma once
// Layout constants of the response graph shared by the filter handles and the graph itself: the plot starts
// kPlotLeft pixels from the control's left edge and kPlotTop from its top, and every handle, marker, label and
// polyline point is stored in control coordinates.

constexpr int kPlotLeft = 40;
constexpr int kPlotTop = 10;
constexpr int kHandleSize = 16;
constexpr int kMarkerHalf = 4;
// A band handle drag keeps the gain within +-12 dB.
constexpr double kDragGainLimit = 12.0;
// Drag kinds of a crossover high-pass with their own edge rules; every other kind uses the default rules.
constexpr int kDragKindWidthLimited = 9;
constexpr int kDragKindNoLeftReset = 10;
constexpr int kDragKindTweeter = 11;

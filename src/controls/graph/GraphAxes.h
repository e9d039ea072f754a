#pragma once
// The frequency axis of the response graphs: the grid frequencies and where they fall on a plot. The mapping itself
// is the model's FreqToPos; these only place it on a plot that starts at plotLeft.
#include <array>

// 20-100 Hz in steps of 10, 200-1000 Hz in steps of 100, 2000-10000 Hz in steps of 1000.
constexpr int kGridFrequencyCount = 27;
extern const std::array<int, kGridFrequencyCount> g_nGridFrequencies;

// The x of hz on a plot plotWidth wide whose left edge is at plotLeft.
int FrequencyX(double hz, int plotWidth, int plotLeft);

// The x of every grid frequency, then that of 20 kHz (index kGridFrequencyCount).
using GridXs = std::array<int, kGridFrequencyCount + 1>;
GridXs GridFrequencyXs(int plotWidth, int plotLeft);

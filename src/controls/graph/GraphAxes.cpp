/*
 * Builds the grid frequency table once, at static initialisation, and maps frequencies to plot
 * columns through FreqToPos, offset by the plot's left edge.
 */
#include "controls/graph/GraphAxes.h"

#include "model/filters/ValueTables.h"

namespace {

std::array<int, kGridFrequencyCount> MakeGridFrequencies()
{
    std::array<int, kGridFrequencyCount> f{};
    std::size_t i = 0;
    for (int decade = 10; decade <= 1000; decade *= 10)
        for (int k = 2; k <= 10; ++k)
            f[i++] = k * decade;
    return f;
}

} // namespace

const std::array<int, kGridFrequencyCount> g_nGridFrequencies = MakeGridFrequencies();

int FrequencyX(double hz, int plotWidth, int plotLeft)
{
    return FreqToPos(hz, plotWidth) + plotLeft;
}

GridXs GridFrequencyXs(int plotWidth, int plotLeft)
{
    GridXs xs{};
    for (std::size_t i = 0; i < g_nGridFrequencies.size(); ++i)
        xs[i] = FrequencyX(g_nGridFrequencies[i], plotWidth, plotLeft);
    // The 20 kHz column goes in the last slot, after the 27 grid frequencies.
    xs[kGridFrequencyCount] = FrequencyX(20000, plotWidth, plotLeft);
    return xs;
}

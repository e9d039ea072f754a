/*
 * Keeps each input mode's channel rows and the current source selector. Init copies the constant
 * mode tables into the record and takes mode 0, channel 0 as the current row. Select then swaps in
 * another channel's row and checks the selector against it, forcing it to OFF when the row does
 * not allow it.
 */
#include "model/image/SourceTable.h"

#include <algorithm>
#include <span>

CSourceTable g_SourceTable{};

namespace {

// Row r is channel r of the mode; the row counts 6, 5 and 4 must match the member arrays CopyRows
// is given.
constexpr int kMode0Rows[6][kSourceCount] = {
    {0, 1, 1, 1, 1, 1, 1}, {1, 0, 1, 1, 0, 0, 1}, {1, 1, 0, 0, 1, 1, 1},
    {1, 1, 0, 0, 1, 1, 1}, {1, 0, 1, 1, 0, 1, 1}, {1, 0, 1, 1, 1, 0, 1},
};
constexpr int kMode1Rows[5][kSourceCount] = {
    {0, 1, 1, 1, 1, 0, 1}, {1, 0, 1, 0, 0, 0, 1}, {1, 1, 0, 0, 1, 0, 1},
    {1, 0, 0, 0, 1, 0, 1}, {1, 0, 1, 1, 0, 0, 1},
};
constexpr int kMode2Rows[4][kSourceCount] = {
    {0, 1, 1, 1, 0, 0, 1}, {1, 0, 1, 0, 0, 0, 1}, {1, 1, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 0, 1},
};

// N is deduced from both array references, so a source table with a different row count than its
// member will not compile.
template <std::size_t N>
void CopyRows(int (&to)[N][kSourceCount], const int (&from)[N][kSourceCount])
{
    for (std::size_t r = 0; r < N; ++r)
        std::copy(std::begin(from[r]), std::end(from[r]), to[r]);
}

} // namespace

void CSourceTable::Init()
{
    m_nSelector = kSourceOff;
    CopyRows(m_nMode0, kMode0Rows);
    CopyRows(m_nMode1, kMode1Rows);
    CopyRows(m_nMode2, kMode2Rows);
    // Channel 0 of mode 0 becomes the starting row.
    std::copy(std::begin(m_nMode0[0]), std::end(m_nMode0[0]), m_nAllowed);
}

int CSourceTable::Select(int channel, int mode)
{
    // A span over the chosen mode's 2-D array lets one size check and one copy serve all three
    // modes.
    std::span<const int[kSourceCount]> rows;
    switch (mode) {
    case 0: rows = m_nMode0; break;
    case 1: rows = m_nMode1; break;
    case 2: rows = m_nMode2; break;
    default: return 1;
    }
    // A channel the mode lacks leaves m_nAllowed untouched, for example mode 1 channel 5, where
    // the row count is 5. The selector is then checked against the old row.
    if (channel >= 0 && channel < int(rows.size()))
        std::copy(std::begin(rows[channel]), std::end(rows[channel]), m_nAllowed);
    // A selector outside the row cannot be allowed by it.
    if (m_nSelector < 0 || m_nSelector >= kSourceCount || m_nAllowed[m_nSelector] == 0) {
        m_nSelector = kSourceOff;
        return 0;
    }
    return 1;
}

/*
 * Tests CSourceTable, which keeps a selected source (m_nSelector) and a row of allowed flags
 * (m_nAllowed) loaded for one channel of one input mode. Init loads the mode 0 channel 0 row and
 * selects kSourceOff. Select(channel, mode) loads the row when the mode and channel exist. It
 * returns 1 when the current selector is allowed by that row; otherwise it resets the selector to
 * kSourceOff and returns 0.
 */
#include "model/image/SourceTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Row(const CSourceTable& t) { return std::vector<int>(std::begin(t.m_nAllowed), std::end(t.m_nAllowed)); }

TEST(SourceTable, InitSelectsOffOnModeZeroChannelZero)
{
    CSourceTable t{};
    t.Init();
    EXPECT_EQ(t.m_nSelector, kSourceOff);
    EXPECT_EQ(Row(t), (std::vector<int>{0, 1, 1, 1, 1, 1, 1}));
}

TEST(SourceTable, SelectTakesTheRowAndFallsBackToOffWhenTheSourceIsForbidden)
{
    struct Case {
        int selector, channel, mode;
        std::vector<int> row;
        int result, selectorAfter;
    };
    // The first row traces a rejection: mode 2 channel 3 allows only 0 and OFF, so selector 2
    // fails, Select returns 0, and the selector becomes kSourceOff.
    const Case cases[] = {
        {2, 3, 2, {1, 0, 0, 0, 0, 0, 1}, 0, kSourceOff}, // mode 2 channel 3 allows only 0 and OFF
        {0, 3, 2, {1, 0, 0, 0, 0, 0, 1}, 1, 0},
        {kSourceOff, 3, 2, {1, 0, 0, 0, 0, 0, 1}, 1, kSourceOff},
        {5, 5, 0, {1, 0, 1, 1, 1, 0, 1}, 0, kSourceOff},
        {4, 2, 1, {1, 1, 0, 0, 1, 0, 1}, 1, 4},
        {1, 4, 2, {0, 1, 1, 1, 1, 1, 1}, 1, 1},          // mode 2 has no channel 4: the row stays
        {1, -1, 0, {0, 1, 1, 1, 1, 1, 1}, 1, 1},
        {0, 6, 0, {0, 1, 1, 1, 1, 1, 1}, 0, kSourceOff}, // row stays, but it forbids source 0
        {9, 0, 1, {0, 1, 1, 1, 1, 0, 1}, 0, kSourceOff}, // a selector outside 0-6 is never allowed
    };
    for (const Case& c : cases) {
        CSourceTable t{};
        t.Init();
        t.m_nSelector = c.selector;
        EXPECT_EQ(t.Select(c.channel, c.mode), c.result) << "channel " << c.channel << " mode " << c.mode;
        EXPECT_EQ(Row(t), c.row) << "channel " << c.channel << " mode " << c.mode;
        EXPECT_EQ(t.m_nSelector, c.selectorAfter) << "channel " << c.channel << " mode " << c.mode;
    }
}

// For an unknown mode, Select returns 1 without checking the selector against the row it keeps.
TEST(SourceTable, ModeOutsideTheTablesChangesNothing)
{
    for (int mode : {-1, 3, 100}) {
        CSourceTable t{};
        t.Init();
        t.Select(3, 2);
        t.m_nSelector = 2; // forbidden by the current row, and still nothing changes
        EXPECT_EQ(t.Select(0, mode), 1);
        EXPECT_EQ(Row(t), (std::vector<int>{1, 0, 0, 0, 0, 0, 1}));
        EXPECT_EQ(t.m_nSelector, 2);
    }
}

// Modes 0, 1 and 2 have 6, 5 and 4 channels. Every row allows OFF, and each row forbids the entry
// of the channel's own index.
TEST(SourceTable, OffIsAllowedInEveryRow)
{
    CSourceTable t{};
    t.Init();
    const int rows[kInputModeCount] = {6, 5, 4};
    for (int mode = 0; mode < kInputModeCount; ++mode)
        for (int ch = 0; ch < rows[mode]; ++ch) {
            t.m_nSelector = kSourceOff;
            EXPECT_EQ(t.Select(ch, mode), 1);
            EXPECT_EQ(t.m_nAllowed[ch], 0) << "a channel never takes its own source, mode " << mode;
        }
}

} // namespace

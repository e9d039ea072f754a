/*
 * Checks the tables and conversions shared by the filter code: the display-frequency grid, the
 * bandwidth-to-Q table, nearest-entry lookups, index snapping, pixel mappings for frequency and
 * gain, and delay stepping. Most checks pin known entries and the clamping at the ends of each
 * range.
 */
#include "model/filters/ValueTables.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ValueTables, DisplayFrequenciesHitTheTellingEntries)
{
    const std::pair<int, double> telling[] = {{0, 19.7},       {1, 20.3},       {2, 21.0},   {10, 27.1},
                                              {24, 42.2},      {48, 90.4},      {100, 470.6}, {120, 887.8},
                                              {200, 11242.3},  {239, 38757.1}, {240, 40000.0}};
    for (auto [i, hz] : telling)
        EXPECT_NEAR(g_dDisplayFreq[std::size_t(i)], hz, 1e-9) << "entry " << i;
    // Besides the spot checks, the grid must rise strictly from one entry to the next.
    for (int i = 1; i < kDisplayFreqCount; ++i)
        EXPECT_GT(g_dDisplayFreq[std::size_t(i)], g_dDisplayFreq[std::size_t(i - 1)]);
}

TEST(ValueTables, BandwidthQFallsFromItsEndPoints)
{
    const std::pair<int, double> telling[] = {{0, 28.852}, {1, 24.043}, {100, 1.344}, {295, 0.404}};
    for (auto [i, q] : telling)
        EXPECT_NEAR(g_dBandwidthQ[std::size_t(i)], q, 1e-9) << "entry " << i;
    // The Q table falls strictly, from 28.852 at code 0 to 0.404 at code 295.
    for (int i = 1; i < kBandwidthCount; ++i)
        EXPECT_LT(g_dBandwidthQ[std::size_t(i)], g_dBandwidthQ[std::size_t(i - 1)]);
}

TEST(ValueTables, LookupsAndSnapping)
{
    // Both lookups clamp. 19 Hz gives grid point 0 and 50000 Hz gives point 240 (40000 Hz); a Q
    // above 28.852 gives code 0 and a Q below 0.404 gives code 295.
    const std::pair<double, int> nearest[] = {{19.0, 0}, {19.7, 0}, {20.0, 1}, {20.2, 1}, {1000, 124}, {50000, 240}};
    for (auto [hz, index] : nearest)
        EXPECT_EQ(NearestFreqIndex(hz), index) << hz << " Hz";

    const std::pair<double, int> bw[] = {{28.852, 0}, {100, 0}, {0.404, 295}, {0.1, 295}, {1.344, 100}};
    for (auto [q, index] : bw)
        EXPECT_EQ(QToBwIndex(q), index) << "Q " << q;

    const std::pair<int, int> snap[] = {{11, 11}, {12, 16}, {17, 16}, {20, 26}, {21, 21}, {195, 191}};
    // SnapDynIndex and SnapDynIndexForEdit must agree on each listed value.
    for (auto [v, snapped] : snap) {
        EXPECT_EQ(SnapDynIndex(v), snapped) << v;
        EXPECT_EQ(SnapDynIndexForEdit(v), snapped) << v;
    }
}

TEST(ValueTables, GraphPositions)
{
    const int w = 600, h = 240;
    EXPECT_EQ(FreqToPos(20, w), 0);
    // 2000 Hz, two decades above the 20 Hz at x 0, lands at int(2*200*0.912) for width 600.
    // PosToFreq clamps to the range 20 to 40000 Hz, and gain runs from +12 dB at the top to -12 dB
    // at the bottom, with 0 dB at half the height.
    EXPECT_EQ(FreqToPos(2000, w), int(2 * 200 * 0.912));
    EXPECT_EQ(PosToFreq(0, w), 20);
    EXPECT_EQ(PosToFreq(100000, w), 40000);
    EXPECT_EQ(PosToFreq(-50, w), 20);
    EXPECT_EQ(PosToGain(h / 2, h), 0.0);
    EXPECT_EQ(PosToGain(0, h), 12.0);
    EXPECT_EQ(PosToGain(h, h), -12.0);
    EXPECT_EQ(GainToPos(12, h), 0);
    EXPECT_EQ(GainToPos(0, h), h / 2);
    EXPECT_DOUBLE_EQ(GainToPosF(-12, h), h);
}

TEST(ValueTables, ZeroHertzAndUnsizedGraphsStayFinite)
{
    // Zero or negative frequencies map to x 0, and a graph of zero size gives 20 Hz and 0 dB, so
    // each result stays finite.
    EXPECT_EQ(FreqToPos(0, 600), 0);
    EXPECT_EQ(FreqToPosF(0, 600), 0.0);
    EXPECT_EQ(FreqToPos(-5, 600), 0);
    EXPECT_EQ(PosToFreq(10, 0), 20);
    EXPECT_EQ(PosToGain(10, 0), 0.0);
}

TEST(ValueTables, DelaySteppers)
{
    // Delay steps clamp at 0 and 1920 in both units. Near 100, a cm step moves by 2, while an inch
    // step moves up by 6 and down by 8.
    ASSERT_EQ(MaxDelaySteps(), 1920);
    struct Case {
        int delay, step, cm, inch;
    };
    // -1 where no case is given for that unit.
    const Case cases[] = {
        {1920, +1, 1920, 1920}, {0, -1, 0, 0},     {0, +1, 2, -1},       {100, +1, 102, 106},
        {100, -1, 98, 92},      {1918, +1, 1919, 1920}, {1919, +1, 1920, -1}, {5, -1, -1, 0},
    };
    // A value of -1 in a unit column skips the check for that unit.
    for (const Case& c : cases) {
        if (c.cm >= 0) {
            EXPECT_EQ(StepDelayByCm(c.delay, c.step), c.cm) << "cm " << c.delay << " " << c.step;
        }
        if (c.inch >= 0) {
            EXPECT_EQ(StepDelayByInch(c.delay, c.step), c.inch) << "inch " << c.delay << " " << c.step;
        }
    }
}

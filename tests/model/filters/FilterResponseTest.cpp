/*
 * Checks the dB curve a CFilter computes over the display-frequency grid against reference values,
 * one table row per setup and grid point. Two helpers configure a filter from raw codes, setting
 * the type first and the frequency and gain last. Each row builds a fresh CFilter, so no state
 * carries from one row to the next. Further tests cover settings that must draw flat and finite, a
 * peak centred on the nearest grid point, and the slope remapping done by
 * response::CrossoverState.
 */
#include "model/filters/Filter.h"
#include "model/filters/FilterResponse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

// Display-point indices of the reference frequencies.
constexpr int k19_7 = 0, k99_4 = 51, k124_1 = 58, k249_5 = 80, k501_4 = 102, k1007_9 = 124, k2026 = 146,
              k9902 = 196, k19903 = 218;

// Raw codes as the setters take them. gainIndex and bwIndex are table codes, not dB or octaves: in
// these tests gain code 260 reads as +6 dB and bandwidth code 52 as 0.57 Oct.
struct BandSpec {
    int type;
    int hz;
    int gainIndex;
    int bwIndex;
    int slope;
};

// Passes FALSE to the slope and frequency setters. The other test file uses that same flag to mark
// an edit that does not come from the user.
void MakeBand(CFilter& f, const BandSpec& s)
{
    f.SetType(s.type);
    f.SetSlope(s.slope, FALSE);
    f.SetBwIndex(s.bwIndex);
    f.SetFreq(s.hz, FALSE);
    f.SetGainIndex(s.gainIndex);
}

// SetIsBand(FALSE) makes the filter a crossover half. The limited flag and the family are both set
// before the slope they qualify.
void MakeCrossover(CFilter& f, int type, int hz, int family, int slope, BOOL limited = FALSE)
{
    f.SetType(type);
    f.SetIsBand(FALSE);
    f.SetLimitedSlope(limited);
    f.SetFamily(family, FALSE);
    f.SetSlope(slope, FALSE);
    f.SetFreq(hz, FALSE);
}

// One row of the reference table. make configures a fresh filter, index picks the display point,
// and db is the expected response there.
struct CurveCase {
    const char* what;
    std::function<void(CFilter&)> make;
    int index;
    double db;
};

constexpr int kPeq = CFilter::kPeq, kLo = CFilter::kLowShelf, kHi = CFilter::kHighShelf;
constexpr int kHp = CFilter::kHighPass, kLp = CFilter::kLowPass;
// Family codes as GetFamilyText names them: 0 Link-Ril, 1 Butter-W, 2 Bessel.
constexpr int kLr = 0, kBw = 1, kBessel = 2;

} // namespace

// Every curve value the device's arithmetic is documented with, to 0.01 dB.
TEST(FilterResponse, ReproducesTheDeviceCurvesToAHundredthOfADecibel)
{
    // band and xover return closures, so each row builds its own filter. Every crossover row uses
    // 1000 Hz, whose nearest display point is k1007_9.
    const auto band = [](BandSpec s) { return [s](CFilter& f) { MakeBand(f, s); }; };
    const auto xover = [](int type, int family, int slope, BOOL limited = FALSE) {
        return [=](CFilter& f) { MakeCrossover(f, type, 1000, family, slope, limited); };
    };
    // The PEQ rows read 0.41 dB one octave below and one octave above the centre, so the peak is
    // symmetric on the grid; the shelf rows move from the full gain at one end towards zero at the
    // other.
    const CurveCase cases[] = {
        {"PEQ +6 dB 0.57 Oct, snapped centre", band({kPeq, 1000, 260, 52, 0}), k1007_9, 6.00},
        {"PEQ +6 dB 0.57 Oct, octave below", band({kPeq, 1000, 260, 52, 0}), k501_4, 0.41},
        {"PEQ +6 dB 0.57 Oct, octave above", band({kPeq, 1000, 260, 52, 0}), k2026, 0.41},
        {"PEQ -12 dB 1.0 Oct", band({kPeq, 1000, 80, 95, 0}), k1007_9, -12.00},
        {"low shelf +6 dB 6 dB/Oct, bottom", band({kLo, 1000, 260, 52, 0}), k19_7, 6.00},
        {"low shelf +6 dB 6 dB/Oct, corner", band({kLo, 1000, 260, 52, 0}), k1007_9, 4.74},
        {"low shelf +6 dB 6 dB/Oct, top", band({kLo, 1000, 260, 52, 0}), k19903, 0.05},
        {"high shelf +6 dB 12 dB/Oct, corner", band({kHi, 1000, 260, 52, 1}), k1007_9, 4.81},
        {"high shelf +6 dB 12 dB/Oct, top", band({kHi, 1000, 260, 52, 1}), k19903, 6.00},
        {"HPF LR 12 dB/Oct, corner", xover(kHp, kLr, 1), k1007_9, -5.95},
        {"HPF LR 12 dB/Oct, 99.4 Hz", xover(kHp, kLr, 1), k99_4, -40.20},
        {"HPF BW 24 dB/Oct, corner", xover(kHp, kBw, 3), k1007_9, -2.87},
        {"HPF BW 6 dB/Oct, first-order K0", xover(kHp, kBw, 0), k1007_9, -1.73},
        {"LPF LR 24 dB/Oct, corner", xover(kLp, kLr, 3), k1007_9, -6.09},
        {"LPF LR 24 dB/Oct, 9902 Hz", xover(kLp, kLr, 3), k9902, -80.89},
        {"LPF Bessel 12 dB/Oct, corner", xover(kLp, kBessel, 1), k1007_9, -3.06},
        {"limited HPF BW slope 1", xover(kHp, kBw, 1, TRUE), k99_4, -60.17},
        {"limited HPF BW slope 2", xover(kHp, kBw, 2, TRUE), k99_4, -60.17},
    };
    for (const CurveCase& c : cases) {
        CFilter f;
        c.make(f);
        // A tolerance of 0.005 accepts any value that rounds to the listed hundredth. The extra
        // 1e-9 stops a value lying exactly half a hundredth away from failing on floating-point
        // error.
        EXPECT_NEAR(f.GetResponse()[std::size_t(c.index)], c.db, 0.005 + 1e-9)
            << c.what << " at " << g_dDisplayFreq[std::size_t(c.index)] << " Hz";
    }
}

// For a high-pass Bessel filter, CrossoverState maps slope 4 to state 6 and slope 6 to state 4.
// The fall over the octave from 124.1 to 249.5 Hz is therefore steeper for slope 4 (40.9 dB) than
// for slope 6 (29.4 dB).
TEST(FilterResponse, BesselHighSlopesDrawTheRemappedOrders)
{
    const std::pair<int, double> falls[] = {{4, 40.9}, {6, 29.4}};
    for (auto [slope, fall] : falls) {
        CFilter f;
        MakeCrossover(f, kHp, 1000, kBessel, slope);
        const auto& r = f.GetResponse();
        EXPECT_NEAR(r[k249_5] - r[k124_1], fall, 0.05) << "slope " << slope;
    }
}

// Each setup must leave every response value at exactly 0 and every curve point on the 0 dB line.
// With a 240-pixel-tall rect, that line is y 120 (half the height) plus 10.
TEST(FilterResponse, FlatCasesGiveZeroEverywhere)
{
    const std::pair<const char*, std::function<void(CFilter&)>> cases[] = {
        {"HPF at 20 Hz", [](CFilter& f) { MakeCrossover(f, kHp, 20, kLr, 3); }},
        {"LPF at 40000 Hz", [](CFilter& f) { MakeCrossover(f, kLp, 40000, kLr, 3); }},
        {"HPF slope off", [](CFilter& f) { MakeCrossover(f, kHp, 1000, kBw, 8); }},
        {"LPF slope off", [](CFilter& f) { MakeCrossover(f, kLp, 1000, kBessel, 8); }},
        {"off band", [](CFilter& f) { MakeBand(f, {kPeq, 1000, 260, 52, 0}); f.SetBandOff(TRUE); }},
        {"bypassed band", [](CFilter& f) { MakeBand(f, {kPeq, 1000, 260, 52, 0}); f.SetBypass(TRUE); }},
        {"shelf at 0 dB not marked off",
         [](CFilter& f) { MakeBand(f, {kLo, 1000, 260, 52, 0}); f.SetGain(0.0); }},
        // Codes from a device or file beyond the tables keep their value and draw flat.
        {"bandwidth code 296", [](CFilter& f) { MakeBand(f, {kPeq, 1000, 260, 296, 0}); }},
        {"shelf slope 2", [](CFilter& f) { MakeBand(f, {kHi, 1000, 260, 52, 2}); }},
        {"crossover slope 9", [](CFilter& f) { MakeCrossover(f, kHp, 1000, kLr, 9); }},
        {"crossover family 3", [](CFilter& f) { MakeCrossover(f, kLp, 1000, 3, 3); }},
        // The literal formulas would give -inf or NaN here.
        {"LPF at 0 Hz", [](CFilter& f) { MakeCrossover(f, kLp, 0, kLr, 3); }},
        {"Bessel LPF at 0 Hz", [](CFilter& f) { MakeCrossover(f, kLp, 0, kBessel, 5); }},
        {"12 dB/Oct shelf at +40 dB", [](CFilter& f) { MakeBand(f, {kHi, 1000, 600, 52, 1}); }},
        {"PEQ at the largest gain code", [](CFilter& f) { MakeBand(f, {kPeq, 1000, 65535 - 400, 52, 0}); }},
    };
    for (const auto& [what, make] : cases) {
        CFilter f;
        f.SetCurveRect(CRect(0, 0, 700, 240));
        make(f);
        for (double v : f.GetResponse())
            ASSERT_EQ(v, 0.0) << what;
        for (const CPoint& p : f.m_ptCurve)
            ASSERT_EQ(p.y, 120 + 10) << what;
    }
    // A stored code beyond the tables reads back unchanged, and its text is empty rather than
    // borrowing a neighbour's label.
    CFilter f;
    MakeBand(f, {kHi, 1000, 296, 52, 2});
    EXPECT_EQ(f.GetSlope(), 2) << "an unknown code is kept as stored";
    EXPECT_EQ(f.GetShelfSlopeText(), "");
}

TEST(FilterResponse, ShelfBeyondItsValidGainStaysFiniteAndFlat)
{
    // Just below the limit the shelf is still drawn; just above, the square root turns negative.
    CFilter f;
    // Code 200 + n encodes +n/10 dB, so these two calls set +37 dB and +38 dB on a 12 dB/Oct
    // shelf.
    MakeBand(f, {kLo, 1000, 200 + 370, 52, 1});
    EXPECT_GT(f.GetResponse()[k19_7], 30.0);
    MakeBand(f, {kLo, 1000, 200 + 380, 52, 1});
    EXPECT_EQ(f.GetResponse()[k19_7], 0.0);
}

// Bandwidth code 10 is narrow. Gain code 320 must peak at exactly +12 dB on 1007.9 Hz, the grid
// point nearest 1000 Hz, with both neighbouring points lower.
TEST(FilterResponse, PeakIsCentredOnTheNearestDisplayFrequency)
{
    CFilter f;
    MakeBand(f, {kPeq, 1000, 320, 10, 0});
    const auto& r = f.GetResponse();
    EXPECT_NEAR(r[k1007_9], 12.0, 1e-9);
    EXPECT_LT(r[k1007_9 - 1], r[k1007_9]);
    EXPECT_LT(r[k1007_9 + 1], r[k1007_9]);
}

// CrossoverState returns the state the curve is drawn with, or 0 for codes beyond the tables:
// slope 8, a negative slope, or family 3. A limited Butterworth slope 1 becomes state 2, and slope
// 0 stays 0.
TEST(FilterResponse, CrossoverStateRemapsLimitedAndBesselSlopes)
{
    using response::CrossoverState;
    EXPECT_EQ(CrossoverState(true, kLr, 5, FALSE), 5);
    EXPECT_EQ(CrossoverState(true, kBw, 1, TRUE), 2);
    EXPECT_EQ(CrossoverState(true, kBw, 0, TRUE), 0);
    // Bessel slopes 4 to 7 are remapped. The first-argument-true table swaps 4 with 6 and 5 with
    // 7, while the false table sends 4, 5, 6 and 7 to 7, 6, 4 and 5.
    const int besselHigh[] = {6, 7, 4, 5}, besselLow[] = {7, 6, 4, 5};
    for (int s = 4; s <= 7; ++s) {
        EXPECT_EQ(CrossoverState(true, kBessel, s, FALSE), besselHigh[s - 4]);
        EXPECT_EQ(CrossoverState(false, kBessel, s, FALSE), besselLow[s - 4]);
        // The low-pass remaps after the limited rule too, the high-pass does not.
        EXPECT_EQ(CrossoverState(true, kBessel, s, TRUE), s);
        EXPECT_EQ(CrossoverState(false, kBessel, s, TRUE), besselLow[s - 4]);
    }
    EXPECT_FALSE(CrossoverState(true, kLr, 8, FALSE));
    EXPECT_FALSE(CrossoverState(true, kLr, -1, FALSE));
    EXPECT_FALSE(CrossoverState(false, 3, 2, FALSE));
}

// At state 0 the low-pass ignores the family: Link-Ril and Bessel curves are identical at every
// point, and both read about -3 dB at the corner.
TEST(FilterResponse, LowPassStateZeroUsesUnitK0ForEveryFamily)
{
    CFilter lr, bessel;
    MakeCrossover(lr, kLp, 1000, kLr, 0);
    MakeCrossover(bessel, kLp, 1000, kBessel, 0);
    for (int i = 0; i < kDisplayFreqCount; ++i)
        ASSERT_DOUBLE_EQ(lr.GetResponse()[std::size_t(i)], bessel.GetResponse()[std::size_t(i)]);
    EXPECT_NEAR(lr.GetResponse()[k1007_9], -3.0, 0.1);
}

#pragma once
// Magnitude responses of the device's filters at the 241 display frequencies. The device designs second-order
// sections for 96 kHz with its own constants and tables; these routines repeat that arithmetic literally so that
// a curve here equals the device's number for number.
#include "model/filters/ValueTables.h"

#include <array>
#include <optional>

namespace response {

using Curve = std::array<double, kDisplayFreqCount>;

// One section, normalised (a0 divided out). The default is the identity.
struct Section {
    double b0 = 1.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;
};
using Cascade = std::array<Section, 4>;

constexpr double kDesignW = 6.544985e-05;     // design angle per Hz
constexpr double kTwoPi = 6.2831852;          // as the device writes it
constexpr double kSampleRate = 96000.0;
constexpr double kA0Guard = 1e-10;            // stands in for a crossover section's a0 of exactly 0

// Adds the section's dB contribution at every display frequency. A section whose contribution is not finite
// somewhere (a low-pass at 0 Hz, a 12 dB/Oct shelf beyond about +-37 dB) adds nothing: the curve stays drawable.
void AddSection(const Section& s, Curve& curve);
void AddCascade(const Cascade& c, Curve& curve);

// PEQ section centred on centreHz (the caller snaps it to a display frequency) with quality q.
Section PeakSection(double centreHz, double gainDb, double q);

// Shelf section: lowShelf selects the low shelf, slope 0 is 6 dB/Oct and 1 is 12 dB/Oct; other slopes have no
// section (nullopt). A gain of exactly 0 gives the identity.
std::optional<Section> ShelfSection(bool lowShelf, int slope, double hz, double gainDb);

// Design state 0..7 (filter order state + 1) of a crossover half; nullopt when slope or family lies outside the
// device's tables (a code from a device or file). Slope 8 (off) is the caller's flat case and also gives nullopt.
std::optional<int> CrossoverState(bool highPass, int family, int slope, bool limitedSlope);

// The four sections of a crossover half; family 0..2 and state 0..7 from CrossoverState.
Cascade HighPassCascade(int family, int state, double hz);
Cascade LowPassCascade(int family, int state, double hz);

} // namespace response

/*
 * Computes the dB magnitude curves of peak, shelf and crossover sections at the display
 * frequencies. Design functions turn a corner frequency and a design state into normalised
 * second-order sections. Most use the cookbook formulas with a per-state K table; Bessel low-pass
 * states 1..7 instead use a bilinear transform of tabulated analogue prototypes. AddSection
 * evaluates each section on cached cos/sin values of the display frequencies and adds its dB to a
 * curve. Callers map family and slope through CrossoverState first, pass the state to
 * HighPassCascade or LowPassCascade, then pass the cascade to AddCascade. Unused sections stay the
 * identity and add exactly 0 dB.
 */
#include "model/filters/FilterResponse.h"

#include <cmath>

namespace response {

namespace {

constexpr int kFamilyCount = 3;
constexpr int kStateCount = 8;
// Slope codes below this one are design slopes; CrossoverState returns nullopt for this code and
// anything above it.
constexpr int kSlopeOff = 8;
constexpr int kBessel = 2;

using SectionK = std::array<double, 4>;

// K = 1/(2Q) of each second-order section by state; 0 marks an identity section.
constexpr std::array<SectionK, kStateCount> kLinkwitzRileyK = {{
    {1, 0, 0, 0},
    {1, 0, 0, 0},
    {1, 0.7042253521, 0, 0},
    {0.7042253521, 0.7042253521, 0, 0},
    {1, 0.62, 0.62, 0},
    {1, 0.5, 0.5, 0},
    {1, 0.453134315, 0.9259259259, 0.453134315},
    {0.9259259259, 0.373134315, 0.9259259259, 0.373134315},
}};

constexpr std::array<SectionK, kStateCount> kButterworthK = {{
    {0.70422535, 0, 0, 0},
    {0.70422535, 0, 0, 0},
    {1, 0.5, 0, 0},
    {0.92592593, 0.38167939, 0, 0},
    {1, 0.8064616129, 0.3086417953, 0},
    {0.96153846, 0.7042253521, 0.2590673575, 0},
    {1, 0.9090909091, 0.625, 0.2222222222},
    {0.98039126, 0.83333333, 0.55555556, 0.1953125},
}};
// The device's low-pass uses a slightly different first value at state 7.
constexpr double kButterworthLowPassK0State7 = 0.98039216;

// A Bessel high-pass state reuses the cookbook design with its own K values, after HighPassCascade
// divides the corner frequency by divisor.
struct BesselHighPass {
    SectionK k;
    double divisor;
};
constexpr std::array<BesselHighPass, kStateCount> kBesselHighPass = {{
    {{0.70422535, 0, 0, 0}, 1.2683112435},
    {{0.70422535, 0, 0, 0}, 1.2683112435},
    {{0.756, 0.72463768, 0, 0}, 1.2854981442},
    {{0.96153846, 0.61728395, 0, 0}, 1.5006420029},
    {{0.6656, 0.8928571428, 0.54347826, 0}, 1.3854981442},
    {{0.980392156, 0.819672131, 0.490196, 0}, 1.5554981442},
    {{0.5937, 0.9433962264, 0.7575757576, 0.4424778761}, 1.5554981442},
    {{0.98039216, 0.89285714, 0.70422535, 0.40650406}, 1.679120141},
}};

// Analogue prototype 1/(C s^2 + B s + 1) per section; B = 0 is the identity.
struct Prototype {
    double b;
    double c;
};
// A Bessel low-pass state divides the corner frequency by divisor, then sends each tabulated
// prototype section through the bilinear transform in BesselLowPassCascade.
struct BesselLowPass {
    double divisor;
    std::array<Prototype, 4> sections;
};
// Index = state - 1: state 0 is designed like the other families' low-pass.
constexpr std::array<BesselLowPass, kStateCount - 1> kBesselLowPass = {{
    {1.3616541287, {{{1, 0.3333333333}, {0, 0}, {0, 0}, {0, 0}}}},
    {1.75567236868, {{{0.5693712514, 0.154812441}, {0.430628846, 0}, {0, 0}, {0, 0}}}},
    {2.1139176749, {{{0.369, 0.087858766}, {0.6278294896, 0.109408}, {0, 0}, {0, 0}}}},
    {1, {{{0.6656, 0}, {1.1402, 0.4128}, {0.6216, 0.3245}, {0, 0}}}},
    {1, {{{1.2217, 0.3887}, {0.9686, 0.3505}, {0.5131, 0.2756}, {0, 0}}}},
    {1, {{{0.5937, 0}, {1.0944, 0.3395}, {0.8304, 0.3011}, {0.4332, 0.2381}}}},
    {3.17961723751, {{{0.117235677, 0.02064747}, {0.226516664, 0.0259273886}, {0.3067559, 0.0294683265},
                      {0.3494916166, 0.031272257}}}},
}};

// Bessel slopes 4..7 (30..48 dB/Oct) draw these states; the device items keep the slope as set.
constexpr std::array<int, 4> kBesselHighPassState = {6, 7, 4, 5};
// Indexed by state - 4 once the state is known; e.g. a Bessel low-pass at slope 5 draws state
// kBesselLowPassState[1] = 6.
constexpr std::array<int, 4> kBesselLowPassState = {7, 6, 4, 5};

// Cosine and sine of each display frequency's angle at the sample rate. These are the only
// frequency-dependent inputs that AddSection needs.
struct Angles {
    Curve cosW;
    Curve sinW;
};

const Angles& EvaluationAngles()
{
    // Built once, on first use; every later section evaluation shares the same tables.
    static const Angles angles = [] {
        Angles a{};
        for (int i = 0; i < kDisplayFreqCount; ++i) {
            const double w = kTwoPi * g_dDisplayFreq[std::size_t(i)] / kSampleRate;
            a.cosW[std::size_t(i)] = std::cos(w);
            a.sinW[std::size_t(i)] = std::sin(w);
        }
        return a;
    }();
    return angles;
}

// Only an exact zero is replaced, which keeps the following division finite; any other a0, however
// small, passes through unchanged.
double GuardA0(double a0)
{
    return a0 == 0.0 ? kA0Guard : a0;
}

// Divides every coefficient by a0, so the evaluated transfer function has a leading denominator
// term of 1; a0 itself is not stored.
Section Normalised(double b0, double b1, double b2, double a0, double a1, double a2)
{
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

SectionK KOf(int family, int state, bool highPass)
{
    // Bessel takes its K values from the high-pass table. In the shown callers this branch is
    // reached only through HighPassCascade: Bessel low-pass states 1..7 use their prototypes, and
    // state 0 passes fixed K values.
    if (family == kBessel)
        return kBesselHighPass[std::size_t(state)].k;
    SectionK k = family == 0 ? kLinkwitzRileyK[std::size_t(state)] : kButterworthK[std::size_t(state)];
    if (!highPass && family == 1 && state == 7)
        k[0] = kButterworthLowPassK0State7;
    return k;
}

// High-pass and the cookbook-style low-pass cascade: second-order sections with alpha = sin(w0) K, and for even
// states a first-order section 0.
Cascade CookbookCascade(bool highPass, const SectionK& k, int state, double hz)
{
    const double w0 = hz * kDesignW;
    const double c = std::cos(w0);
    const double s = std::sin(w0);
    const double t = std::tan(w0 / 2);
    Cascade out{};
    // Each nonzero K becomes a second-order section in the same slot; a zero entry leaves the
    // identity there.
    for (std::size_t i = 0; i < k.size(); ++i) {
        if (k[i] == 0.0)
            continue;
        // Example: K = 1 gives alpha = sin(w0), which is Q = 0.5, since K = 1/(2Q).
        const double alpha = s * k[i];
        const double a0 = GuardA0(1 + alpha);
        const double b0 = highPass ? (1 + c) / 2 : (1 - c) / 2;
        const double b1 = highPass ? -2 * b0 : 2 * b0;
        out[i] = Normalised(b0, b1, b0, a0, -2 * c, 1 - alpha);
    }
    // An even state is an odd order, so section 0 is replaced by a first-order section built from
    // K[0]. State 0 keeps only that section (order 1); Linkwitz-Riley state 2 keeps it plus the
    // second-order section from K[1] (order 3).
    if (state % 2 == 0) {
        const double kk = k[0];
        if (highPass) {
            const double a0 = GuardA0(kk * t + 1);
            out[0] = Normalised(1, -1, 0, a0, kk * t - 1, 0);
        } else {
            const double a0 = GuardA0(t + kk);
            out[0] = Normalised(t, t, 0, a0, t - kk, 0);
        }
    }
    return out;
}

Cascade BesselLowPassCascade(int state, double hz)
{
    // state must be 1..7 because the table is indexed by state - 1; LowPassCascade handles state 0
    // elsewhere.
    const BesselLowPass& p = kBesselLowPass[std::size_t(state - 1)];
    const double w0 = (hz / p.divisor) * kDesignW;
    const double t = std::tan(w0 / 2);
    const double t2 = t * t;
    Cascade out{};
    for (std::size_t i = 0; i < p.sections.size(); ++i) {
        const auto [b, c] = p.sections[i];
        // B = 0 marks an unused prototype. A prototype with C = 0 and a nonzero B still goes
        // through the second-order form below.
        if (b == 0.0)
            continue;
        const double a0 = GuardA0(b * t + t2 + c);
        // This is the bilinear transform of 1/(C s^2 + B s + 1) with t = tan(w0/2), with numerator
        // and denominator both multiplied by t^2. The numerator becomes t^2 (1 + z^-1)^2 and the
        // denominator (t^2 + B t + C) + (2t^2 - 2C) z^-1 + (t^2 - B t + C) z^-2.
        out[i] = Normalised(t2, 2 * t2, t2, a0, 2 * t2 - 2 * c, t2 - b * t + c);
    }
    return out;
}

} // namespace

void AddSection(const Section& s, Curve& curve)
{
    const Angles& angles = EvaluationAngles();
    Curve db;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const double cw = angles.cosW[i];
        const double sw = angles.sinW[i];
        // Numerator and denominator are each multiplied by e^{jw}, which leaves the magnitude
        // ratio unchanged: the parts come from b0 e^{jw} + b1 + b2 e^{-jw}. For the identity
        // section both sides equal (cos w, sin w), so h is exactly 1 and the section adds 0 dB.
        const double nr = s.b0 * cw + s.b1 + s.b2 * cw;
        const double ni = s.b0 * sw - s.b2 * sw;
        const double dr = cw + s.a1 + s.a2 * cw;
        const double di = sw - s.a2 * sw;
        const double h = std::sqrt((nr * nr + ni * ni) / (dr * dr + di * di));
        db[i] = 20 * CalcLog10(h);
        // The first non-finite value drops the whole section before any of it reaches curve,
        // because db is only copied into curve by the second loop.
        if (!std::isfinite(db[i]))
            return;
    }
    for (std::size_t i = 0; i < curve.size(); ++i)
        curve[i] += db[i];
}

void AddCascade(const Cascade& c, Curve& curve)
{
    for (const Section& s : c)
        AddSection(s, curve);
}

Section PeakSection(double centreHz, double gainDb, double q)
{
    const double w0 = centreHz * kDesignW;
    // A = 10^(gain/40), so equal boost and cut are reciprocal: +6 dB gives about 1.41 and -6 dB
    // about 0.71.
    const double a = std::pow(10.0, gainDb / 40);
    const double alpha = std::sin(w0) / (2 * q);
    const double a0 = 1 + alpha / a;
    // b1 and a1 are equal, so the value is computed once, already divided by a0.
    const double cosTerm = -2 * std::cos(w0) / a0;
    return {(1 + alpha * a) / a0, cosTerm, (1 - alpha * a) / a0, cosTerm, (1 - alpha / a) / a0};
}

std::optional<Section> ShelfSection(bool lowShelf, int slope, double hz, double gainDb)
{
    struct ShelfShape {
        double factor;
        double s;
    };
    // Per slope index: factor scales the design angle, and s is the shelf slope parameter in the
    // alpha formula. The low and high shelves use different factors.
    static constexpr ShelfShape kLow[] = {{2, 0.5}, {1.2727272727, 1.3}};
    static constexpr ShelfShape kHigh[] = {{0.4545454546, 0.5}, {0.76923076923, 1.3}};
    if (slope < 0 || slope > 1)
        return std::nullopt;
    const ShelfShape& shape = (lowShelf ? kLow : kHigh)[slope];
    // A zero gain returns the identity before any arithmetic.
    if (gainDb == 0.0)
        return Section{};

    const double w0 = hz * kDesignW * shape.factor;
    const double a = std::pow(10.0, gainDb / 40);
    const double c = std::cos(w0);
    // With s = 1 the square root is sqrt(2), giving the plain shelf alpha; s = 0.5 and s = 1.3
    // change the root and so the transition.
    const double alpha = std::sin(w0) / 2 * std::sqrt((a + 1 / a) * (1 / shape.s - 1) + 2);
    const double beta = 2 * std::sqrt(a) * alpha;
    if (lowShelf) {
        const double a0 = (a + 1) + (a - 1) * c + beta;
        return Normalised(a * ((a + 1) - (a - 1) * c + beta), 2 * a * ((a - 1) - (a + 1) * c),
                          a * ((a + 1) - (a - 1) * c - beta), a0, -2 * ((a - 1) + (a + 1) * c),
                          (a + 1) + (a - 1) * c - beta);
    }
    const double a0 = (a + 1) - (a - 1) * c + beta;
    return Normalised(a * ((a + 1) + (a - 1) * c + beta), -2 * a * ((a - 1) + (a + 1) * c),
                      a * ((a + 1) + (a - 1) * c - beta), a0, 2 * ((a - 1) - (a + 1) * c),
                      (a + 1) - (a - 1) * c - beta);
}

std::optional<int> CrossoverState(bool highPass, int family, int slope, bool limitedSlope)
{
    // Rejects codes outside the tables, kSlopeOff included, so callers must handle "off" before
    // asking for a state.
    if (family < 0 || family >= kFamilyCount || slope < 0 || slope >= kSlopeOff)
        return std::nullopt;
    int state = slope;
    // A limited-slope half treats slope code 1 as state 2.
    if (limitedSlope && slope == 1)
        state = 2;
    // The Bessel remap applies to every Bessel low-pass, and to a Bessel high-pass only when it is
    // not limited. E.g. a Bessel low-pass at slope 4 becomes state 7, while a limited Bessel
    // high-pass at slope 4 stays at state 4.
    const bool besselMap = family == kBessel && (!highPass || !limitedSlope);
    if (besselMap && state >= 4)
        state = (highPass ? kBesselHighPassState : kBesselLowPassState)[std::size_t(state - 4)];
    return state;
}

Cascade HighPassCascade(int family, int state, double hz)
{
    // A Bessel high-pass is designed at hz / divisor with the Bessel K values.
    if (family == kBessel)
        hz /= kBesselHighPass[std::size_t(state)].divisor;
    return CookbookCascade(true, KOf(family, state, true), state, hz);
}

Cascade LowPassCascade(int family, int state, double hz)
{
    // State 0 of every family, Bessel included, is the first-order low-pass with K = 1.
    if (state == 0)
        return CookbookCascade(false, {1, 0, 0, 0}, 0, hz);
    if (family == kBessel)
        return BesselLowPassCascade(state, hz);
    return CookbookCascade(false, KOf(family, state, false), state, hz);
}

} // namespace response

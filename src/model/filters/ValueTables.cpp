/*
 * Builds the display-frequency and bandwidth-Q tables during static initialisation, and holds the
 * fixed band frequency tables and the delay step settings. The axis functions map frequency and
 * gain to graph positions and back, and the lookup helpers snap values to table entries. The delay
 * steppers move from the current delay one step at a time until the whole-unit distance shown by a
 * delay editor changes. They then turn the delay reached back into steps.
 */
#include "model/filters/ValueTables.h"

#include "model/text/FixedText.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounded to the given decimals, as the nearest double to the decimal value (so that 19.7 is the literal 19.7).
double RoundToDecimals(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Example: 20.33519 with one decimal becomes round(203.3519) / 10 = 20.3.
    return std::round(value * scale) / scale;
}

std::array<double, kDisplayFreqCount> MakeDisplayFreq()
{
    std::array<double, kDisplayFreqCount> t{};
    for (int i = 0; i < kDisplayFreqCount - 1; ++i)
        t[std::size_t(i)] = RoundToDecimals(19.7 * std::pow(1.032243, i), 1);
    t[kDisplayFreqCount - 1] = 40000.0;
    return t;
}

std::array<double, kBandwidthCount> MakeBandwidthQ()
{
    std::array<double, kBandwidthCount> t{};
    for (int i = 0; i < kBandwidthCount; ++i) {
        const double octaves = 0.05 + 0.01 * i;
        const double p = std::pow(2.0, octaves);
        // Q = sqrt(2^N) / (2^N - 1) for N octaves: i = 0 (N = 0.05) gives about 28.85, and i = 295
        // (N = 3.0) gives sqrt(8) / 7 = 0.404.
        t[std::size_t(i)] = RoundToDecimals(std::sqrt(p) / (p - 1.0), 3);
    }
    return t;
}

// The distance that a delay editor shows in whole units, read back, as the editor does.
double ShownWhole(double distance)
{
    return FixedText(distance, 0).toDouble();
}

double DelayMs(int n)
{
    // The top step is returned as exactly 20 ms instead of the product of the step count and the
    // step size.
    return n == MaxDelaySteps() ? 20.0 : n * g_dDelayStep;
}

struct StepResult {
    int n;
    double lastMs;
    double lastShown;
};

// Moves from d by s until the shown distance changes by a whole unit, staying within 0 .. MaxDelay.
template <class Distance>
StepResult WalkUntilShownChanges(int d, int s, Distance distanceOfMs)
{
    const int maxDelay = MaxDelaySteps();
    const double c0 = ShownWhole(distanceOfMs(DelayMs(d)));
    // The walk starts one step away from d and compares each shown distance with the one at d.
    StepResult r{d + s, 0.0, c0};
    for (;;) {
        r.lastMs = DelayMs(r.n);
        r.lastShown = ShownWhole(distanceOfMs(r.lastMs));
        const double change = r.lastShown - c0;
        // The change is checked in the step's own direction, so a step of 0 or less waits for a
        // fall of a whole unit.
        if ((s > 0 && change >= 1) || (s <= 0 && change <= -1))
            break;
        r.n += s;
        // Reaching either end stops the walk with n clamped; lastMs and lastShown then still
        // belong to the delay checked before the final move.
        if (r.n >= maxDelay) {
            r.n = maxDelay;
            break;
        }
        if (r.n < 0) {
            r.n = 0;
            break;
        }
    }
    return r;
}

int StepsOfMs(double ms)
{
    // Rounds to the nearest step, and 20 ms or more is the top step. Example at 96 kHz: 0.5 ms
    // gives int(48 + 0.5) = 48.
    return ms < 20.0 ? int(ms / g_dDelayStep + 0.5) : MaxDelaySteps();
}

} // namespace

const std::array<double, kDisplayFreqCount> g_dDisplayFreq = MakeDisplayFreq();
const std::array<double, kBandwidthCount> g_dBandwidthQ = MakeBandwidthQ();

const std::array<int, 31> g_nIsoFreq = {20,   25,   32,   40,   50,   63,   80,    100,   125,   160,   200,
                                        250,  315,  400,  500,  630,  800,  1000,  1250,  1600,  2000,  2500,
                                        3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000};
const std::array<int, 15> g_nEqFreq15 = {20,   32,   53,   87,   143,  235,  386,  632,
                                         1035, 1696, 2778, 4551, 7455, 12210, 20000};
const std::array<int, 3> g_nEffectBandFreq = {100, 1000, 10000};

int g_bSampleRate96k = 1;
double g_dDelayStep = 1.0 / 96.0;

void InitDelayStep()
{
    // MaxDelaySteps reads the flag directly, but g_dDelayStep only follows a change of
    // g_bSampleRate96k after this call.
    g_dDelayStep = g_bSampleRate96k ? 1.0 / 96.0 : 1.0 / 48.0;
}

int MaxDelaySteps()
{
    return g_bSampleRate96k ? 1920 : 960;
}

double FreqToPosF(double hz, int width)
{
    // 0 Hz occurs (music crossovers after start-up): it sits at the axis start instead of log10(0).
    if (!(hz > 0.0))
        return 0.0;
    // width / 3 is integer division. Example: width 300 puts 200 Hz at log10(10) * 100 * 0.912 =
    // 91.2.
    return std::log10(hz / 20.0) * double(width / 3) * 0.912;
}

int FreqToPos(double hz, int width)
{
    return int(FreqToPosF(hz, width));
}

int PosToFreq(int x, int width)
{
    // A graph that was never sized has no axis: everything lies at its start.
    if (width <= 0)
        return 20;
    // The inverse of FreqToPosF, clamped to 20..40000 Hz and truncated to whole hertz.
    double f = 20.0 * std::pow(10.0, x / (width * 0.912 / 3.0));
    f = std::clamp(f, 20.0, 40000.0);
    return int(f);
}

double GainToPosF(double db, int height)
{
    // Example with height 240: +12 dB maps to 0, 0 dB to 120 and -12 dB to 240; gains beyond +-12
    // dB fall outside 0..height.
    return height / 24.0 * (12.0 - db);
}

int GainToPos(double db, int height)
{
    // Adds 0.5 before truncating, which rounds half up for non-negative positions.
    return int(GainToPosF(db, height) + 0.5);
}

double PosToGain(int y, int height)
{
    if (height <= 0)
        return 0.0;
    // The result is rounded to whole dB: y = 0 gives +12 and y = height gives -12.
    return std::round(12.0 - y * 24.0 / height);
}

int NearestFreqIndex(double hz)
{
    for (int i = 0; i < kDisplayFreqCount; ++i) {
        const double fi = g_dDisplayFreq[std::size_t(i)];
        // Compares the first entry at or above hz with the entry before it, and a tie goes to the
        // upper one. Example: 20.1 Hz is 0.4 above 19.7 and 0.2 below 20.3, giving index 1. A
        // value above 40000 gives the last index.
        if (fi >= hz) {
            if (i == 0)
                return 0;
            const double below = g_dDisplayFreq[std::size_t(i - 1)];
            return hz - below < fi - hz ? i - 1 : i;
        }
    }
    return kDisplayFreqCount - 1;
}

int QToBwIndex(double q)
{
    // g_dBandwidthQ falls as the index rises, so this returns the first index whose Q is at or
    // below q. A q above the first Q gives 0, and a q below the last gives the last index.
    for (int i = 0; i < kBandwidthCount; ++i)
        if (q >= g_dBandwidthQ[std::size_t(i)])
            return i;
    return kBandwidthCount - 1;
}

int SnapDynIndex(int v)
{
    // Values up to 11, and values whose v - 1 ends in 0 or 5, stay as they are; others move to the
    // ...6 of their tens. So 23 and 29 both become 26, and 21 stays. The result never exceeds 191.
    if (v > 11 && (v - 1) % 10 != 0 && (v - 1) % 10 != 5)
        v = (v / 10) * 10 + 6;
    return std::min(v, 191);
}

int StepDelayByCm(int delay, int step)
{
    const int maxDelay = MaxDelaySteps();
    // At the end being stepped towards, the delay is returned unchanged.
    if ((step > 0 && delay == maxDelay) || (step < 0 && delay == 0))
        return delay;
    // The lambda gives the centimetre distance for a delay in ms.
    const StepResult r = WalkUntilShownChanges(delay, step, [](double ms) { return 0.346 * ms * 100.0; });
    return std::clamp(StepsOfMs(r.lastMs), 0, maxDelay);
}

int StepDelayByInch(int delay, int step)
{
    const int maxDelay = MaxDelaySteps();
    if ((step > 0 && delay == maxDelay) || (step < 0 && delay == 0))
        return delay;
    const StepResult r =
        WalkUntilShownChanges(delay, step, [](double ms) { return 0.3464 * ms * 3.2808 * 12.0; });
    int n;
    // Inside the range, the shown inch value is turned back into ms, so the new delay comes from
    // the whole-number distance. At either end, the last walked ms is used instead.
    if (r.n > 0 && r.n < maxDelay)
        n = StepsOfMs(r.lastShown / 39.3696 * 1000.0 / 346.4); // land on a whole number of inches
    else
        n = StepsOfMs(r.lastMs);
    return std::clamp(n, 0, maxDelay);
}

double CalcLog10(double x)
{
    // log10 of 0 gives minus infinity and of a negative value a NaN; AddSection discards the
    // section in either case.
    return std::log10(x);
}

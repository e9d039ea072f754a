#pragma once
// Constant value tables shared by the model, the curve graphs and the editors, the conversions between values
// and graph positions, and the delay steppers.
#include <array>

// Frequencies (Hz) at which every response curve is evaluated: 19.7 Hz to 40 kHz, geometric, 0.1 Hz rounding.
constexpr int kDisplayFreqCount = 241;
extern const std::array<double, kDisplayFreqCount> g_dDisplayFreq;

// Q of each bandwidth index i (0.05 + 0.01 i octaves), three decimals; falls as i rises.
constexpr int kBandwidthCount = 296;
extern const std::array<double, kBandwidthCount> g_dBandwidthQ;

extern const std::array<int, 31> g_nIsoFreq;        // ISO third-octave centres 20 Hz .. 20 kHz
extern const std::array<int, 15> g_nEqFreq15;       // microphone and lower music bands
extern const std::array<int, 3> g_nEffectBandFreq;  // the effect record's three bands

extern int g_bSampleRate96k;  // 1; selects the delay step
extern double g_dDelayStep;   // ms per delay step: 1/96 at 96 kHz, else 1/48
void InitDelayStep();         // recomputes g_dDelayStep from g_bSampleRate96k
int MaxDelaySteps();          // 1920 at 96 kHz, else 960; either is 20 ms

// Graph axes: x logarithmic from 20 Hz, 0.912/3 of the width per decade; y linear, +12 dB at 0 to -12 dB at height.
int FreqToPos(double hz, int width);
double FreqToPosF(double hz, int width);
int PosToFreq(int x, int width);
int GainToPos(double db, int height);
double GainToPosF(double db, int height);
double PosToGain(int y, int height);

int NearestFreqIndex(double hz);
int QToBwIndex(double q);
int SnapDynIndex(int v);
inline int SnapDynIndexForEdit(int v) { return SnapDynIndex(v); }

// One spin step of a delay shown in whole centimetres or inches: the new delay in steps.
int StepDelayByCm(int delay, int step);
int StepDelayByInch(int delay, int step);

double CalcLog10(double x);

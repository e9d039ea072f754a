#pragma once
// What every channel record shares: its crossover item, the walks over its band set, its curve points and the
// value texts that read the same on every channel kind.
#include "model/filters/KTVEQ.h"
#include "model/filters/ValueTables.h"
#include "platform/Rect.h"
#include "platform/WinTypes.h"

#include <QPointF>
#include <QString>

#include <array>

// Block types of the write frames the records ask for.
constexpr int kBlockTypeMic = 1;
constexpr int kBlockTypeEffect = 2;
constexpr int kBlockTypeMusic = 3;
constexpr int kBlockTypeOutput = 4;

using CurvePoints = std::array<CPoint, kDisplayFreqCount>;
using CurvePointsF = std::array<QPointF, kDisplayFreqCount>;

// The crossover item from the sent frequencies, families and slopes of both halves.
void WriteCrossoverItem(BYTE* item, const CFilter& hpf, const CFilter& lpf);
// Loads both halves from a crossover item without marking them; each ends sent = target and not pending.
void LoadCrossoverItem(const BYTE* item, CFilter& hpf, CFilter& lpf);
// One octave step of each pending half; TRUE when either was pending before its step.
BOOL StepCrossoverHalves(CFilter& hpf, CFilter& lpf);

// Walks over the first `count` filters of a band set (pass GetSize() for all, GetSize() - 2 for the bands).
void StepSentFreqAll(const CKTVEQ& eq, int count, int nPendingWhenDone);
void SetBypassAll(const CKTVEQ& eq, int count, BOOL bOn);
void SetCompactLabelAll(const CKTVEQ& eq, int count, BOOL bCompact);
BOOL IsFlatAll(const CKTVEQ& eq, int count);
inline int BandCount(const CKTVEQ& eq) { return eq.GetSize() - 2; }
// The crossover halves: the last two filters of every band set.
CFilter* CrossoverHpf(const CKTVEQ& eq);
CFilter* CrossoverLpf(const CKTVEQ& eq);

// Integer points at x = FreqToPos + 40 and half the height; float points get x = FreqToPosF + 40.
void PlaceCurvePoints(CurvePoints& pts, CurvePointsF& ptsF, int width, int height);
void SetCurveXF(CurvePointsF& ptsF, int width);

// "On" / "OFF".
QString OnOffText(int on);
// A noise-gate threshold: "OFF" for 0, else "%0.1fdBu" of value - 120.
QString GateThresholdText(int threshold);

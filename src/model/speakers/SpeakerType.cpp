#include "model/speakers/SpeakerType.h"

#include <algorithm>
#include <span>

std::uint8_t g_SpeakerTypeTable[kSpeakerTableSize];
std::uint8_t g_SpeakerTypeDefault[kSpeakerTableSize];

namespace {

// The rules are written once per family of positions, on local positions 1..n of one side; a placement maps
// them onto the codes of a side and names the mirror side whose states follow after each change.
//
// A condition holds when each named local position is not taken on both sides (both), on this side (self) or
// on the mirror side (other), and each position of `selfFree` is free on this side. Without a mirror side,
// "both" is this side alone and the mirror side never has anything taken.

constexpr std::uint8_t P(int q) { return std::uint8_t(1u << (q - 1)); }

struct Cond {
    std::uint8_t both = 0, self = 0, other = 0, selfFree = 0;
};
constexpr Cond operator&(Cond a, Cond b)
{
    return {std::uint8_t(a.both | b.both), std::uint8_t(a.self | b.self), std::uint8_t(a.other | b.other),
            std::uint8_t(a.selfFree | b.selfFree)};
}

enum class Val : std::uint8_t { Leave, Excluded, Taken, Free, Keep };

// One state assignment: target := ifTrue when the condition holds (an empty condition always holds), else ifFalse.
struct Assign {
    Cond cond;
    Val ifTrue, ifFalse;
};
constexpr Assign Is(Val v) { return {{}, v, v}; }
constexpr Assign If(Cond c, Val t, Val f) { return {c, t, f}; }

// One step of a release rule: for released positions in `released`, apply `assign` to `target`.
struct Step {
    std::uint8_t released;
    std::uint8_t target;
    Assign assign;
};

constexpr Val X = Val::Excluded, K = Val::Keep, TK = Val::Taken, F = Val::Free, L = Val::Leave;

// ---- Front: 1 tweeter, 2 midrange, 3 woofer, 4 mid + tweeter, 5 mid + woofer, 6 full ----
constexpr Cond T{.both = P(1)}, M{.both = P(2)}, W{.both = P(3)}, MT{.both = P(4)}, MW{.both = P(5)};
constexpr Cond NoFront{.both = P(1) | P(2) | P(3) | P(4) | P(5)};
constexpr Cond OtherFrontFull{.other = P(6)};
constexpr std::uint8_t kFrontParts = P(1) | P(2) | P(3) | P(4) | P(5);

// Row: the code taken; column: the state of each position of the side afterwards.
constexpr Assign kFrontSelect[6][6] = {
    {Is(TK), If(MW, K, X), If(MW, K, X), Is(X), If(M & W, K, X), Is(X)},
    {Is(K), Is(TK), Is(K), Is(X), Is(X), Is(X)},
    {If(MT, K, X), If(MT, K, X), Is(TK), If(M & T, K, X), Is(X), Is(X)},
    {Is(X), Is(X), Is(K), Is(TK), Is(X), Is(X)},
    {Is(K), Is(X), Is(X), Is(X), Is(TK), Is(X)},
    {Is(X), Is(X), Is(X), Is(X), Is(X), Is(TK)},
};

constexpr Step kFrontRelease[] = {
    {P(1), 1, Is(F)},
    {P(1), 4, If(M & T & MW, F, L)},
    {P(2), 2, Is(F)},
    {P(2), 4, If(M & Cond{.selfFree = P(1)}, F, L)},
    {P(2), 5, If(M & Cond{.selfFree = P(3)}, F, L)},
    {P(3), 3, Is(F)},
    {P(3), 5, If(M & W & MT, F, L)},
    {P(4), 4, Is(F)},
    {P(4), 1, If(MT, F, L)},
    {P(4), 2, If(MT, F, L)},
    {P(4), 5, If(MT & W, F, L)},
    {P(5), 5, Is(F)},
    {P(5), 2, If(MW, F, L)},
    {P(5), 3, If(MW, F, L)},
    {P(5), 4, If(MW & T, F, L)},
    {kFrontParts, 6, If(NoFront, F, X)},
    {P(6), 1, If(OtherFrontFull, F, L)},
    {P(6), 2, If(OtherFrontFull, F, L)},
    {P(6), 3, If(OtherFrontFull, F, L)},
    {P(6), 4, If(OtherFrontFull, F, L)},
    {P(6), 5, If(OtherFrontFull, F, L)},
    {P(6), 6, Is(F)},
};

// ---- Three positions: 1 tweeter (or left sub), 2 woofer (or right sub), 3 full (or single sub) ----
// The rear sides mirror each other; the centre and the subs use the same rules on one side only.
constexpr Cond NoParts{.both = P(1) | P(2)};
constexpr Cond OtherFull3{.other = P(3)};

constexpr Assign kThreeSelect[3][3] = {
    {Is(TK), Is(K), Is(X)},
    {Is(K), Is(TK), Is(X)},
    {Is(X), Is(X), Is(TK)},
};

constexpr Step kThreeRelease[] = {
    {P(1), 1, Is(F)},
    {P(2), 2, Is(F)},
    {P(1) | P(2), 3, If(NoParts, F, X)},
    {P(3), 1, If(OtherFull3, F, L)},
    {P(3), 2, If(OtherFull3, F, L)},
    {P(3), 3, Is(F)},
};

struct Family {
    int size;
    const Assign* select; // size x size
    std::span<const Step> release;
};
constexpr Family kFront{6, &kFrontSelect[0][0], kFrontRelease};
constexpr Family kThree{3, &kThreeSelect[0][0], kThreeRelease};

// Where a code lives: its family, the code before local position 1 on its side and on the mirror side.
struct Placement {
    const Family* family;
    int base;
    int mirrorBase; // -1 without a mirror
    int position;   // 1..size
};

Placement Locate(int code)
{
    struct Side {
        int first, last;
        const Family* family;
        int mirrorFirst;
    };
    static constexpr Side kSides[] = {
        {1, 6, &kFront, 7},   {7, 12, &kFront, 1},   // front left, front right
        {13, 15, &kThree, 16}, {16, 18, &kThree, 13}, // rear left, rear right
        {19, 21, &kThree, -1}, {22, 24, &kThree, -1}, // centre, subs
    };
    for (const Side& s : kSides)
        if (code >= s.first && code <= s.last)
            return {s.family, s.first - 1, s.mirrorFirst < 0 ? -1 : s.mirrorFirst - 1, code - s.first + 1};
    return {nullptr, 0, -1, 0};
}

class RuleEngine {
public:
    RuleEngine(std::uint8_t* states, const Placement& at) : m_s(states), m_at(at) {}

    void Select()
    {
        const int n = m_at.family->size;
        const Assign* row = m_at.family->select + (m_at.position - 1) * n;
        for (int q = 1; q <= n; ++q)
            Apply(q, row[q - 1]);
        Mirror();
    }

    void Release()
    {
        for (const Step& step : m_at.family->release)
            if (step.released & P(m_at.position))
                Apply(step.target, step.assign);
        Mirror();
    }

private:
    bool TakenHere(int q) const { return m_s[m_at.base + q] == kSpeakerTaken; }
    bool TakenThere(int q) const { return m_at.mirrorBase >= 0 && m_s[m_at.mirrorBase + q] == kSpeakerTaken; }

    bool Holds(const Cond& c) const
    {
        for (int q = 1; q <= m_at.family->size; ++q) {
            const std::uint8_t bit = P(q);
            if ((c.both & bit) && (TakenHere(q) || TakenThere(q)))
                return false;
            if ((c.self & bit) && TakenHere(q))
                return false;
            if ((c.other & bit) && TakenThere(q))
                return false;
            if ((c.selfFree & bit) && m_s[m_at.base + q] != kSpeakerFree)
                return false;
        }
        return true;
    }

    void Apply(int q, const Assign& a)
    {
        std::uint8_t& s = m_s[m_at.base + q];
        switch (Holds(a.cond) ? a.ifTrue : a.ifFalse) {
        case Val::Leave: break;
        case Val::Excluded: s = kSpeakerExcluded; break;
        case Val::Taken: s = kSpeakerTaken; break;
        case Val::Free: s = kSpeakerFree; break;
        case Val::Keep: s = s == kSpeakerTaken ? kSpeakerTaken : kSpeakerFree; break;
        }
    }

    // The mirror side follows: a position taken here is free there, an exclusion is copied; what the mirror
    // side itself has taken stays taken.
    void Mirror()
    {
        if (m_at.mirrorBase < 0)
            return;
        for (int q = 1; q <= m_at.family->size; ++q) {
            std::uint8_t& there = m_s[m_at.mirrorBase + q];
            const std::uint8_t here = m_s[m_at.base + q];
            if (there != kSpeakerTaken)
                there = here == kSpeakerTaken ? kSpeakerFree : here;
        }
    }

    std::uint8_t* m_s;
    Placement m_at;
};

bool AnotherOutputHasNone(int output)
{
    for (int k = 0; k < kOutputCount; ++k)
        if (k != output && SpeakerCodeOfOutput(k) == kSpeakerNone)
            return true;
    return false;
}

} // namespace

void ResetSpeakerTypeTable()
{
    std::fill(std::begin(g_SpeakerTypeTable), std::end(g_SpeakerTypeTable), kSpeakerFree);
}

void RebuildSpeakerTypeStates()
{
    for (int k = 0; k < kOutputCount; ++k)
        SelectSpeakerType(SpeakerCodeOfOutput(k), k);
}

void SelectSpeakerType(int code, int /*output*/)
{
    if (code == kSpeakerNone) {
        g_SpeakerTypeTable[kSpeakerNone] = kSpeakerTaken;
        return;
    }
    const Placement at = Locate(code);
    if (at.family)
        RuleEngine(g_SpeakerTypeTable, at).Select();
}

void ReleaseSpeakerType(int code, int output)
{
    if (code == kSpeakerNone) {
        g_SpeakerTypeTable[kSpeakerNone] = AnotherOutputHasNone(output) ? kSpeakerTaken : kSpeakerFree;
        return;
    }
    const Placement at = Locate(code);
    if (at.family)
        RuleEngine(g_SpeakerTypeTable, at).Release();
}

int AssignSpeakerCode(int output, int code)
{
    const int previous = SpeakerCodeOfOutput(output);
    ReleaseSpeakerType(previous, output);
    SpeakerCodeOfOutput(output) = std::uint8_t(code);
    SelectSpeakerType(code, 0);
    g_SystemBlock[kSysSpeakerCodes + output] = std::uint8_t(code);
    return previous;
}

int AnySpeakerTypeAssigned()
{
    for (int k = 0; k < kOutputCount; ++k)
        if (SpeakerCodeOfOutput(k) != kSpeakerNone)
            return 1;
    return 0;
}

int ClearDuplicateSpeakerTypes()
{
    int cleared = 0;
    for (int i = 0; i < kOutputCount - 1; ++i) {
        const std::uint8_t code = SpeakerCodeOfOutput(i);
        if (code == kSpeakerNone)
            continue;
        for (int j = i + 1; j < kOutputCount; ++j)
            if (SpeakerCodeOfOutput(j) == code) {
                SpeakerCodeOfOutput(j) = kSpeakerNone;
                cleared = 1;
            }
    }
    return cleared;
}

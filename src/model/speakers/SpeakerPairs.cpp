/*
 * Finds left/right output pairs by taking each output's mirror code and searching the later
 * outputs for it. FindLRPairs fills the candidate table and BuildLRPairs fills the working table,
 * then reorders it so the left output comes first. Both read the output codes from the
 * speaker-type table, so those codes must be current before either call.
 */
#include "model/speakers/SpeakerPairs.h"

#include "model/speakers/SpeakerType.h"

LRPair g_LRPairCandidates[kLRPairCount];
LRPair g_LRPairTable[kLRPairCount];
std::atomic<int> g_bLRLinked{0};
int g_bLRLinkMode = 0;

int MirrorSpeakerCode(int code)
{
    if (code >= 1 && code <= 6)
        return code + 6;
    if (code >= 7 && code <= 12)
        return code - 6;
    if (code >= 13 && code <= 15)
        return code + 3;
    if (code >= 16 && code <= 18)
        return code - 3;
    if (code == 22)
        return 23;
    if (code == 23)
        return 22;
    return 0;
}

int IsRightSpeakerCode(int code)
{
    return (code >= 7 && code <= 12) || (code >= 16 && code <= 18) || code == 23;
}

namespace {

// Pairs each output with the first later output that plays its mirror code, into the first unused entries.
int SearchPairs(LRPair (&pairs)[kLRPairCount])
{
    for (LRPair& p : pairs)
        p.m_nUsed = 0;
    int used = 0;
    // At most six pairs are kept, and the last output is never a first member. For example, output
    // 2 with code 3 mirrors to 9, and output 5 with code 9 gives the pair {2, 5}.
    for (int i = 0; i < kOutputCount - 1 && used < kLRPairCount; ++i) {
        const int mirror = MirrorSpeakerCode(SpeakerCodeOfOutput(i));
        if (mirror == 0)
            continue;
        for (int j = i + 1; j < kOutputCount; ++j)
            if (SpeakerCodeOfOutput(j) == mirror) {
                pairs[used++] = {i, j, 1};
                break;
            }
    }
    return used > 0 ? 1 : 0;
}

} // namespace

int FindLRPairs()
{
    return SearchPairs(g_LRPairCandidates);
}

int BuildLRPairs()
{
    if (!SearchPairs(g_LRPairTable))
        return 0;
    // The search keeps output order. So output 0 with code 7 and output 4 with code 1 start as {0,
    // 4} and are swapped to {4, 0}.
    for (LRPair& p : g_LRPairTable)
        if (p.m_nUsed && IsRightSpeakerCode(SpeakerCodeOfOutput(p.m_nFirst)))
            std::swap(p.m_nFirst, p.m_nSecond);
    return 1;
}

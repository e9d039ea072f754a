#pragma once
// Left/right pairs: outputs that play mirror positions (1-6 with 7-12, 13-15 with 16-18, 22 with 23), which the
// main view can link so that an edit of one reaches the other.
#include <atomic>

struct LRPair {
    int m_nFirst;
    int m_nSecond;
    int m_nUsed;
};

constexpr int kLRPairCount = 6;
extern LRPair g_LRPairCandidates[kLRPairCount]; // FindLRPairs
extern LRPair g_LRPairTable[kLRPairCount];      // BuildLRPairs: left output first
extern std::atomic<int> g_bLRLinked;            // outputs are linked in left/right pairs
extern int g_bLRLinkMode;                       // left/right link editing mode

// The mirror code of a code, or 0 when it has none (centre, single sub, none).
int MirrorSpeakerCode(int code);
// 1 for a right-side code (7-12, 16-18, 23).
int IsRightSpeakerCode(int code);

// Each return 1 when some pair was found.
int FindLRPairs();
int BuildLRPairs();

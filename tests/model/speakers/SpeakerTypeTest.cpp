/*
 * Drives the speaker type table g_SpeakerTypeTable and the per-output speaker codes through the
 * select, release, rebuild and duplicate-clearing rules, then checks left-right pairing, the
 * speaker summary and the code names. Each code's state prints as one digit; the files' own
 * comments show 2 as taken, 1 as excluded and 3 as free. All of this state is global and carries
 * over between tests, so most tests begin with AllFree, SetCodes or InitData. RunSequence applies
 * each step for output 0 and checks a range of states after it, so a sequence's later steps depend
 * on its earlier ones.
 */
#include "model/image/InitData.h"
#include "model/speakers/SpeakerNames.h"
#include "model/speakers/SpeakerPairs.h"
#include "model/speakers/SpeakerSummary.h"
#include "model/speakers/SpeakerType.h"
#include "platform/Language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// States of codes first..last as digits, e.g. "231313".
std::string States(int first, int last)
{
    // Adding the state to '0' prints it as one digit, which holds only while states stay below 10.
    std::string s;
    for (int c = first; c <= last; ++c)
        s += char('0' + g_SpeakerTypeTable[c]);
    return s;
}
std::string FrontLeft() { return States(1, 6); }
std::string FrontRight() { return States(7, 12); }

void SetCodes(std::vector<int> codes)
{
    // The vector is taken by value and padded, so outputs not named get 0 and SetCodes({}) clears
    // every output's code.
    codes.resize(kOutputCount, 0);
    for (int k = 0; k < kOutputCount; ++k)
        SpeakerCodeOfOutput(k) = std::uint8_t(codes[k]);
}

void AllFree(std::vector<int> codes = {})
{
    ResetSpeakerTypeTable();
    SetCodes(codes);
}

enum Op { Select, Release };
struct Step {
    Op op;
    int code;
    int first, last;      // the codes whose states are checked after the step
    const char* expected; // their states
};

void RunSequence(const std::vector<Step>& steps)
{
    // RunSequence itself never sets an output's code; it only calls the select and release rules
    // and reads the states.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        if (s.op == Select)
            SelectSpeakerType(s.code, 0);
        else
            ReleaseSpeakerType(s.code, 0);
        // The message names the failing step by index and action, since each step starts from the
        // states the one before left.
        EXPECT_EQ(States(s.first, s.last), s.expected)
            << "step " << i << ": " << (s.op == Select ? "select " : "release ") << s.code;
    }
}

TEST(SpeakerType, FrontTweeterExcludesTheCombinedCodesOnItsSideAndMirrorsToTheOther)
{
    AllFree();
    // Taking the left tweeter 1 excludes the left codes 4 and 6 and, mirrored, the right codes 10
    // and 12, while 2, 3 and 5 stay free.
    RunSequence({
        {Select, 1, 1, 12, "233131" "333131"},
        {Release, 1, 1, 12, "333333" "333333"},
    });
}

TEST(SpeakerType, ReleaseRulesAreTestedOnTheStatesAfterTheStepBefore)
{
    AllFree();
    RunSequence({
        {Select, 2, 1, 12, "323111" "333111"},
        {Select, 3, 1, 12, "322111" "333111"},
        {Release, 3, 1, 12, "323111" "333111"}, // the midrange is still taken: 5 stays excluded
        {Release, 2, 1, 12, "333333" "333333"}, // no midrange: 4 and 5 free again, and the full code
    });
    // The second sequence starts from the states the first left, with every front code free again.
    RunSequence({
        {Select, 4, 1, 12, "113211" "113311"},
        {Release, 4, 1, 12, "333333" "333333"},
        {Select, 5, 1, 12, "311121" "311131"},
        {Select, 1, 1, 12, "211121" "311131"}, // MW taken: 2 and 3 excluded
        {Release, 5, 1, 12, "233131" "333131"}, // T is still taken by 1: 4 stays excluded
        {Release, 1, 1, 12, "333333" "333333"},
    });
}

TEST(SpeakerType, RightSideFollowsTheSameRulesAndTheLeftFollowsIt)
{
    AllFree();
    RunSequence({
        {Select, 9, 1, 12, "333311" "332311"}, // woofer: MT free keeps 7 and 8, M and T free keep 10
        {Select, 1, 1, 12, "233111" "332111"}, // the woofer taken on the right excludes 5
        {Release, 9, 1, 12, "233131" "333131"},
    });
}

TEST(SpeakerType, FullCodesFreeTheirSideOnlyWhileTheOtherFullCodeIsFree)
{
    InitData(); // 6 and 12 taken, every other front code excluded
    EXPECT_EQ(FrontLeft() + FrontRight(), "111112" "111112");
    // Releasing 6 frees only 6 while 12 is still taken; releasing 12 then frees all twelve, and
    // selecting 12 again excludes the other ten but leaves 6 free.
    RunSequence({
        {Release, 6, 1, 12, "111113" "111112"},
        {Release, 12, 1, 12, "333333" "333333"},
        {Select, 12, 1, 12, "111113" "111112"},
    });
}

TEST(SpeakerType, RearCentreAndSubRules)
{
    AllFree();
    // Rear codes 13 to 15 mirror 16 to 18, and the groups 19 to 21 and 22 to 24 follow the same
    // pattern: 24 excludes 22 and 23, and 24 stays excluded while either 22 or 23 is taken.
    RunSequence({
        {Select, 13, 13, 18, "231" "331"},
        {Select, 17, 13, 18, "231" "321"},
        {Release, 13, 13, 18, "331" "321"}, // 17 is still taken on the right
        {Release, 17, 13, 18, "333" "333"},
        {Select, 15, 13, 18, "112" "113"},
        {Select, 18, 13, 18, "112" "112"},
        {Release, 15, 13, 18, "113" "112"}, // 18 is taken: 13 and 14 stay excluded
        {Release, 18, 13, 18, "333" "333"},
        {Select, 19, 19, 21, "231"},
        {Select, 20, 19, 21, "221"},
        {Release, 19, 19, 21, "321"},
        {Release, 20, 19, 21, "333"},
        {Select, 24, 22, 24, "112"},
        {Release, 24, 22, 24, "333"},
        {Select, 22, 22, 24, "231"},
        {Select, 23, 22, 24, "221"},
        {Release, 23, 22, 24, "231"},
    });
}

TEST(SpeakerType, CodeZeroIsTakenWhileSomeOutputHasIt)
{
    // Outputs 0 to 10 all hold nonzero codes and output 11 holds 0, so output 11 is the only
    // holder of code 0.
    AllFree({1, 7, 3, 9, 2, 8, 4, 10, 13, 16, 19, 0});
    SelectSpeakerType(0, 11);
    EXPECT_EQ(g_SpeakerTypeTable[0], kSpeakerTaken);
    // The release frees code 0 although output 11's stored code is still 0, so the release looks
    // only at the other outputs; once output 3 also holds 0, the same release leaves it taken.
    ReleaseSpeakerType(0, 11);
    EXPECT_EQ(g_SpeakerTypeTable[0], kSpeakerFree) << "output 11 was the only one without a code";
    SpeakerCodeOfOutput(3) = 0;
    ReleaseSpeakerType(0, 11);
    EXPECT_EQ(g_SpeakerTypeTable[0], kSpeakerTaken) << "output 3 still has none";
}

TEST(SpeakerType, CodesOutsideTheTableChangeNothing)
{
    InitData();
    SpeakerCodeOfOutput(4) = 200; // a code from a device or file that no position has
    const std::vector<std::uint8_t> before(std::begin(g_SpeakerTypeTable), std::end(g_SpeakerTypeTable));
    // No code above 24 or below 0 has a name; selecting and releasing them, and rebuilding while
    // output 4 holds 200, must leave every state as InitData set it.
    for (int code : {25, 26, 31, 200, 255, 1000, -1}) {
        SelectSpeakerType(code, 4);
        ReleaseSpeakerType(code, 4);
    }
    RebuildSpeakerTypeStates();
    EXPECT_EQ(std::vector<std::uint8_t>(std::begin(g_SpeakerTypeTable), std::end(g_SpeakerTypeTable)), before);
}

TEST(SpeakerType, EditsByTheRulesCanDriftFromARebuild)
{
    // Output 0 takes 1, output 1 takes 8 and returns to none: the rules free 4 although 1 is taken; a rebuild
    // from the same codes excludes it. Only the greying of popup items differs, and the main view rebuilds
    // whenever codes arrive.
    AllFree({0, 0});
    // Each code change is replayed as a release of the old code, a select of the new one, then
    // storing the code on the output.
    RebuildSpeakerTypeStates();
    ReleaseSpeakerType(0, 0);
    SelectSpeakerType(1, 0);
    SpeakerCodeOfOutput(0) = 1;
    ReleaseSpeakerType(0, 1);
    SelectSpeakerType(8, 1);
    SpeakerCodeOfOutput(1) = 8;
    ReleaseSpeakerType(8, 1);
    SelectSpeakerType(0, 1);
    SpeakerCodeOfOutput(1) = 0;
    // The rules leave 4 at 3 while 1 is 2; the rebuild below, from output 0 holding 1, gives 4 the
    // state 1.
    EXPECT_EQ(FrontLeft(), "233331");

    AllFree({1, 0});
    RebuildSpeakerTypeStates();
    EXPECT_EQ(FrontLeft(), "233131");
}

TEST(SpeakerType, ResetRebuildAndAssigned)
{
    ResetSpeakerTypeTable();
    EXPECT_TRUE(std::all_of(std::begin(g_SpeakerTypeTable), std::end(g_SpeakerTypeTable),
                            [](std::uint8_t b) { return b == kSpeakerFree; }));
    SetCodes({});
    // With every code 0 nothing counts as assigned; one nonzero code on the last output is enough.
    EXPECT_EQ(AnySpeakerTypeAssigned(), 0);
    SpeakerCodeOfOutput(11) = 24;
    EXPECT_EQ(AnySpeakerTypeAssigned(), 1);
    RebuildSpeakerTypeStates();
    // The rebuild counts code 0 as taken because outputs 0 to 10 hold it, and code 24 excludes
    // both 22 and 23.
    EXPECT_EQ(States(0, 0), "2");
    EXPECT_EQ(States(22, 24), "112");
}

TEST(SpeakerType, ClearDuplicatesKeepsTheFirstOutputOfEachCode)
{
    struct Case {
        std::vector<int> codes, after;
        int result;
    };
    // Codes and expected codes are padded with 0 for every output; repeated zeros are never
    // cleared, and the result is 1 only when some code was cleared.
    const Case cases[] = {
        {{1, 1, 7, 1}, {1, 0, 7, 0}, 1},
        {{0, 0, 5, 6, 24}, {0, 0, 5, 6, 24}, 0},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 22, 22}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 22, 0}, 1},
    };
    for (const Case& c : cases) {
        SetCodes(c.codes);
        EXPECT_EQ(ClearDuplicateSpeakerTypes(), c.result);
        std::vector<int> after = c.after;
        after.resize(kOutputCount, 0);
        for (int k = 0; k < kOutputCount; ++k)
            EXPECT_EQ(SpeakerCodeOfOutput(k), after[k]) << "output " << k;
    }
}

// Lists the pairs marked used, in table order, as first and second output; unused slots are
// skipped.
std::vector<std::vector<int>> UsedPairs(const LRPair (&pairs)[kLRPairCount])
{
    std::vector<std::vector<int>> used;
    for (const LRPair& p : pairs)
        if (p.m_nUsed)
            used.push_back({p.m_nFirst, p.m_nSecond});
    return used;
}

TEST(SpeakerPairs, PairsPutTheLeftOutputFirst)
{
    struct Case {
        std::vector<int> codes;
        std::vector<std::vector<int>> found, built;
    };
    const std::vector<std::vector<int>> none;
    // found lists candidates in output order and built the same pairs with the left output first:
    // in the first case output 3 holds the left code 1 and output 0 the right code 7, so {0, 3}
    // becomes {3, 0}.
    const Case cases[] = {
        {{7, 0, 0, 1}, {{0, 3}}, {{3, 0}}},
        {{0, 0, 22, 0, 0, 23}, {{2, 5}}, {{2, 5}}},
        {{19, 21, 24, 21}, none, none},
        {{18, 15, 6, 12}, {{0, 1}, {2, 3}}, {{1, 0}, {2, 3}}},
        {{1, 7, 7}, {{0, 1}}, {{0, 1}}}, // the first later mirror only
        {{1, 7, 2, 8, 3, 9, 4, 10, 5, 11, 6, 12},
         {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}},
         {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}}},
    };
    // Each function returns 1 exactly when it found at least one pair, and 0 with an empty table
    // otherwise.
    for (const Case& c : cases) {
        SetCodes(c.codes);
        EXPECT_EQ(FindLRPairs(), c.found.empty() ? 0 : 1);
        EXPECT_EQ(UsedPairs(g_LRPairCandidates), c.found);
        EXPECT_EQ(BuildLRPairs(), c.built.empty() ? 0 : 1);
        EXPECT_EQ(UsedPairs(g_LRPairTable), c.built);
    }
}

TEST(SpeakerSummary, WayFlagsAndFrontKinds)
{
    struct Case {
        std::vector<int> codes;
        int flWay, flKind, frWay, frKind, centreWay, subWay;
    };
    // -1 marks a way or kind that the summary left unset for that group.
    const Case cases[] = {
        {{1, 3}, 0, 2, -1, -1, -1, -1},
        {{2, 5}, 0, 3, -1, -1, -1, -1},
        {{1, 2}, 0, 1, -1, -1, -1, -1},
        {{3, 1, 2}, 0, 4, -1, -1, -1, -1},
        {{1, 2, 3, 4}, -1, -1, -1, -1, -1, -1}, // more than three parts is no multi-way speaker
        {{1}, -1, -1, -1, -1, -1, -1},
        {{6, 12, 21, 24}, -1, -1, -1, -1, -1, -1}, // full codes and the single sub belong to no group
        {{0, 9, 7, 19, 20, 22, 23}, -1, -1, 0, 2, 0, 0},
        {{11, 8}, -1, -1, 0, 3, -1, -1},
    };
    for (const Case& c : cases) {
        SetCodes(c.codes);
        // The summary is one global object reused by every case, so each Build must overwrite what
        // the previous case left.
        g_SpeakerSummary.Build();
        const CSpeakerSummary& s = g_SpeakerSummary;
        EXPECT_EQ(std::vector<int>({s.m_nFrontLeftWay, s.m_nFrontLeftKind, s.m_nFrontRightWay, s.m_nFrontRightKind,
                                    s.m_nCentreWay, s.m_nSubWay}),
                  std::vector<int>({c.flWay, c.flKind, c.frWay, c.frKind, c.centreWay, c.subWay}))
            << "codes starting " << c.codes[0];
    }
}

TEST(SpeakerSummary, OutputsAndCodesOfEachGroup)
{
    // Outputs 2, 4 and 5 hold the left-front codes 3, 1 and 2, and outputs 6 and 10 hold 4 and 5,
    // which appear in m_nFrontLeftOut but not among the three codes.
    SetCodes({0, 14, 3, 13, 1, 2, 4, 16, 17, 0, 5, 20});
    bool hidden = false;
    // For this set of codes, Build must call the callback it is given.
    g_SpeakerSummary.Build([&hidden] { hidden = true; });
    const CSpeakerSummary& s = g_SpeakerSummary;
    EXPECT_TRUE(hidden);
    EXPECT_EQ(std::vector<int>(std::begin(s.m_nFrontLeftCode), std::end(s.m_nFrontLeftCode)),
              (std::vector<int>{3, 1, 2})) << "the first three in output order";
    EXPECT_EQ(std::vector<int>(std::begin(s.m_nFrontLeftOut), std::end(s.m_nFrontLeftOut)),
              (std::vector<int>{-1, -1, 2, -1, 4, 5, 6, -1, -1, -1, 10, -1}));
    EXPECT_EQ(std::vector<int>(std::begin(s.m_nRearLeftOut), std::end(s.m_nRearLeftOut)),
              (std::vector<int>{-1, 1, -1, 3, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(s.m_nRearLeftWay, 0);
    EXPECT_EQ(s.m_nRearRightWay, 0);
    EXPECT_EQ(s.m_nCentreWay, -1);
    // Output 11 holds 20, so its slot in m_nCentreOut names itself while m_nCentreWay stays -1.
    EXPECT_EQ(s.m_nCentreOut[11], 11);
    EXPECT_EQ(s.m_nFrontRightCode[0], -1);

    // Reset returns codes, outputs and ways to -1.
    g_SpeakerSummary.Reset();
    EXPECT_EQ(s.m_nFrontLeftCode[0], -1);
    EXPECT_EQ(s.m_nCentreOut[11], -1);
    EXPECT_EQ(s.m_nFrontLeftWay, -1);
}

TEST(SpeakerNames, EnglishAndChineseNamesByCode)
{
    struct Case {
        int code;
        const char* en;
        const char* zh;
    };
    const Case cases[] = {
        {0, "NULL", "空"},          {1, "FL-Tweeter", "前置左高频"}, {4, "FL-M && T", "前置左中高频"},
        {11, "FR-M && WF", "前置右中低频"}, {15, "RL-Full", "后置左全频"}, {21, "C-Full", "中置全频"},
        {24, "Subwoofer", "超低频"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(SpeakerTypeNameEn(c.code), c.en);
        EXPECT_STREQ(SpeakerTypeNameZh(c.code), c.zh);
    }
    // Codes past 24 and below 0 have no name and give nullptr rather than a string.
    EXPECT_EQ(SpeakerTypeNameEn(25), nullptr);
    EXPECT_EQ(SpeakerTypeNameZh(-1), nullptr);

    // SpeakerTypeName picks the language from the global g_nLanguage, 0 for English and 1 for
    // Chinese, and gives an empty string for a code without a name.
    g_nLanguage = 0;
    EXPECT_EQ(SpeakerTypeName(22), QString("L-Subwoofer"));
    g_nLanguage = 1;
    EXPECT_EQ(SpeakerTypeName(23), QString::fromUtf8("右超低频"));
    g_nLanguage = 0;
    EXPECT_TRUE(SpeakerTypeName(99).isEmpty());
}

} // namespace

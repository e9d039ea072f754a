#include "editors/input/DefaultMix.h"

namespace {

constexpr int kFull = 100, kHalf = 50;

// A role's sources (0 ends the list) and the level they all take.
struct RolePattern {
    int sources[8];
    int level;
};

// Speaker codes, first to last, with the pattern each shares.
struct CodeRange {
    int first, last;
    RolePattern pattern;
};

const CodeRange kDefaultMixes[] = {
    {1, 6, {{1, 11, 13, 15}, kFull}},                   // front left
    {7, 12, {{2, 12, 14, 16}, kFull}},                  // front right
    {13, 15, {{3, 11, 13, 15}, kFull}},                 // rear left
    {16, 18, {{4, 12, 14, 16}, kFull}},                 // rear right
    {19, 21, {{1, 2, 11, 12, 13, 14, 15, 16}, kHalf}},  // centre
    {22, 22, {{1, 11, 13, 15}, kFull}},                 // left subwoofer
    {23, 23, {{2, 12, 14, 16}, kFull}},                 // right subwoofer
    {24, 24, {{1, 2, 11, 12, 13, 14, 15, 16}, kFull}},  // subwoofer
};

} // namespace

MixLevels DefaultMixLevels(int code)
{
    MixLevels levels{};
    for (const CodeRange& range : kDefaultMixes)
        if (code >= range.first && code <= range.last)
            for (int source : range.pattern.sources)
                if (source != 0)
                    levels[std::size_t(source - 1)] = range.pattern.level;
    return levels;
}

/*
 * Summarises which outputs form each multi-way speaker group by scanning the twelve output codes
 * once per group. A table of member pointers lets one loop fill the way flag and output map of
 * every group. For the two front groups it also fills the part codes and a kind chosen by
 * FrontKind. Build always starts with Reset, so a group that no output plays stays at -1.
 */
#include "model/speakers/SpeakerSummary.h"

#include "model/speakers/SpeakerType.h"

#include <algorithm>

CSpeakerSummary g_SpeakerSummary{};

namespace {

// A multi-way group: its part codes and where its fields are. Front groups also record codes and a kind.
struct Group {
    // Inclusive range of the group's part codes. The full-range codes 6, 12, 15, 18 and 21 and the
    // single sub 24 lie outside every range, so they never count toward a group.
    int firstCode, lastCode;
    int CSpeakerSummary::*way;
    int (CSpeakerSummary::*out)[kOutputCount];
    int CSpeakerSummary::*kind;        // nullptr for groups without a kind
    int (CSpeakerSummary::*codes)[3];
    // The side's tweeter and woofer codes; only FrontKind reads them.
    int tweeter, woofer;
};

constexpr Group kGroups[] = {
    {1, 5, &CSpeakerSummary::m_nFrontLeftWay, &CSpeakerSummary::m_nFrontLeftOut, &CSpeakerSummary::m_nFrontLeftKind,
     &CSpeakerSummary::m_nFrontLeftCode, 1, 3},
    {7, 11, &CSpeakerSummary::m_nFrontRightWay, &CSpeakerSummary::m_nFrontRightOut,
     &CSpeakerSummary::m_nFrontRightKind, &CSpeakerSummary::m_nFrontRightCode, 7, 9},
    {13, 14, &CSpeakerSummary::m_nRearLeftWay, &CSpeakerSummary::m_nRearLeftOut, nullptr, nullptr, 0, 0},
    {16, 17, &CSpeakerSummary::m_nRearRightWay, &CSpeakerSummary::m_nRearRightOut, nullptr, nullptr, 0, 0},
    {19, 20, &CSpeakerSummary::m_nCentreWay, &CSpeakerSummary::m_nCentreOut, nullptr, nullptr, 0, 0},
    {22, 23, &CSpeakerSummary::m_nSubWay, &CSpeakerSummary::m_nSubOut, nullptr, nullptr, 0, 0},
};

// Example on front left: codes 1 and 3 give count 2 with both tweeter and woofer played, so kind
// 2. Codes 1 and 2 give kind 1, and codes 2 and 3 give kind 3. Three parts give 4, and any other
// count gives -1.
int FrontKind(int count, const int (&codes)[3], int tweeter, int woofer)
{
    if (count == 3)
        return 4;
    if (count != 2)
        return -1;
    const auto plays = [&codes](int code) { return codes[0] == code || codes[1] == code; };
    if (!plays(tweeter))
        return 3;
    return plays(woofer) ? 2 : 1;
}

} // namespace

void CSpeakerSummary::Reset()
{
    for (const Group& g : kGroups) {
        this->*g.way = -1;
        std::fill(std::begin(this->*g.out), std::end(this->*g.out), -1);
        if (g.kind) {
            this->*g.kind = -1;
            std::fill(std::begin(this->*g.codes), std::end(this->*g.codes), -1);
        }
    }
}

void CSpeakerSummary::Build(const std::function<void()>& hideWindow)
{
    Reset();
    for (const Group& g : kGroups) {
        int count = 0;
        for (int k = 0; k < kOutputCount; ++k) {
            const int code = SpeakerCodeOfOutput(k);
            if (code < g.firstCode || code > g.lastCode)
                continue;
            // A fourth part still raises the count, which leaves the way and kind at -1, but only
            // the first three codes are recorded.
            if (g.codes && count < 3)
                (this->*g.codes)[count] = code;
            ++count;
            (this->*g.out)[k] = k;
        }
        if (count == 2 || count == 3)
            this->*g.way = 0;
        if (g.kind)
            this->*g.kind = FrontKind(count, this->*g.codes, g.tweeter, g.woofer);
    }
    if (hideWindow)
        hideWindow();
}

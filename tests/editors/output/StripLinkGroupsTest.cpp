/*
 * Table-driven tests of CStripLinkButton, which turns single, double and right clicks on an
 * output's link button into group changes. The changes land in the global g_LinkGroupTable, in the
 * slot masks, member counts and pending entries of CLinkGroupSlots, and in calls on the host that
 * set buttons, move the current output and copy settings. FakeHost records those calls in arrays
 * and a string. Each case starts from cleared globals and replays its steps in order, because
 * every click acts on the state the earlier ones left. The separate tests cover the link byte,
 * right-click unchecking and table values that are no group number.
 */
#include "editors/output/StripLinkGroups.h"

#include "model/records/LinkGroups.h"
#include "model/records/ViewState.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// The strips' buttons, the current output and the copies, as arrays.
class FakeHost : public ILinkButtonHost {
public:
    BOOL IsLinkChecked(int o) const override { return link[std::size_t(o)]; }
    void SetLinkChecked(int o, BOOL c) override { link[std::size_t(o)] = c; }
    void ShowGroupFace(int o, int slot) override { face[std::size_t(o)] = slot; }
    BOOL IsChannelChecked(int o) const override { return channel[std::size_t(o)]; }
    void SetChannelCheck(int o, BOOL c) override { channel[std::size_t(o)] = c; }
    void MakeCurrent(int o) override { g_nCurOutCh = o; }
    void CopyFrom(int source, int o, int value) override
    {
        // Each copy is recorded as "source>output@value" followed by a space, so the expected
        // strings in the cases end with a space.
        copies += std::to_string(source) + ">" + std::to_string(o) + "@" + std::to_string(value) + " ";
    }
    void WriteLinkByte(int o, BYTE value) override { linkByte[std::size_t(o)] = value; }

    std::array<BOOL, kOutputCount> link{}, channel{};
    std::array<int, kOutputCount> face{}, linkByte{};
    std::string copies;
};

// The three click kinds the cases replay.
constexpr WPARAM S = kLinkSingleClick, D = kLinkDoubleClick, R = kLinkRightClick;
// Must differ from S, D and R, because the test loop treats a step with mouse 0 as an edit and not
// a click.
constexpr WPARAM kEdit = 0; // not a click: the output page edits the output

struct Step {
    int output;
    WPARAM mouse;
};

// Worked example, case 0: output 0 clicks, then output 3. Both get table value 1, and slot 0 gets
// mask 0b1001 (bits 0 and 3) with 2 members. Output 3 copies from output 0 with value 1, which is
// recorded as "0>3@1 ", and output 0 stays current.
struct Case {
    const char* name;
    std::vector<Step> steps;
    // What the first six outputs end with.
    std::array<int, 6> table;
    std::array<BOOL, 6> linked;
    std::array<int, 6> pending;
    // Bit i stands for output i. In case 3, 0b100100 is outputs 2 and 5 left in slot 0, and
    // 0b10000 is output 4 alone in slot 1 under number 2.
    std::array<int, 2> masks;   // linkSlots 0 and 1
    std::array<int, 2> members; // linkSlots 0 and 1
    int current;
    std::string copies;
};

// Output 0 is current at the start, every output alone with table value 0 and no button checked.
const Case kCases[] = {
    {"a single click starts a group, a second output joins the current output's group",
     {{0, S}, {3, S}}, {1, 0, 0, 1, 0, 0}, {1, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0}, {0b1001, 0}, {2, 0}, 0,
     "0>3@1 "},
    {"joining the open group of another leader while the current output is alone",
     {{2, S}, {4, S}}, {0, 0, 1, 0, 1, 0}, {0, 0, 1, 0, 1, 0}, {0, 0, 0, 0, 0, 0}, {0b10100, 0}, {2, 0}, 0,
     "2>4@1 "},
    {"a member steps out and comes back unedited, copying the lowest active member",
     {{0, S}, {3, S}, {3, S}, {3, S}}, {1, 0, 0, 1, 0, 0}, {1, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0}, {0b1001, 0},
     {2, 0}, 0, "0>3@1 0>3@1 "},
    {"stepped out and edited it does not return: a new group, its old bit gone",
     {{2, S}, {4, S}, {5, S}, {4, S}, {4, kEdit}, {4, S}}, {0, 0, 1, 0, 2, 1}, {0, 0, 1, 0, 1, 1},
     {0, 0, 0, 0, 0, 0}, {0b100100, 0b10000}, {2, 1}, 0, "2>4@1 2>5@1 "},
    {"a double click on a member makes it the leader and current output of a new group",
     {{0, S}, {3, S}, {3, D}}, {1, 0, 0, 2, 0, 0}, {1, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0}, {0b1, 0b1000},
     {1, 1}, 3, "0>3@1 "},
    {"a right click takes a member out for good",
     {{0, S}, {3, S}, {3, R}}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0b1, 0}, {1, 0}, 0,
     "0>3@1 "},
    {"a right click on an unlinked output changes nothing", {{3, R}}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0}, {0, 0}, {0, 0}, 0, ""},
    {"the last member stepping out ends the group: the waiting member cannot come back",
     {{0, S}, {3, S}, {3, S}, {0, S}, {3, S}}, {0, 0, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0},
     {0b1000, 0}, {1, 0}, 0, "0>3@1 "},
    {"a double click on a lone member frees its slot first: it takes the same number again",
     {{3, S}, {3, D}}, {0, 0, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0}, {0b1000, 0}, {1, 0}, 3, ""},
};

class StripLinkGroups : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        // Every output starts outside any group, with no group forming and no leader.
        std::fill(std::begin(g_LinkGroupTable), std::end(g_LinkGroupTable), 0);
        g_nCurOutCh = 0;
        g_bLinkForming = 0;
        g_nLinkLeader = -1;
    }
    // Clears the globals again, so no state leaks into other tests in the same binary.
    void TearDown() override { SetUp(); }

    // One click, the strip's click kind kept per output as the strips keep it.
    void Click(int output, WPARAM mouse)
    {
        // A new CStripLinkButton is made for each click. What lasts between clicks is linkSlots,
        // host and the output's clickKind entry, which is handed to every click on that output.
        CStripLinkButton(linkSlots, host).OnMouse(output, mouse, clickKind[std::size_t(output)]);
    }

    CLinkGroupSlots linkSlots;
    FakeHost host;
    std::array<int, kOutputCount> clickKind{};
};

TEST_P(StripLinkGroups, ClicksLeaveTheTablesAsTheGroupRulesSay)
{
    const Case& c = GetParam();
    for (const Step& step : c.steps) {
        // An edit step only raises the output's modified flag. That flag decides whether an output
        // that stepped out can come back.
        if (step.mouse == kEdit)
            linkSlots.m_bOutModified[step.output] = 1;
        else
            Click(step.output, step.mouse);
    }
    // Only the first six outputs are checked, matching the six entries each case lists.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g_LinkGroupTable[i], c.table[std::size_t(i)]);
        EXPECT_EQ(host.link[std::size_t(i)], c.linked[std::size_t(i)]);
        EXPECT_EQ(linkSlots.m_OutGroup[i].pending, c.pending[std::size_t(i)]);
    }
    for (int g = 0; g < 2; ++g) {
        EXPECT_EQ(linkSlots.m_nGroupMask[g], c.masks[std::size_t(g)]) << "slot " << g;
        EXPECT_EQ(linkSlots.m_nGroupMembers[g], c.members[std::size_t(g)]) << "slot " << g;
        // A slot counts as used exactly when it has at least one member.
        EXPECT_EQ(linkSlots.m_bGroupUsed[g], c.members[std::size_t(g)] > 0 ? 1 : 0) << "slot " << g;
    }
    EXPECT_EQ(g_nCurOutCh, c.current);
    EXPECT_EQ(host.copies, c.copies);
}

// Test names may contain only letters, digits and underscores, so the case's index names it and
// its description does not.
INSTANTIATE_TEST_SUITE_P(Steps, StripLinkGroups, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(StripLinkGroups, EveryActedClickWritesTheLinkByteAndAStepOutClearsTheEditedFlag)
{
    Click(0, S);
    Click(3, S);
    // Joining group 1 writes link byte 1 and shows the face of slot 0.
    EXPECT_EQ(host.linkByte[3], 1);
    EXPECT_EQ(host.face[3], 0);
    // Output 3 is edited and then steps out: its link byte drops to 0, its edited flag is cleared,
    // and it stays pending on group 1.
    linkSlots.m_bOutModified[3] = 1;
    Click(3, S);
    EXPECT_EQ(host.linkByte[3], 0);
    EXPECT_EQ(linkSlots.m_bOutModified[3], 0);
    EXPECT_EQ(linkSlots.m_OutGroup[3].pending, 1);
}

TEST_F(StripLinkGroups, RightClickOnTheCurrentMemberUnchecksTheOthersChannelButtonsOnly)
{
    Click(0, S);
    Click(3, S);
    // Outputs 0 and 3 are checked; the remaining entries become FALSE.
    host.channel = {TRUE, FALSE, FALSE, TRUE};
    // A right click on output 0, the current member: its own channel button stays checked, the
    // other member's is unchecked, and no group is left forming.
    Click(0, R);
    EXPECT_EQ(host.channel[0], TRUE);
    EXPECT_EQ(host.channel[3], FALSE);
    EXPECT_EQ(g_bLinkForming, 0);
}

TEST_F(StripLinkGroups, AValueOutsideOneToTwelveIsNoLinkButtonGroup)
{
    // The joint debug dialog left a member mask in the current output's entry while its button shows linked.
    g_LinkGroupTable[0] = 0b10001;
    host.link[0] = TRUE;
    Click(4, S);
    EXPECT_EQ(g_LinkGroupTable[4], 1); // a group of its own, not the mask
    EXPECT_EQ(host.copies, "");
    // The button shows linked, so this click steps output 0 out. The output gets entry 0, and slot
    // 0 keeps its single member (output 4) with nothing pending for output 0.
    Click(0, S); // stepping out of no group touches no slot
    EXPECT_EQ(g_LinkGroupTable[0], 0);
    EXPECT_EQ(linkSlots.m_nGroupMembers[0], 1);
    EXPECT_EQ(linkSlots.m_OutGroup[0].pending, 0);
}

TEST_F(StripLinkGroups, WithTheStartValuesAGroupNumberAlsoMatchesTheOutputOfThatIndex)
{
    // Each output starts with its own index as the table value.
    for (int i = 0; i < kOutputCount; ++i)
        g_LinkGroupTable[i] = i;
    Click(5, S);
    EXPECT_EQ(g_LinkGroupTable[5], 1);
    EXPECT_EQ(IsLinked(5), 1); // output 1 still holds its index 1
}

} // namespace

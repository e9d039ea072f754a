// The link-group slots of the output editors: the free slot and the start-up clearing.
#include "model/records/LinkGroupSlots.h"

#include <gtest/gtest.h>

#include <vector>

// FindFreeLinkGroup returns the lowest slot whose m_bGroupUsed is zero, so {1, 2} gives 0; with
// all twelve slots taken it also returns 0.
TEST(FindFreeLinkGroup, TheFirstUnusedSlotAndSlotZeroWhenAllAreTaken)
{
    const struct {
        std::vector<int> used;
        int slot;
    } cases[] = {
        {{}, 0},
        {{0}, 1},
        {{0, 1, 2}, 3},
        {{1, 2}, 0},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0},
    };
    for (const auto& c : cases) {
        CLinkGroupSlots table;
        for (int slot : c.used)
            table.m_bGroupUsed[slot] = 1;
        EXPECT_EQ(table.FindFreeLinkGroup(), c.slot) << c.used.size() << " used";
    }
}

TEST(CLinkGroupSlots, ClearingEmptiesTheCountersButKeepsTheMembership)
{
    CLinkGroupSlots table;
    table.m_bOutModified[3] = 1;
    table.m_bGroupUsed[2] = 1;
    table.m_nGroupMembers[2] = 2;
    table.m_nGroupMask[2] = 0x18;
    table.m_OutGroup[4] = {1, 2};
    // ClearGroupTables zeroes the modified flags, used flags, member counts and masks, but each
    // output's m_OutGroup entry keeps its pending flag and slot.
    table.ClearGroupTables();
    EXPECT_EQ(table.m_bOutModified[3] + table.m_bGroupUsed[2] + table.m_nGroupMembers[2] + table.m_nGroupMask[2], 0);
    EXPECT_EQ(table.m_OutGroup[4].pending, 1);
    EXPECT_EQ(table.m_OutGroup[4].slot, 2);
}

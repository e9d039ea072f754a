/*
 * Resets the link-group slot tables and finds a free slot; both work over whole fixed-size arrays,
 * e.g. with slots 0 and 1 taken, FindFreeLinkGroup returns 2.
 */
#include "model/records/LinkGroupSlots.h"

#include <algorithm>
#include <iterator>

void CLinkGroupSlots::ClearGroupTables()
{
    std::fill(std::begin(m_bOutModified), std::end(m_bOutModified), 0);
    std::fill(std::begin(m_bGroupUsed), std::end(m_bGroupUsed), 0);
    std::fill(std::begin(m_nGroupMembers), std::end(m_nGroupMembers), 0);
    std::fill(std::begin(m_nGroupMask), std::end(m_nGroupMask), 0);
}

int CLinkGroupSlots::FindFreeLinkGroup() const
{
    const auto free = std::find(std::begin(m_bGroupUsed), std::end(m_bGroupUsed), 0);
    return free == std::end(m_bGroupUsed) ? 0 : int(free - std::begin(m_bGroupUsed));
}

/*
 * Defines the link table and answers link queries by comparing every other entry with the given
 * output's value.
 */
#include "model/records/LinkGroups.h"

int g_LinkGroupTable[kOutputCount];

int IsLinked(int output)
{
    return LinkPartners(output).empty() ? 0 : 1;
}

std::vector<int> LinkPartners(int output)
{
    std::vector<int> partners;
    if (output < 0 || output >= kOutputCount)
        return partners;
    // For example, with entries 0 and 3 both holding 0, LinkPartners(3) gives {0} and IsLinked(3)
    // gives 1.
    for (int k = 0; k < kOutputCount; ++k)
        if (k != output && g_LinkGroupTable[k] == g_LinkGroupTable[output])
            partners.push_back(k);
    return partners;
}

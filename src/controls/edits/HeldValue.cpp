/*
 * Tells a read-back of a value held to the spin's range from a value the user set.
 */
#include "controls/edits/HeldValue.h"

#include <algorithm>

bool ShowsHeldRecord(const CNumSpin& spin, int value, int recorded)
{
    int lo = 0, hi = 0;
    spin.GetRange32(lo, hi);
    // Example: range 0..100 with 150 recorded gives a held value of 100, so a read of 100 matches.
    // std::max keeps clamp's bounds ordered when hi < lo.
    const int held = std::clamp(recorded, lo, std::max(lo, hi));
    return held != recorded && value == held;
}

std::optional<int> ReadUserValue(CNumSpin& spin, int recorded)
{
    const bool typed = spin.IsBuddyModified() != 0; // reading the buddy clears it
    const int value = spin.ReadBuddyValue();
    if (!typed && ShowsHeldRecord(spin, value, recorded))
        return std::nullopt;
    return value;
}

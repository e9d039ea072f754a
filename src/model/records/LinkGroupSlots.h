#pragma once
// The link-group slots that the output strips and the output page keep while outputs are linked by their link
// buttons: which outputs were edited, which of the twelve group slots are taken, and who belongs where. The
// application object holds them for the whole process.
#include "model/image/PresetImage.h"

struct OutGroupEntry {
    int pending = 0; // the output stepped out of its group and may come back to it
    int slot = 0;    // the group slot 0-11 it last joined
};

class CLinkGroupSlots {
public:
    static constexpr int kSlotCount = kOutputCount;

    // Empties the four per-slot and per-output counters; m_OutGroup keeps its entries.
    void ClearGroupTables();
    // The first slot not in use; 0 also when all twelve are taken (the caller never needs a thirteenth).
    int FindFreeLinkGroup() const;

    int m_bOutModified[kOutputCount] = {};  // 1 after the output page changed that output
    int m_bGroupUsed[kSlotCount] = {};      // 1 while the slot is in use
    int m_nGroupMembers[kSlotCount] = {};   // number of outputs in the group
    int m_nGroupMask[kSlotCount] = {};      // bit i set when output i belongs to the group
    OutGroupEntry m_OutGroup[kOutputCount] = {};
};

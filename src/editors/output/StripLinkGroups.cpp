/*
 * Carries out one link-button report: OnMouse picks the step from the report, the strip's last
 * click kind and the current output, and then Close writes the link byte and sets the button. Each
 * step works on g_LinkGroupTable, which holds link value slot+1, and on the slot counters.
 * m_nGroupMembers counts active members. m_nGroupMask also keeps the bits of members that stepped
 * out and may come back, marked pending in m_OutGroup. g_bLinkForming and g_nLinkLeader carry the
 * group started last across reports, so later single clicks can join it. Release frees a slot with
 * its last active member and clears everyone waiting on it.
 */
#include "editors/output/StripLinkGroups.h"

#include "model/records/LinkGroups.h"
#include "model/records/ViewState.h"

// Start with no group forming and no leader.
int g_bLinkForming = 0;
int g_nLinkLeader = -1;

namespace {

constexpr int kSingle = 1, kDouble = 2;

int Bit(int output) { return 1 << output; }

} // namespace

int CStripLinkButton::SlotOf(int linkValue)
{
    // Other writers leave output indexes and member masks in the table; only 1-12 names a link-button group.
    return linkValue >= 1 && linkValue <= CLinkGroupSlots::kSlotCount ? linkValue - 1 : -1;
}

void CStripLinkButton::OnMouse(int output, WPARAM mouse, int& clickKind)
{
    // Read before any step changes the button.
    const BOOL linked = m_host.IsLinkChecked(output);
    // Other reports leave clickKind unchanged, so the branches below use the strip's previous
    // click kind.
    if (mouse == kLinkSingleClick)
        clickKind = kSingle;
    else if (mouse == kLinkDoubleClick)
        clickKind = kDouble;

    // A right click on an unlinked button is ignored without a Close, so no link byte is written.
    if (mouse == kLinkRightClick) {
        if (!linked)
            return;
        LeaveForGood(output);
        Close(output, FALSE);
        return;
    }
    if (linked) {
        // Release comes before StartGroup, so a group left empty is freed before a new slot is
        // sought.
        if (clickKind == kDouble) {
            const int slot = Release(output);
            if (slot >= 0)
                m_slots.m_nGroupMask[slot] &= ~Bit(output);
            m_slots.m_OutGroup[output].pending = 0;
            m_slots.m_bOutModified[output] = 0;
            g_bLinkForming = 0;
            StartGroup(output, true);
            Close(output, TRUE);
        } else {
            StepOut(output);
            Close(output, FALSE);
        }
        return;
    }

    const OutGroupEntry& entry = m_slots.m_OutGroup[output];
    const int cur = g_nCurOutCh;
    // The tests run in this order. A double click starts a group. A waiting output whose group
    // still lives comes back. Otherwise the output joins the current output's link-button group,
    // then the open group's leader, and as a last resort starts its own group without becoming
    // current.
    if (clickKind == kDouble) {
        DropOldMembership(output);
        StartGroup(output, true);
    } else if (entry.pending && !m_slots.m_bOutModified[output] && m_slots.m_bGroupUsed[entry.slot]) {
        ComeBack(output);
    } else if (m_host.IsLinkChecked(cur) && SlotOf(g_LinkGroupTable[cur]) >= 0) {
        Join(output, cur);
    } else if (output != cur && g_nLinkLeader != -1 && g_bLinkForming == 1
               && SlotOf(g_LinkGroupTable[g_nLinkLeader]) >= 0) {
        Join(output, g_nLinkLeader);
    } else {
        DropOldMembership(output);
        StartGroup(output, false);
    }
    // Every step on an unlinked output leaves its button checked.
    Close(output, TRUE);
}

void CStripLinkButton::LeaveForGood(int output)
{
    const int slot = Release(output);
    UncheckChannelsOnLeaving(output);
    if (slot >= 0)
        m_slots.m_nGroupMask[slot] &= ~Bit(output);
    m_slots.m_OutGroup[output].pending = 0;
    m_slots.m_bOutModified[output] = 0;
    g_bLinkForming = 0;
}

void CStripLinkButton::StepOut(int output)
{
    const int slot = Release(output);
    UncheckChannelsOnLeaving(output);
    // Its bit stays in the group's mask: the way back is open while the output stays unedited and the group lives.
    m_slots.m_OutGroup[output].pending = slot >= 0 && m_slots.m_bGroupUsed[slot] ? 1 : 0;
    m_slots.m_bOutModified[output] = 0;
    g_bLinkForming = 0;
    bool anyUsed = false;
    for (int used : m_slots.m_bGroupUsed)
        anyUsed = anyUsed || used;
    // With no slot in use there is nothing to come back to, so every waiting entry is cleared.
    if (!anyUsed)
        for (OutGroupEntry& e : m_slots.m_OutGroup)
            e.pending = 0;
}

void CStripLinkButton::StartGroup(int output, bool makeCurrent)
{
    const int slot = m_slots.FindFreeLinkGroup();
    m_host.ShowGroupFace(output, slot);
    // Link value is slot+1, so slot 4 is stored as 5.
    g_LinkGroupTable[output] = slot + 1;
    if (makeCurrent) {
        // Only this output's channel stays checked, across all kOutputCount outputs.
        for (int i = 0; i < kOutputCount; ++i)
            m_host.SetChannelCheck(i, i == output);
        m_host.MakeCurrent(output);
    }
    // Leaves the group open, so single clicks on other unlinked outputs join this leader.
    g_bLinkForming = 1;
    g_nLinkLeader = output;
    m_slots.m_bGroupUsed[slot] = 1;
    Enter(output, slot);
}

void CStripLinkButton::ComeBack(int output)
{
    const int slot = m_slots.m_OutGroup[output].slot;
    const int value = slot + 1;
    g_LinkGroupTable[output] = value;
    // Settings are copied from the first other active member, skipping outputs that are themselves
    // waiting; if there is none, nothing is copied.
    for (int i = 0; i < kOutputCount; ++i)
        if (i != output && (m_slots.m_nGroupMask[slot] & Bit(i)) && !m_slots.m_OutGroup[i].pending) {
            m_host.CopyFrom(i, output, value);
            break;
        }
    m_host.ShowGroupFace(output, slot);
    bool anyChecked = false;
    for (int i = 0; i < kOutputCount; ++i)
        anyChecked = anyChecked || (g_LinkGroupTable[i] == value && m_host.IsChannelChecked(i));
    if (anyChecked)
        for (int i = 0; i < kOutputCount; ++i)
            if (g_LinkGroupTable[i] == value)
                m_host.SetChannelCheck(i, TRUE);
    Enter(output, slot);
}

void CStripLinkButton::Join(int output, int member)
{
    DropOldMembership(output);
    // Callers only pass a member whose value SlotOf accepts, so value-1 is a slot from 0 to 11.
    const int value = g_LinkGroupTable[member];
    g_LinkGroupTable[output] = value;
    m_host.CopyFrom(member, output, value);
    m_host.ShowGroupFace(output, value - 1);
    Enter(output, value - 1);
}

void CStripLinkButton::Enter(int output, int slot)
{
    m_slots.m_nGroupMembers[slot] += 1;
    m_slots.m_nGroupMask[slot] |= Bit(output);
    // Resets the output's entry to this slot and marks it as no longer waiting.
    m_slots.m_OutGroup[output] = {0, slot};
}

int CStripLinkButton::Release(int output)
{
    const int slot = SlotOf(g_LinkGroupTable[output]);
    // Cleared even for values that name no group, and in that case the counters are left
    // untouched.
    g_LinkGroupTable[output] = 0;
    if (slot < 0)
        return slot;
    // The count is clamped at 0 so it never goes negative, and the slot is freed when it reaches
    // 0.
    if (--m_slots.m_nGroupMembers[slot] <= 0) {
        m_slots.m_nGroupMembers[slot] = 0;
        m_slots.m_bGroupUsed[slot] = 0;
        ForgetWaiting(slot);
    }
    return slot;
}

void CStripLinkButton::ForgetWaiting(int slot)
{
    // Clears every bit of the slot's mask along with the matching pending flags, leaving the mask
    // at 0.
    for (int i = 0; i < kOutputCount; ++i)
        if (m_slots.m_nGroupMask[slot] & Bit(i)) {
            m_slots.m_OutGroup[i].pending = 0;
            m_slots.m_nGroupMask[slot] &= ~Bit(i);
        }
}

void CStripLinkButton::UncheckChannelsOnLeaving(int output)
{
    // A non-current output only loses its own check; leaving the current output unchecks every
    // other output and keeps its own check.
    if (output != g_nCurOutCh) {
        m_host.SetChannelCheck(output, FALSE);
        return;
    }
    for (int i = 0; i < kOutputCount; ++i)
        if (i != output)
            m_host.SetChannelCheck(i, FALSE);
}

void CStripLinkButton::DropOldMembership(int output)
{
    OutGroupEntry& entry = m_slots.m_OutGroup[output];
    // Only a waiting output has a bit that counts against it; active members keep theirs.
    if (!entry.pending)
        return;
    m_slots.m_nGroupMask[entry.slot] &= ~Bit(output);
    entry.pending = 0;
}

void CStripLinkButton::Close(int output, BOOL linked)
{
    // Only the low byte of the link value is written: 0 after Release, slot+1 after Enter.
    m_host.WriteLinkByte(output, BYTE(g_LinkGroupTable[output] & 0xFF));
    m_host.SetLinkChecked(output, linked);
}

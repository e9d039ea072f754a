#pragma once
// Link groups built with the strips' link buttons. A single click joins the current output's group, the group
// being formed, or starts a new one; a single click on a member steps it out with the way back open while it
// stays unedited; a double click makes the output the leader and current output of a new group; a right click
// takes a member out for good. The steps work on the link table and the link-group slots; everything else they
// reach through the host.
#include "model/records/LinkGroupSlots.h"
#include "platform/WinTypes.h"

extern int g_bLinkForming; // 1 while the group started last by a link button is open for single-click joins
extern int g_nLinkLeader;  // the output whose link button started that group, -1 for none

// Mouse reports of the link button (WM_BITBUTTON_MOUSE's wParam).
constexpr WPARAM kLinkSingleClick = 513;
constexpr WPARAM kLinkDoubleClick = 515;
constexpr WPARAM kLinkRightClick = 516;

class ILinkButtonHost {
public:
    virtual ~ILinkButtonHost() = default;

    // The link button of an output's strip: checked while the output is in a link-button group.
    virtual BOOL IsLinkChecked(int output) const = 0;
    virtual void SetLinkChecked(int output, BOOL check) = 0;
    // Its checked face: the face of group slot 0-11 in the current language.
    virtual void ShowGroupFace(int output, int slot) = 0;
    virtual BOOL IsChannelChecked(int output) const = 0;
    virtual void SetChannelCheck(int output, BOOL check) = 0;
    // Makes the output current and shows it on the output page.
    virtual void MakeCurrent(int output) = 0;
    // Gives output the settings of source as a member of the group of link value groupValue.
    virtual void CopyFrom(int source, int output, int groupValue) = 0;
    // The output's link byte in the image, marked for sending.
    virtual void WriteLinkByte(int output, BYTE value) = 0;
};

class CStripLinkButton {
public:
    CStripLinkButton(CLinkGroupSlots& linkSlots, ILinkButtonHost& host) : m_slots(linkSlots), m_host(host) {}

    // One report of output's link button; clickKind is the strip's last click kind (1 single, 2 double).
    void OnMouse(int output, WPARAM mouse, int& clickKind);

private:
    // The slot of a link value 1-12; -1 for any other value (not a link-button group).
    static int SlotOf(int linkValue);

    void LeaveForGood(int output);
    void StepOut(int output);
    void StartGroup(int output, bool makeCurrent);
    void ComeBack(int output);
    void Join(int output, int member);
    // Counts output in slot as an active member.
    void Enter(int output, int slot);
    // One fewer active member in the output's slot; the slot is freed with its last one. Returns the slot.
    int Release(int output);
    // A freed slot forgets the outputs waiting to come back to it.
    void ForgetWaiting(int slot);
    void UncheckChannelsOnLeaving(int output);
    // Takes output's bit out of the slot it waited to come back to.
    void DropOldMembership(int output);
    void Close(int output, BOOL linked);

    CLinkGroupSlots& m_slots;
    ILinkButtonHost& m_host;
};

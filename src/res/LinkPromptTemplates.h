#pragma once
// Resource ids of the three channel-link prompts: the left/right copy direction, the channel of a fixed pair and
// the link group to join.
#include "platform/WinTypes.h"

namespace res {

// "L/R Link": which side of each left/right pair is copied onto the other.
constexpr UINT kDlgAllLink = 369;
constexpr UINT kIdAllLinkPrompt = 2754;
constexpr UINT kIdLeftToRight = 2251; // group start: direction 0
constexpr UINT kIdRightToLeft = 2252; // direction 1

// "Link": which channel of the pair CH1/CH2, CH3/CH4 or CH5/CH6 supplies the data.
constexpr UINT kDlgChannelLink = 370;
constexpr UINT kIdChannelLinkPrompt = 2260;
constexpr UINT kIdFirstChannel = 2259; // group start: choice 0
constexpr UINT kIdSecondChannel = 2258; // choice 1

// "Join Group": one of four groups.
constexpr UINT kDlgChangeGroup = 964;
constexpr UINT kIdGroupPrompt = 2834;
constexpr UINT kIdGroup1 = 2819, kIdGroup2 = 2820, kIdGroup3 = 2821; // the fourth group is the OK button

} // namespace res

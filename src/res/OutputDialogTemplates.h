#pragma once
// Resource ids of the output editors' dialogs: the limiter and compressor dialog and the joint debug settings.
#include "platform/WinTypes.h"

namespace res {

// Limiter and compressor dialog: eight groups, output g+1 in group g (g = 0..7).
constexpr UINT kDlgLimiter = 108;
constexpr int kLimiterGroups = 8;
// Edit / spin id bases of each value of a group; the group's id is base + g.
constexpr UINT kIdLimitLevelEdit = 5620, kIdLimitLevelSpin = 5650;
constexpr UINT kIdLimitAttackEdit = 5630, kIdLimitAttackSpin = 5660;
constexpr UINT kIdLimitReleaseEdit = 5700, kIdLimitReleaseSpin = 5710;
constexpr UINT kIdCompLevelEdit = 9500, kIdCompLevelSpin = 9540;
constexpr UINT kIdCompRatioEdit = 9510, kIdCompRatioSpin = 9550;
constexpr UINT kIdCompAttackEdit = 9520, kIdCompAttackSpin = 9560;
constexpr UINT kIdCompReleaseEdit = 9530, kIdCompReleaseSpin = 9570;
constexpr UINT kIdLimiterGraph = 2513;
constexpr UINT kIdLimiterGroupBox = 5610;
constexpr UINT kIdNoiseGateEdit = 2059, kIdNoiseGateSpin = 2060;
constexpr UINT kIdLimiterSource = 2063;
constexpr UINT kIdLimiterReleaseList = 5640; // 5640-5645, hidden
constexpr UINT kIdLimiterModeList = 9130;    // 9130-9135, hidden
constexpr int kLimiterHiddenLists = 6;
// Row labels (upper and lower row of groups) and the labels above the groups.
constexpr UINT kIdLimiterLabels[] = {5600, 5601, 5602, 5603, 5604, 5605, 9136, 9137};
constexpr UINT kIdLimiterSourceLabel = 2061, kIdNoiseGateLabel = 2062;

// Joint debug settings.
constexpr UINT kDlgJointDebug = 963;
constexpr UINT kIdJointOperableList = 2832, kIdJointRelationList = 2833;
constexpr UINT kIdJointOperableTitle = 2835, kIdJointRelationTitle = 2836;
constexpr UINT kIdJointMoveRight = 2819, kIdJointUndo = 2820;
// ">>1" to ">>4".
constexpr UINT kIdJointToGroup1 = 2822, kIdJointToGroup2 = 2821, kIdJointToGroup3 = 2823, kIdJointToGroup4 = 2824;

} // namespace res

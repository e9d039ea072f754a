#pragma once
// The six speaker groups of the dialog as fields of g_SpeakerSummary: the link flag (-1 no button, 0, 1 linked),
// the outputs of the group (-1 for none), the way kind of the front groups and the link button(s).
#include "editors/output/LevelDelayPositions.h"
#include "model/speakers/SpeakerSummary.h"

#include <array>

namespace level_delay {

struct GroupFields {
    int CSpeakerSummary::*flag;
    int (CSpeakerSummary::*outputs)[kOutputCount];
    int CSpeakerSummary::*kind;  // null for the groups with one button
    std::array<UINT, 4> buttons; // by way kind 1-4 for the front groups, else the one button first
};

inline const std::array<GroupFields, kGroupCount>& GroupTable()
{
    static const std::array<GroupFields, kGroupCount> table = {{
        {&CSpeakerSummary::m_nCentreWay, &CSpeakerSummary::m_nCentreOut, nullptr, {6810, 0, 0, 0}},
        {&CSpeakerSummary::m_nFrontLeftWay, &CSpeakerSummary::m_nFrontLeftOut, &CSpeakerSummary::m_nFrontLeftKind,
         {6801, 6802, 6803, 6800}},
        {&CSpeakerSummary::m_nFrontRightWay, &CSpeakerSummary::m_nFrontRightOut,
         &CSpeakerSummary::m_nFrontRightKind, {6805, 6806, 6807, 6804}},
        {&CSpeakerSummary::m_nRearLeftWay, &CSpeakerSummary::m_nRearLeftOut, nullptr, {6808, 0, 0, 0}},
        {&CSpeakerSummary::m_nRearRightWay, &CSpeakerSummary::m_nRearRightOut, nullptr, {6809, 0, 0, 0}},
        {&CSpeakerSummary::m_nSubWay, &CSpeakerSummary::m_nSubOut, nullptr, {6811, 0, 0, 0}},
    }};
    return table;
}

// The button a group shows: its one button, or a front group's button of its way kind (0 when the kind is none).
inline UINT ShownGroupButton(const GroupFields& g)
{
    if (!g.kind)
        return g.buttons[0];
    const int kind = g_SpeakerSummary.*g.kind;
    return kind >= 1 && kind <= 4 ? g.buttons[std::size_t(kind - 1)] : 0;
}

} // namespace level_delay

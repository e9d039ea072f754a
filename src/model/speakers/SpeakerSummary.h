#pragma once
// The multi-way speaker groups that the outputs form (front left and right, rear left and right, centre, subs):
// which outputs play a part of each and whether a front group is a two- or three-way speaker.
#include "model/image/PresetImage.h"

#include <functional>

struct CSpeakerSummary {
    // Way flags: 0 when two or three outputs play parts of the group, else -1.
    int m_nCentreWay;
    int m_nCentreOut[kOutputCount]; // entry k = k when output k plays a part of the group, else -1
    int m_nFrontLeftWay;
    int m_nFrontLeftKind; // two-way: 1 tweeter with mid, 2 tweeter with woofer, 3 no tweeter; three-way: 4
    int m_nFrontLeftCode[3]; // the first three part codes in output order
    int m_nFrontLeftOut[kOutputCount];
    int m_nFrontRightWay;
    int m_nFrontRightKind;
    int m_nFrontRightCode[3];
    int m_nFrontRightOut[kOutputCount];
    int m_nRearLeftWay;
    int m_nRearLeftOut[kOutputCount];
    int m_nRearRightWay;
    int m_nRearRightOut[kOutputCount];
    int m_nSubWay;
    int m_nSubOut[kOutputCount];

    void Reset(); // every field -1
    // Rebuilds from the twelve output codes of the speaker-type table, then calls hideWindow when given.
    void Build(const std::function<void()>& hideWindow = {});
};

extern CSpeakerSummary g_SpeakerSummary;

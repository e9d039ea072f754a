#pragma once
// Link groups: outputs holding the same value are edited together. Entry k is k while output k stands alone.
#include "model/image/PresetImage.h"

#include <vector>

extern int g_LinkGroupTable[kOutputCount];

// 1 when another output shares the given output's link value, else 0 (the link byte of output frames).
int IsLinked(int output);
// The other outputs sharing the given output's link value, in index order (none for an output outside 0-11).
std::vector<int> LinkPartners(int output);

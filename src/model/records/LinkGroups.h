#pragma once
// Link groups: outputs holding the same value are edited together. Entry k is k while output k stands alone.
#include "model/image/PresetImage.h"

extern int g_LinkGroupTable[kOutputCount];

// 1 when another output shares the given output's link value, else 0 (the link byte of output frames).
int IsLinked(int output);

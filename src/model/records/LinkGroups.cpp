#include "model/records/LinkGroups.h"

int g_LinkGroupTable[kOutputCount];

int IsLinked(int output)
{
    if (output < 0 || output >= kOutputCount)
        return 0;
    for (int k = 0; k < kOutputCount; ++k)
        if (k != output && g_LinkGroupTable[k] == g_LinkGroupTable[output])
            return 1;
    return 0;
}

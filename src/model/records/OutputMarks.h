#pragma once
// Per-output marks with a head index; reset at start-up, after a preset file loads and after a parameter block
// arrives.
#include "model/image/PresetImage.h"

struct COutputMarks {
    int m_nHead;
    int m_nMarks[kOutputCount];

    void Reset(); // head -1, every mark 0
};

extern COutputMarks g_OutputMarks;

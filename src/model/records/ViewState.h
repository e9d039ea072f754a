#pragma once
// The main view's current selections and the extra-curve switches, shared with the pages and the records.
#include "model/image/PresetImage.h"

extern int g_nCurPage;       // 0 input, 1 output, 2 volume
extern int g_nCurOutCh;      // current output 0-11
extern int g_nInputChannel;  // selected input channel 0-6
extern int g_nInputMode;     // input mode 0-2
extern int g_bShowLine[kOutputCount]; // draw output k's curve on the output page's graph
extern int g_nLineSet;       // curve-line setting kept in the settings store; 1 at start

#pragma once
// The unit the output editors show delays in: 0 ms, 1 cm, 2 inch (the index of the output page's unit list).
extern int g_nDelayUnit;

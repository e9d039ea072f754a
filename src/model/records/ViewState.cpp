/*
 * Defines the view state; every value starts at 0 except the line setting.
 */
#include "model/records/ViewState.h"

int g_nCurPage = 0;
int g_nCurOutCh = 0;
int g_nInputChannel = 0;
int g_nInputMode = 0;
int g_bShowLine[kOutputCount];
int g_nLineSet = 1;

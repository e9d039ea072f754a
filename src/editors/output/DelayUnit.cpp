/*
 * Defines the shared delay unit, which starts at 0 (milliseconds).
 */
#include "editors/output/DelayUnit.h"

int g_nDelayUnit = 0;

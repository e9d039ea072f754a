#pragma once
// The questions an EQ page asks before a change to all its bands, in the current language; true when the user
// answers Yes.
#include "platform/WinTypes.h"

bool AskAllBypass(BOOL bypass);        // bypass every band, or restore them
bool AskEqModeSwitch(BOOL toGraphic); // from P.EQ to G.EQ, or back
bool AskResetEq();

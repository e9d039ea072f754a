#pragma once
// A record value outside a spin's range is shown held to it (CNumSpin::SetPos). A click into the edit, a focus
// change, a fader click without a move or an arrow step at the range end reads that held value back unchanged:
// writing it would put the range end in place of the record's value although the user changed nothing. These
// tell such a read from a value the user gave.
#include "controls/edits/NumSpin.h"

#include <optional>

// Whether value is only `recorded` held to the spin's range, recorded lying outside it.
bool ShowsHeldRecord(const CNumSpin& spin, int value, int recorded);

// The buddy's value (CNumSpin::ReadBuddyValue), or nothing when the user typed nothing and it only shows
// `recorded` held to the range. A typed value is the user's, the range end too.
std::optional<int> ReadUserValue(CNumSpin& spin, int recorded);

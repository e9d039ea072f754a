#pragma once
// Name checks of the device preset slots and the effect-preset store.
#include <cstdint>

// 1 when the first `length` bytes of name equal the name of another slot: with bank set, the six preset-bank
// slots, skipping slot self + 1; otherwise the effect-preset entries 21-40, skipping entry self + 21. Only the
// 16-byte name fields are compared: a longer length is cut to 16, a length of 0 or less matches nothing.
int IsNameUsed(int self, const std::uint8_t* name, int bank, int length);

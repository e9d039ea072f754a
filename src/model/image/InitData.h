#pragma once
// Start-up values of the device-memory images, the system items, the speaker-type table and the small state
// blocks. Start-up calls it once, after clearing its per-output tables and before it creates the shared fonts.
#include <cstdint>

void InitData();

// The system items' share of the start-up data, which the built-in default data holds too: the sources (item 2),
// the master item (5), the play settings (8), the speaker codes (10, 11) and the zeros after them, written into a
// block of g_SystemBlock's layout. The bytes it does not name stay as they are.
void SetStartSystemItems(std::uint8_t* system);

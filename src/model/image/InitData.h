#pragma once
// Start-up values of the device-memory images, the system items, the speaker-type table and the small state
// blocks. Start-up calls it once, after clearing its per-output tables and before it creates the shared fonts.
void InitData();

#pragma once
// Whether the update dialog is waiting for the link to come back for an update (the pacing thread retries it);
// a device that arrives meanwhile is left to the update.
#include <atomic>

extern std::atomic<int> g_bUpgradeRunning;

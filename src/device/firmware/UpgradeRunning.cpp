/*
 * Holds the single definition of the shared update-waiting flag declared in the header.
 */
#include "device/firmware/UpgradeRunning.h"

// Starts at zero, which means not waiting.
std::atomic<int> g_bUpgradeRunning{0};

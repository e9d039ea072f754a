/*
 * Holds the single definition of the published progress-bar pointer.
 */
#include "device/link/DataProgress.h"

// Null until the main view stores its progress bar here.
std::atomic<IDataProgress*> g_pDataProgress{nullptr};

/*
 * Holds the process-wide progress sink, which is null until one is stored.
 */
#include "device/DataProgress.h"

std::atomic<IDataProgress*> g_pDataProgress{nullptr};

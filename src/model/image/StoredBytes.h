#pragma once
// System bytes and the mode table read under the queue lock: the worker files the device's replies into them, and
// its change pump writes the current-preset byte.
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"

#include <mutex>

inline std::uint8_t StoredSystemByte(int offset)
{
    std::scoped_lock lock(g_csQueue);
    return g_SystemBlock[offset];
}

inline int StoredModeGroup()
{
    std::scoped_lock lock(g_csQueue);
    return g_ModeTable[kModeTableGroup];
}

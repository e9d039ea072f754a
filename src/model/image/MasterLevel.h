#pragma once
// The master level the device holds (system item 5, bytes 0-1), read under the queue lock: the worker stores
// received system items into the same bytes.
#include "model/image/ByteOrder.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"

#include <mutex>

inline int StoredMasterLevel()
{
    std::scoped_lock lock(g_csQueue);
    return GetU16(g_SystemBlock + kSysItem5);
}

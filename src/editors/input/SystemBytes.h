#pragma once
// A system byte read or written by a settings dialog. The worker files the device's replies into the same bytes,
// so each access takes g_csQueue; a caller never holds it across a question box.
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/image/StoredBytes.h"

#include <mutex>

inline int ReadSystemByte(int byte)
{
    return StoredSystemByte(byte);
}

inline void WriteSystemByte(int byte, int value)
{
    std::scoped_lock lock(g_csQueue);
    g_SystemBlock[byte] = BYTE(value);
}

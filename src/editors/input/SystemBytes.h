#pragma once
// A system byte read or written by a settings dialog. The worker files the device's replies into the same bytes,
// so each access takes g_csQueue; a caller never holds it across a question box.
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"

#include <mutex>

inline int ReadSystemByte(int byte)
{
    std::scoped_lock lock(g_csQueue);
    return g_SystemBlock[byte];
}

inline void WriteSystemByte(int byte, int value)
{
    std::scoped_lock lock(g_csQueue);
    g_SystemBlock[byte] = BYTE(value);
}

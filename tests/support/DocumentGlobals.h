#pragma once
// Everything a document file may change (the images, the lock and its code), taken as a copy: to tell that a
// refused read changed nothing, and to put a known state back. Header-only, for the tests and the fuzz targets.
#include "model/image/DeviceLock.h"
#include "model/image/PresetImage.h"
#include "model/records/KTV_Data.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

template <std::size_t N>
Bytes Copy(const std::uint8_t (&a)[N])
{
    return Bytes(a, a + N);
}

template <std::size_t N>
void Restore(std::uint8_t (&a)[N], const Bytes& from)
{
    std::memcpy(a, from.data(), N);
}

struct DocumentGlobals {
    Bytes image = Copy(g_PresetImage);
    Bytes bank = Copy(g_PresetBank);
    Bytes system = Copy(g_SystemBlock);
    Bytes mode = Copy(g_ModeTable);
    Bytes crossoverMap = Copy(g_CrossoverMap);
    int locked = g_bDataLocked;
    QString lockCode = g_strLockCode;

    void Apply() const
    {
        Restore(g_PresetImage, image);
        Restore(g_PresetBank, bank);
        Restore(g_SystemBlock, system);
        Restore(g_ModeTable, mode);
        Restore(g_CrossoverMap, crossoverMap);
        g_bDataLocked = locked;
        g_strLockCode = lockCode;
    }
    friend bool operator==(const DocumentGlobals&, const DocumentGlobals&) = default;
};

} // namespace testing_support

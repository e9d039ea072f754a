/*
 * Writes and reads the working preset's name field in the shared preset image, each access under
 * g_csQueue.
 */
#include "model/document/WorkingPresetName.h"

#include "model/document/SessionState.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/text/TextFields.h"

#include <array>
#include <cstring>
#include <mutex>

std::function<void()> g_fnAfterPresetNamed;

void NameWorkingPreset(const std::uint8_t* field)
{
    std::scoped_lock lock(g_csQueue);
    std::memcpy(g_PresetImage + kPresetNameOffset, field, kPresetNameSize);
    MarkWorkingPresetNamed();
}

void MarkWorkingPresetNamed()
{
    // Clearing the mark in the caller's hold keeps the change pump from seeing a stale edit after
    // the new name lands.
    g_bPresetEdited = 0;
    if (g_fnAfterPresetNamed)
        g_fnAfterPresetNamed();
}

QString WorkingPresetNameText()
{
    // Only the 16-byte copy is held under the lock; decoding runs after it is released.
    std::array<std::uint8_t, kPresetNameSize> field{};
    {
        std::scoped_lock lock(g_csQueue);
        std::memcpy(field.data(), g_PresetImage + kPresetNameOffset, field.size());
    }
    return BytesToString(field.data(), int(field.size()));
}

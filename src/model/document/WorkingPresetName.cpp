#include "model/document/WorkingPresetName.h"

#include "model/document/SessionState.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"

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
    g_bPresetEdited = 0;
    if (g_fnAfterPresetNamed)
        g_fnAfterPresetNamed();
}

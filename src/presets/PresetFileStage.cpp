/*
 * Stages file bytes as value plus presence mark, so a commit writes only the bytes the file
 * carried. Commit then runs the lock step and holds carried values to their ranges, all under one
 * lock.
 */
#include "presets/PresetFileStage.h"

#include "model/document/WorkingPresetName.h"
#include "model/image/DeviceLock.h"
#include "model/image/ImageRanges.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <mutex>

bool CStagedBytes::Store(int offset, const cJSON* array, int bound)
{
    if (!cJSON_IsArray(array))
        return false;
    // Entries beyond bound are ignored. On a failure, the entries before it are already marked.
    const int count = std::min(cJSON_GetArraySize(array), bound);
    for (int j = 0; j < count; ++j) {
        const cJSON* entry = cJSON_GetArrayItem(array, j);
        if (!cJSON_IsNumber(entry))
            return false;
        // Only the low byte is kept, so 300 is stored as 44 and -1 as 255.
        m_value[std::size_t(offset + j)] = std::uint8_t(entry->valueint & 0xFF);
        m_present[std::size_t(offset + j)] = 1;
    }
    return true;
}

void CStagedBytes::ApplyTo(std::uint8_t* target) const
{
    // Unmarked bytes keep the target's current value.
    for (std::size_t i = 0; i < m_value.size(); ++i)
        if (m_present[i])
            target[i] = m_value[i];
}

CPresetFileStage::CPresetFileStage()
    : image(kPresetImageSize), bank(kPresetBankSize), system(kSystemBlockSize), mode(kModeTableSize)
{
}

void CPresetFileStage::Commit() const
{
    std::lock_guard lock(g_csQueue);
    image.ApplyTo(g_PresetImage);
    bank.ApplyTo(g_PresetBank);
    system.ApplyTo(g_SystemBlock);
    mode.ApplyTo(g_ModeTable);
    // The lock step runs after the image bytes are in place, so it sees the file's lock record.
    if (lockStep) {
        TakeLockStateOfImage();
        MarkWorkingPresetNamed(); // the working preset is the file's now, under the file's name
    }
    HoldImageToRanges(g_PresetImage, [this](int at) { return image.Carries(at); });
    HoldSystemToRanges(g_SystemBlock, [this](int at) { return system.Carries(at); });
    for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
        const int base = kPresetBankSlotOffset(slot);
        // The lambda turns a slot-relative offset into a bank offset, so each slot is checked
        // against its own marks.
        HoldImageToRanges(g_PresetBank + base, [this, base](int at) { return bank.Carries(base + at); });
    }
}

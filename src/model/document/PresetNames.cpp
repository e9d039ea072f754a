/*
 * Checks whether a name is already taken by comparing raw name bytes against the six bank slots or
 * the effect-preset entries.
 */
#include "model/document/PresetNames.h"

#include "model/image/PresetImage.h"

#include <algorithm>
#include <cstring>

int IsNameUsed(int self, const std::uint8_t* name, int bank, int length)
{
    // One name size for both stores lets the single clamp below fit either.
    static_assert(kPresetNameSize == kEffectPresetNameSize);
    length = std::min(length, kPresetNameSize);
    if (length <= 0 || name == nullptr)
        return 0;
    // Slots count from 1 and entries from kEffectPresetFirst, so self is zero-based in both. For
    // example, self 0 skips slot 1 or the first entry.
    if (bank) {
        for (int slot = 1; slot <= kPresetSlotCount; ++slot)
            if (slot != self + 1 && std::memcmp(PresetBankSlot(slot), name, length) == 0)
                return 1;
        return 0;
    }
    for (int n = kEffectPresetFirst; n < kEffectPresetFirst + kEffectPresetCount; ++n)
        if (n != self + kEffectPresetFirst && std::memcmp(g_EffectPresets + kEffectPresetOffset(n), name, length) == 0)
            return 1;
    return 0;
}

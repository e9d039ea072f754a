#pragma once
// The transfers that hold the device muted, and the mark a transfer leaves when it ends before the device got its
// sound back: kept in the user's settings, so that the next connect of any run gives the sound back.
#include "model/image/PresetImage.h"
#include "platform/WinTypes.h"

#include <array>
#include <optional>

namespace platform {
class SettingsStore;
}

enum class TransferKind { Channel, CurrentPreset, AllPresets, Recall };

struct MutedTransfer {
    TransferKind transfer = TransferKind::Channel;
    int slot = 0; // the recalled slot
};

// A transfer cut short while the device was muted, with the master item (system item 5) that ends its mute.
struct LeftMuted {
    MutedTransfer transfer;
    std::array<BYTE, kItemSize> masterItem{};
};

std::optional<LeftMuted> LoadLeftMuted(const platform::SettingsStore& store);
// Nothing removes the mark.
void SaveLeftMuted(platform::SettingsStore& store, const std::optional<LeftMuted>& mark);

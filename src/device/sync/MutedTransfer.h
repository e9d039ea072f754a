#pragma once
// The transfers that hold the device muted, and the mark a transfer leaves while it holds a sounding device muted:
// kept in the user's settings from the mute until the device answers the unmute, so that after a loss, a kill or a
// crash the next connect to the same device, of this run or a later one, gives it its sound back.
#include "device/sync/LinkedDevice.h"

#include <optional>

namespace platform {
class SettingsStore;
}

enum class TransferKind { Channel, CurrentPreset, AllPresets, Recall };

struct MutedTransfer {
    TransferKind transfer = TransferKind::Channel;
    int slot = 0; // the recalled slot
};

// The device's own mark. One left by an earlier version of the program names no device and counts for none.
std::optional<MutedTransfer> LoadLeftMuted(const platform::SettingsStore& store, const LinkedDevice& device);
// The mark goes to the settings file whole, in one write. False when the file did not take it: a later run will not
// find it.
bool SaveLeftMuted(platform::SettingsStore& store, const LinkedDevice& device, const MutedTransfer& transfer);
// The device's stored mark written again as it stands, a write that leaves the file as it was: false when the file
// refuses writes, and so would refuse the mark's removal.
bool RewriteLeftMuted(platform::SettingsStore& store, const LinkedDevice& device, const MutedTransfer& transfer);
// The device's mark and one that names no device are removed; other devices keep theirs. False when the device's
// mark may still be in the settings file: a later run may find it.
bool ForgetLeftMuted(platform::SettingsStore& store, const LinkedDevice& device);

#include "device/sync/MutedTransfer.h"

#include "model/image/PresetImage.h"
#include "platform/Settings.h"

namespace {

// One subkey per device: its address, then its identity in hexadecimal (a device's bytes need not be text).
const QString kKey = platform::SettingsStore::kProgramKey + QStringLiteral("\\LeftMuted");
const QString kTransfer = QStringLiteral("Transfer");
const QString kSlot = QStringLiteral("Slot");
// An earlier version kept a single mark in kKey itself, with the master item it would have written. It names no
// device, so it gives no device its sound back (it may be one its user muted); it goes with the next mark forgotten.
const QString kMaster = QStringLiteral("Master");

constexpr int kLastKind = int(TransferKind::Recall);

QString KeyOf(const LinkedDevice& device)
{
    return kKey + QLatin1Char('\\') + device.address + QLatin1Char('\\') +
           QString::fromLatin1(device.identity.toHex());
}

std::optional<MutedTransfer> ReadMark(const platform::SettingsStore& store, const QString& key)
{
    const std::optional<int> transfer = store.GetInt(key, kTransfer);
    const std::optional<int> slot = store.GetInt(key, kSlot);
    if (!transfer || *transfer < 0 || *transfer > kLastKind || !slot || *slot < 0 || *slot > kPresetSlotCount)
        return std::nullopt;
    return MutedTransfer{TransferKind(*transfer), *slot};
}

// Both values in one write: a kill between two writes would leave half a mark, which counts for none.
bool WriteMark(platform::SettingsStore& store, const LinkedDevice& device, const MutedTransfer& transfer,
               platform::SettingsStore::Write write)
{
    const QString kind = QString::number(int(transfer.transfer)), slot = QString::number(transfer.slot);
    return store.SetStrings(KeyOf(device), {{kTransfer, kind}, {kSlot, slot}}, write);
}

} // namespace

std::optional<MutedTransfer> LoadLeftMuted(const platform::SettingsStore& store, const LinkedDevice& device)
{
    return ReadMark(store, KeyOf(device));
}

bool SaveLeftMuted(platform::SettingsStore& store, const LinkedDevice& device, const MutedTransfer& transfer)
{
    return WriteMark(store, device, transfer, platform::SettingsStore::Write::IfChanged);
}

bool RewriteLeftMuted(platform::SettingsStore& store, const LinkedDevice& device, const MutedTransfer& transfer)
{
    return WriteMark(store, device, transfer, platform::SettingsStore::Write::Always);
}

bool ForgetLeftMuted(platform::SettingsStore& store, const LinkedDevice& device)
{
    const bool removed = store.DeleteKey(KeyOf(device));
    // An earlier version's mark counts for no device: its removal decides nothing.
    for (const QString& name : {kTransfer, kSlot, kMaster})
        store.DeleteValue(kKey, name);
    return removed;
}

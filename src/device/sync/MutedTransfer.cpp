#include "device/sync/MutedTransfer.h"

#include "model/image/PresetImage.h"
#include "platform/Settings.h"

namespace {

// One subkey per device: its address, then its identity in hexadecimal (a device's bytes need not be text).
const QString kKey = platform::SettingsStore::kProgramKey + QStringLiteral("\\LeftMuted");
const QString kTransfer = QStringLiteral("Transfer");
const QString kSlot = QStringLiteral("Slot");
// An earlier version kept its single mark in kKey itself, with the master item (system item 5) the transfer would
// have ended with, in hexadecimal. Only the item's unmute flag is still read: whether there is sound to give back.
const QString kMaster = QStringLiteral("Master");
constexpr int kUnmuteOfMaster = 6;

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

std::optional<MutedTransfer> ReadUnnamedMark(const platform::SettingsStore& store)
{
    const std::optional<QString> master = store.GetString(kKey, kMaster);
    if (!master)
        return std::nullopt;
    const QByteArray item = QByteArray::fromHex(master->toLatin1());
    if (item.size() != kItemSize || item[kUnmuteOfMaster] == 0)
        return std::nullopt;
    return ReadMark(store, kKey);
}

} // namespace

std::optional<MutedTransfer> LoadLeftMuted(const platform::SettingsStore& store, const LinkedDevice& device)
{
    if (std::optional<MutedTransfer> own = ReadMark(store, KeyOf(device)))
        return own;
    return ReadUnnamedMark(store);
}

void SaveLeftMuted(platform::SettingsStore& store, const LinkedDevice& device, const MutedTransfer& transfer)
{
    const QString key = KeyOf(device);
    store.SetInt(key, kTransfer, int(transfer.transfer));
    store.SetInt(key, kSlot, transfer.slot);
}

void ForgetLeftMuted(platform::SettingsStore& store, const LinkedDevice& device)
{
    store.DeleteKey(KeyOf(device));
    for (const QString& name : {kTransfer, kSlot, kMaster})
        store.DeleteValue(kKey, name);
}

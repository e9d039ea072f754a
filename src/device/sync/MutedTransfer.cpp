#include "device/sync/MutedTransfer.h"

#include "platform/Settings.h"

#include <QByteArray>

#include <algorithm>

namespace {

const QString kKey = platform::SettingsStore::kProgramKey + QStringLiteral("\\LeftMuted");
const QString kTransfer = QStringLiteral("Transfer");
const QString kSlot = QStringLiteral("Slot");
const QString kMaster = QStringLiteral("Master"); // the item's bytes in hexadecimal

constexpr int kLastKind = int(TransferKind::Recall);

} // namespace

std::optional<LeftMuted> LoadLeftMuted(const platform::SettingsStore& store)
{
    const std::optional<int> transfer = store.GetInt(kKey, kTransfer);
    const std::optional<int> slot = store.GetInt(kKey, kSlot);
    const std::optional<QString> master = store.GetString(kKey, kMaster);
    if (!transfer || *transfer < 0 || *transfer > kLastKind || !slot || *slot < 0 || *slot > kPresetSlotCount ||
        !master)
        return std::nullopt;
    const QByteArray bytes = QByteArray::fromHex(master->toLatin1());
    LeftMuted mark;
    if (bytes.size() != int(mark.masterItem.size()))
        return std::nullopt;
    mark.transfer = {TransferKind(*transfer), *slot};
    std::copy(bytes.begin(), bytes.end(), mark.masterItem.begin());
    return mark;
}

void SaveLeftMuted(platform::SettingsStore& store, const std::optional<LeftMuted>& mark)
{
    if (!mark) {
        if (store.KeyExists(kKey))
            store.DeleteKey(kKey);
        return;
    }
    const QByteArray bytes(reinterpret_cast<const char*>(mark->masterItem.data()), int(mark->masterItem.size()));
    store.SetInt(kKey, kTransfer, int(mark->transfer.transfer));
    store.SetInt(kKey, kSlot, mark->transfer.slot);
    store.SetString(kKey, kMaster, QString::fromLatin1(bytes.toHex()));
}

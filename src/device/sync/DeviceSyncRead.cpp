// Read sequences: the handshake, the full system read, one preset, all presets.
#include "device/link/DeviceLink.h"
#include "device/link/LinkFlags.h"
#include "device/protocol/FrameBuilders.h"
#include "device/protocol/FrameFormat.h"
#include "device/sync/DeviceSync.h"
#include "device/sync/SyncView.h"
#include "model/document/SessionState.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/records/RecordFlags.h"

#include <mutex>

void CDeviceSync::ReadSystemData(int full)
{
    if (!Connected())
        return;
    if (full == 0) {
        // Until the handshake reply arrives the parser drops every other reply.
        g_bHandshakeWait = 1;
        Append(MakeSystemReadFrame(frame::kSysHandshake, 0));
        Append(MakeSystemReadFrame(g_SystemReadList[kSystemReadCount], 0));
        return;
    }
    // The count goes on from whatever was queued before, so one bar covers the whole start-up read.
    for (int slot = 1; slot <= kPresetSlotCount; ++slot)
        AppendCounted(MakeSystemReadFrame(frame::kSysName, slot));
    for (int i = 0; i < kSystemReadCount; ++i)
        AppendCounted(MakeSystemReadFrame(g_SystemReadList[i], 0));
    AppendCounted(MakeSystemReadFrame(frame::kSysPlayType, 0));
}

void CDeviceSync::ReadPreset(int slot, int /*unused*/)
{
    if (slot < 0 || slot > kPresetSlotCount)
        return;
    g_bRecordChanges = 0;
    if (!Connected()) {
        ShowLinkFailure();
        return;
    }
    g_bPresetEdited = 0;
    g_SystemBlock[kSysItem52] = BYTE(slot);

    // Slot 0 is read right after the system read, whose caller holds the lock and whose count goes on here.
    const bool stored = slot != 0;
    std::unique_lock lock(g_csQueue, std::defer_lock);
    if (stored) {
        lock.lock();
        m_link.m_nProgressCount = 0;
        MuteForTransfer(0, {Transfer::Recall, slot});
    }
    // The device answers into the working image: byte 9 is 0 for a stored slot and the bank marker for slot 0.
    for (int k = 0; k < kOutputCount - 1; ++k)
        AppendCounted(MakeReadFrame(slot, frame::kTypeOutput, k, TRUE, TRUE));
    AppendCounted(MakeReadFrame(slot, frame::kTypeOutput, kOutputCount - 1, TRUE, TRUE), BatchEnd::Read,
                  CountStep::Hold);
    SetDataProgressRange();
    g_bTransferring = 1;

    if (stored) {
        AppendCounted(MakeSystemFrame(frame::kSysName, 0));
        MuteForTransfer(1);
        lock.unlock();
        m_view.ShowProgress(1);
    } else {
        m_view.ShowProgress(0);
    }
    g_bPresetEdited = 0;
}

int CDeviceSync::ReadAllPresets()
{
    if (!Connected()) {
        ShowLinkFailure();
        return 0;
    }
    if (!m_view.ChooseAllPresetsFile())
        return 0;
    {
        std::scoped_lock lock(g_csQueue);
        m_link.m_nProgressCount = 0;
        // The first answer shows no progress; the last one holds the count, so that it fills the bar.
        for (int slot = 1; slot <= kPresetSlotCount; ++slot)
            for (int k = 0; k < kOutputCount; ++k) {
                const bool last = slot == kPresetSlotCount && k == kOutputCount - 1;
                AppendCounted(MakeReadFrame(slot, frame::kTypeOutput, k, FALSE, TRUE),
                              last ? BatchEnd::Read : BatchEnd::None, last ? CountStep::Hold : CountStep::Raise);
            }
    }
    StartTransferDisplay(1);
    return 1;
}

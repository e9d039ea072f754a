// The sequences' common steps and the single system commands.
#include "device/link/DataProgress.h"
#include "device/link/DeviceLink.h"
#include "device/protocol/FrameBuilders.h"
#include "device/protocol/FrameFormat.h"
#include "device/sync/DeviceSync.h"
#include "device/sync/SyncView.h"
#include "model/document/SessionState.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"

#include <mutex>

// marks may be null; in that case mute marks are neither saved nor looked up.
CDeviceSync::CDeviceSync(CDeviceLink& link, ISyncView& view, ISyncRecords& records, platform::SettingsStore* marks)
    : m_link(link), m_view(view), m_records(records), m_marks(marks)
{
}

bool CDeviceSync::Connected() const
{
    return m_link.IsConnected() != 0;
}

// A builder that returns null adds nothing.
void CDeviceSync::Append(std::unique_ptr<CSendData> frame)
{
    if (frame)
        m_link.m_Command.AddCommand(std::move(frame));
}

// The frame takes the current count as its position, and Raise then steps the count; from count 5,
// Raise gives position 5 and count 6, while Hold gives position 5 and leaves the count at 5.
void CDeviceSync::AppendCounted(std::unique_ptr<CSendData> frame, BatchEnd end, CountStep step)
{
    if (!frame)
        return;
    // Tag the frame before it is queued: the I/O thread may answer it at once.
    frame->SetCounted(1);
    frame->SetProgressPos(m_link.m_nProgressCount);
    if (end == BatchEnd::Read)
        frame->SetReadBatchEnd(1);
    else if (end == BatchEnd::Send)
        frame->SetSendBatchEnd(1);
    if (step == CountStep::Raise)
        ++m_link.m_nProgressCount;
    m_link.m_Command.AddCommand(std::move(frame));
}

void CDeviceSync::AppendRequest(const std::optional<FrameRequest>& request)
{
    if (request)
        Append(MakeRequestedFrame(*request));
}

void CDeviceSync::AppendSystemItem(int subCommand)
{
    Append(MakeSystemFrame(subCommand, 0));
}

// The range is the count reached by the counted frames; g_pDataProgress may be null.
void CDeviceSync::SetDataProgressRange()
{
    m_view.SetDataProgressRange(m_link.m_nProgressCount);
    if (IDataProgress* progress = g_pDataProgress.load())
        progress->SetPos(0);
}

void CDeviceSync::StartTransferDisplay(int fromDialog)
{
    m_view.SetViewProgressRange(m_link.m_nProgressCount);
    SetDataProgressRange();
    g_bTransferring = 1;
    m_view.ShowProgress(fromDialog);
}

void CDeviceSync::SendSystemCommand(int subCommand, int argument)
{
    if (!Connected())
        return;
    std::scoped_lock lock(g_csQueue);
    auto frame = MakeSystemFrame(subCommand, argument);
    if (!frame)
        return;
    // Only a network reset shows the factory-mode progress.
    const bool restarts = subCommand == frame::kSysNetworkReset;
    // The flag must be on the frame before the I/O thread can see it.
    if (restarts)
        frame->SetRestartFlag(1);
    m_link.m_Command.AddCommand(std::move(frame));
    if (restarts) {
        g_bTransferring = 1;
        m_view.SetProgressFactoryMode();
        m_view.ShowProgress(1);
    }
}

// Restore 0 saves the unmute byte, zeroes it and queues the master item; any other value puts back
// the byte saved by the latest mute and queues the tagged unmute. Each mute call therefore needs
// its restore before another mute, or the saved byte is replaced by 0.
void CDeviceSync::MuteForTransfer(int restore, MutedTransfer transfer)
{
    m_view.StartBusyTimer();
    if (restore == 0) {
        m_bySavedUnmute = g_SystemBlock[kUnmuteByte];
        g_SystemBlock[kUnmuteByte] = 0;
        m_mutedTransfer = transfer;
        // On disk before the device can be muted, so that a kill or a crash from here on leaves it too.
        if (m_bySavedUnmute != 0)
            RememberMute(transfer);
        AppendSystemItem(frame::kSysMaster);
    } else {
        g_SystemBlock[kUnmuteByte] = m_bySavedUnmute;
        AppendMuteEnd();
    }
}

void CDeviceSync::MuteForTransfer(int restore)
{
    MuteForTransfer(restore, MutedTransfer{});
}

void CDeviceSync::AppendMuteEnd()
{
    auto frame = MakeSystemFrame(frame::kSysMaster, 0);
    if (!frame)
        return;
    // TransferHoldsMute, DropTransferBeforeUnmute and HasQueuedEdit find the transfer's end by
    // this flag.
    frame->SetEndsTransferMute(1);
    m_link.m_Command.AddCommand(std::move(frame));
}

void CDeviceSync::SendCurrentPresetDeleted(int slot)
{
    if (!Connected())
        return;
    std::scoped_lock lock(g_csQueue);
    Append(MakeSystemFrame(frame::kSysName, slot));
    // Item 52 is cleared before the current-preset item is queued.
    g_SystemBlock[kSysItem52] = 0;
    AppendSystemItem(frame::kSysCurrentPreset);
}

// The user's disconnect or close while a transfer holds the device muted (a file load or Load All Presets leaves
// the window free): rather than leave the device silent and ask nothing, the transfer is stopped where it is and
// the device first gets its closing unmute, as one frame; the user is told the transfer was stopped.
#include "app/view/HMT512View.h"

#include "app/view/ViewIds.h"
#include "device/link/LinkFlags.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {

// Longer than the worker takes to give up on a device that does not answer and report the link lost.
constexpr auto kUnmuteWait = std::chrono::seconds(15);
constexpr auto kUnmutePoll = std::chrono::milliseconds(10);

} // namespace

bool CHMT512View::StopMutedTransfer()
{
    if (!m_link.IsConnected() || g_bFirmwareMode || !m_sync.TransferHoldsMute())
        return false;
    m_sync.DropTransferBeforeUnmute();
    // The worker's reports go on meanwhile; a loss among them closes the link and is told as any loss.
    platform::Clock& clock = m_link.Clock();
    const auto deadline = clock.Now() + kUnmuteWait;
    while (m_link.IsConnected() && m_sync.TransferHoldsMute() && clock.Now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        clock.SleepFor(kUnmutePoll);
    }
    if (!m_link.IsConnected())
        return true;
    StopIoThread(TRUE);
    CDeviceSync::LinkLoss loss = m_sync.TakeLinkLoss(false);
    // As any disconnect the user asks for, this one leaves edits still on their way untold.
    loss.unsentEdits = false;
    loss.stoppedByUser = true;
    loss.soundBack = !loss.cutTransfer;
    loss.cutTransfer = m_sync.CurrentTransfer();
    CloseByLinkType();
    m_link.m_Command.ClearQueue();
    m_sync.ShowLinkLoss(loss);
    return true;
}

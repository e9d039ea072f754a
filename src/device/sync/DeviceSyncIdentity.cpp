// The identity check that follows the handshake.
#include "device/link/DeviceLink.h"
#include "device/sync/DeviceSync.h"
#include "device/sync/SyncView.h"
#include "model/document/SessionState.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/records/RecordFlags.h"

#include <cstring>
#include <mutex>

namespace {

// Accepted devices report an identity that begins like this.
constexpr char kAcceptedIdentity[] = "RERI-VI1.00";
constexpr std::size_t kComparedBytes = 6;
constexpr int kAcceptedVariant = 2;

} // namespace

void CDeviceSync::CheckDeviceIdentity()
{
    bool accepted = false;
    {
        // The worker files the identity reply and a full read's system items under the same lock.
        std::scoped_lock lock(g_csQueue);
        accepted = std::memcmp(g_DeviceVersion, kAcceptedIdentity, kComparedBytes) == 0;
    }
    if (!accepted) {
        // The close stops the worker, so it runs without the lock.
        m_view.CloseLink();
        m_link.m_Command.ClearQueue();
        std::scoped_lock lock(g_csQueue);
        std::memset(g_DeviceVersion, ' ', sizeof g_DeviceVersion);
        return;
    }
    g_nDeviceVariant = kAcceptedVariant;
    int source = 0;
    {
        std::scoped_lock lock(g_csQueue);
        m_device = CurrentLinkedDevice();
        ReadSystemData(1);
        ReadPreset(0);
        source = g_SystemBlock[kSysItem2 + 0];
    }
    // Another device's mark is left for its own device.
    FindSoundOwed();
    g_bRecordChanges = 1;
    m_view.LayoutMixingForSource(source);
}

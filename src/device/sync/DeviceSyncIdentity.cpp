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
    if (std::memcmp(g_DeviceVersion, kAcceptedIdentity, kComparedBytes) != 0) {
        m_view.CloseLink();
        m_link.m_Command.ClearQueue();
        std::memset(g_DeviceVersion, ' ', sizeof g_DeviceVersion);
        return;
    }
    g_nDeviceVariant = kAcceptedVariant;
    {
        std::scoped_lock lock(g_csQueue);
        ReadSystemData(1);
        ReadPreset(0);
    }
    g_bRecordChanges = 1;
    m_view.LayoutMixingForSource(g_SystemBlock[kSysItem2 + 0]);
}

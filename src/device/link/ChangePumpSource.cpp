/*
 * Builds the I/O worker's change source: a closure that asks the record tree for its next change
 * and turns that request into a frame while g_csQueue is held.
 */
#include "device/link/ChangePumpSource.h"

#include "device/protocol/FrameBuilders.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"

#include <mutex>

CDeviceLink::ChangeSource MakeChangePumpSource(CKTV_Data& tree)
{
    // The tree is captured by reference, so it must outlive the returned source and every call of
    // it.
    return [&tree] {
        std::lock_guard lock(g_csQueue);
        return MakeRequestedFrame(tree.SendNextChange());
    };
}

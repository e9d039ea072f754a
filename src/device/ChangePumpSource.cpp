/*
 * Each call locks the queue and frames the tree's next change; the referenced tree must outlive
 * the source.
 */
#include "device/ChangePumpSource.h"

#include "device/FrameBuilders.h"
#include "model/Globals.h"
#include "model/KTV_Data.h"

#include <mutex>

CDeviceLink::ChangeSource MakeChangePumpSource(CKTV_Data& tree)
{
    return [&tree] {
        std::lock_guard lock(g_csQueue);
        return MakeRequestedFrame(tree.SendNextChange());
    };
}

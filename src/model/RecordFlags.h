#pragma once
// Changed flags of the channel records. The pages raise them on the GUI thread and the change pump reads and
// clears them on the I/O thread, hence atomic.
#include "model/Globals.h"
#include "platform/WinTypes.h"

#include <atomic>

using ChangedFlag = std::atomic<int>;

// A user edit marks its item with the record-change switch: raised while the program mirrors a device, lowered
// otherwise, so that an edit made offline is never sent later. Data-driven calls (bUser FALSE) leave the flag.
inline void StampChanged(ChangedFlag& flag, BOOL bUser)
{
    if (bUser)
        flag.store(g_bRecordChanges.load());
}

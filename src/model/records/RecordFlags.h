#pragma once
// Changed flags of the channel records. The pages raise them on the GUI thread and the change pump reads and
// clears them on the I/O thread, hence atomic.
#include "platform/WinTypes.h"

#include <atomic>

using ChangedFlag = std::atomic<int>;

// Setters stamp changed flags with it; 1 while mirroring a device.
extern std::atomic<int> g_bRecordChanges;

// A user edit marks its item with the record-change switch: raised while the program mirrors a device, lowered
// otherwise, so that an edit made offline is never sent later. Data-driven calls (bUser FALSE) leave the flag.
inline void StampChanged(ChangedFlag& flag, BOOL bUser)
{
    if (bUser)
        flag.store(g_bRecordChanges.load());
}

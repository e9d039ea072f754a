/*
 * XORs an output record with the lock key, leaving output 0's lock marker and link flag plain;
 * running it twice restores the record.
 */
#include "model/image/OutputLock.h"

#include "model/image/PresetImage.h"

void ScrambleOutputRecord(std::uint8_t* record, int channel)
{
    constexpr int lockRecord = kOutItemName * kItemSize; // 288
    for (int i = 0; i < kOutputBlockSize; ++i) {
        const bool plain = channel == 0 && (i == lockRecord + kLockMarker || i == lockRecord + kLockLRLinkFlag);
        if (!plain)
            record[i] ^= kOutputLockXor;
    }
}

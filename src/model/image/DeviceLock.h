#pragma once
// The device lock: whether output data travels scrambled, and the codes. The I/O worker reads the flags while the
// GUI thread changes them, hence atomic.
#include <QString>

#include <atomic>

extern std::atomic<int> g_bDataLocked;      // device data locked: output data travels scrambled
extern std::atomic<int> g_bLockMarkerPlain; // whole-record output writes carry the unlocked marker
extern std::atomic<int> g_bLockButtonUsed;  // the lock button was clicked at least once
extern QString g_strLockCode;
extern QString g_strEnteredCode;

// The lock state the working image arrived with, from the device or from a file. The unlocked marker clears the
// lock; any other marker means the output records came scrambled: they are unscrambled, the lock code taken from
// the lock record and the lock set. The caller holds g_csQueue.
void TakeLockStateOfImage();

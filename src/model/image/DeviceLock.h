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

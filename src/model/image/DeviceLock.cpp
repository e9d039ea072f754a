#include "model/image/DeviceLock.h"

std::atomic<int> g_bDataLocked{0};
std::atomic<int> g_bLockMarkerPlain{0};
std::atomic<int> g_bLockButtonUsed{0};
QString g_strLockCode;
QString g_strEnteredCode = QStringLiteral("000000");

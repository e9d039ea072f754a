#include "model/image/DeviceLock.h"

#include "model/image/OutputLock.h"
#include "model/image/PresetImage.h"
#include "model/text/TextFields.h"

std::atomic<int> g_bDataLocked{0};
std::atomic<int> g_bLockMarkerPlain{0};
std::atomic<int> g_bLockButtonUsed{0};
QString g_strLockCode;
QString g_strEnteredCode = QStringLiteral("000000");

void TakeLockStateOfImage()
{
    if (g_PresetImage[kLockRecordOffset + kLockMarker] == kLockMarkerUnlocked) {
        g_bDataLocked = 0;
        return;
    }
    for (int k = 0; k < kOutputCount; ++k)
        ScrambleOutputRecord(OutputBlock(g_PresetImage, k), k);
    // Frames sent afterwards carry the code, so it must be the image's, not the one held before.
    g_strLockCode = FieldToString(g_PresetImage + kLockRecordOffset + kLockCode, kLockCodeSize);
    g_bDataLocked = 1;
}

/*
 * Defines the session globals with every flag cleared. g_nEditMode, which starts at 1, and
 * g_strPresetName are not atomic.
 */
#include "model/document/SessionState.h"

std::atomic<int> g_nDeviceVariant{2};
std::atomic<int> g_bPresetEdited{0};
std::atomic<int> g_bTransferring{0};
std::atomic<int> g_bUiBusy{0};
std::atomic<int> g_bSameSource{0};
std::atomic<int> g_bSlotRightClick{0};
std::atomic<std::uint8_t> g_bySys98Value{0};
int g_nEditMode = 1;
QString g_strPresetName;

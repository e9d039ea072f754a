#pragma once
// What the program knows of the session: the device variant, the shown preset, transfers and the busy guard.
// Atomic because the I/O worker reads or writes most of them while the GUI thread edits.
#include <QString>

#include <atomic>
#include <cstdint>

extern std::atomic<int> g_nDeviceVariant;        // 2 at start; the identity check may set 1
extern std::atomic<int> g_bPresetEdited;         // the shown preset was edited
extern std::atomic<int> g_bTransferring;         // a bulk transfer is running
extern std::atomic<int> g_bUiBusy;               // busy guard: received system data does not overwrite controls
extern std::atomic<int> g_bSameSource;           // the two input-source selectors name the same source
extern std::atomic<int> g_bSlotRightClick;       // the six-slot dialog wants right clicks of its slot buttons
extern std::atomic<std::uint8_t> g_bySys98Value; // number of the preset whose data arrived last
extern int g_nEditMode;
extern QString g_strPresetName;

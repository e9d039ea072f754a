/*
 * Defines the record-change switch; it starts at 0, so edits stamp flags lowered.
 */
#include "model/records/RecordFlags.h"

std::atomic<int> g_bRecordChanges{0};
